// Start-up of the main window: stored design settings, the tip of the day, the window's
// first state.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include "TestFiles.h"
#include "Text.h"
#include "UiTestCatalogue.h"
#include "WindowHarness.h"
#include "ui/ColourBox.h"
#include "ui/PositionToolbar.h"

namespace pictavelo::test {

// Each test makes a WindowHarness of its own and prepares the store before it calls Start, so that
// the window meets the prepared state. A slot whose name ends in _data supplies the rows for the
// slot of the same name, which Qt Test runs once for each row. The .moc include at the end of the
// file is needed because a Q_OBJECT class is declared in a .cpp file.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void theTipOfTheDayComesFirstOnlyWhenTheStoreSaysOne_data()
    {
        QTest::addColumn<int>("storedTips");  // -1: nothing stored yet
        QTest::addColumn<bool>("tipShown");
        QTest::newRow("no store") << -1 << true;
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        // Of the stored values only 1 shows the tip. This row catches a window that treats every
        // value other than 0 as yes.
        QTest::newRow("2") << 2 << false;
    }
    void theTipOfTheDayComesFirstOnlyWhenTheStoreSaysOne()
    {
        QFETCH(int, storedTips);
        QFETCH(bool, tipShown);
        WindowHarness harness;
        // The row with -1 skips the write, so the window starts on a store that has no value for
        // the tips.
        if (storedTips >= 0) {
            // Written by another copy of the program, so the window has to read it.
            ScriptedMessages messages;
            SettingsStore(harness.registry, messages).SaveShowTipsAtStartup(storedTips);
        }
        // Both flags stay false when no dialog runs. That is why boxTicked can be compared with
        // tipShown in every row: no tip means no tick, and a tip that does come up has to have its
        // box ticked.
        bool windowShownBeforeTip = false;
        bool boxTicked = false;
        // The callback looks at the window while the tip is up, that is, in the middle of Start.
        // After Start the window is visible in either case, so the order could no longer be seen.
        harness.dialogRunner.OnRun([&](QDialog& dialog) {
            windowShownBeforeTip = harness.Window().isVisible();
            boxTicked = dialog.findChild<QCheckBox*>("chkLoadTipsAtStartup")->isChecked();
        });

        harness.Window().Start();

        // Compares the whole list of dialogs, so a second tip or some other dialog at start-up
        // fails as well.
        QCOMPARE(harness.dialogRunner.Ran(), tipShown ? std::vector<QString>{"Tips"} : std::vector<QString>{});
        QVERIFY(!windowShownBeforeTip);
        QCOMPARE(boxTicked, tipShown);
        QVERIFY(harness.Window().isVisible());
        QVERIFY(harness.messages.Shown().empty());
    }

    void aDamagedStoreIsKeptAsideAndTheStatusBarSaysWhere()
    {
        WindowHarness harness;
        const QString storeFile = QString::fromStdString(harness.registry.FilePath().string());
        // The text breaks off in its last value, without a line end. The same bytes are compared
        // again below with the file that was set aside.
        const QByteArray cutFile =
            "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Pictavelo]"
            "\r\n\"LinkColour\"=dword:0";
        // The damaged file has to be in place before Start, since the window loads its settings
        // during start-up.
        TestFiles::Write(storeFile, cutFile);
        harness.Window().Start();

        // The link colour is the built-in red and not the 0 that stands in the cut file: nothing
        // is taken over from a store that could not be read.
        QCOMPARE(harness.Find<ColourBox>("txtLinkColour")->Colour(), MakeColourNumber(255, 0, 0));
        const QDir folder = QFileInfo(storeFile).dir();
        // The end of the name after "broken-" is not fixed, so the file is found by pattern and
        // its real name is used in the checks that follow.
        const QStringList kept = folder.entryList({"settings.reg.broken-*"}, QDir::Files);
        // QCOMPARE leaves the test when it fails, so kept.front() below is never called on an
        // empty list.
        QCOMPARE(kept.size(), 1);
        QCOMPARE(TestFiles::Read(folder.filePath(kept.front())), cutFile);
        auto* statusBar = harness.Window().findChild<QStatusBar*>();
        QVERIFY(statusBar);
        // The message has to give both full paths, so that the user can find the file that was
        // kept.
        QCOMPARE(statusBar->currentMessage(), "The settings file \"" + storeFile +
                                                  "\" could not be read; it was kept as \"" +
                                                  folder.filePath(kept.front()) + "\" and a new one was started.");
        // The status bar is the only place that tells of the damage; no message box may hold up
        // the start.
        QVERIFY(harness.messages.Shown().empty());
    }

    void aStartWithAWholeStoreHasNoStatusBar()
    {
        WindowHarness harness;
        harness.Window().Start();
        // Looks for the status bar with findChild because QMainWindow::statusBar() would create
        // one when there is none, and the check could then never pass.
        QVERIFY(!harness.Window().findChild<QStatusBar*>());
    }

    void aFirstStartShowsAndStoresTheBuiltInDesign()
    {
        WindowHarness harness;
        harness.Window().Start();

        QCOMPARE(harness.Find<ColourBox>("txtBackColour")->Colour(), MakeColourNumber(255, 255, 255));
        QCOMPARE(harness.Find<ColourBox>("txtSectionBackground")->Colour(), MakeColourNumber(0, 128, 192));
        QCOMPARE(harness.Find<ColourBox>("txtContentBackground")->Colour(), MakeColourNumber(224, 224, 224));
        QCOMPARE(harness.Find<QComboBox>("txtFont")->currentText(), "Sans-serif");
        QCOMPARE(harness.Find<QLineEdit>("txtBackImage")->text(), "");

        AlbumSettings stored;
        ScriptedMessages messages;
        // Loads through a second SettingsStore on the same registry, so the comparison below is
        // not between the window's settings and themselves.
        SettingsStore(harness.registry, messages).LoadDefaultSettings(stored);
        QCOMPARE(Q(stored.Design.Font), "Sans-serif");
        // Compares the Design as a whole, beyond the few controls looked at above.
        QVERIFY(stored.Design == harness.Window().Settings().Design);
    }

    void theWindowShowsTheStoredDesign()
    {
        WindowHarness harness;
        AlbumSettings saved;
        ScriptedMessages messages;
        SettingsStore earlierRun(harness.registry, messages);
        // Loading first gives saved a complete set of settings; the lines below then change only
        // the fields that the test looks at.
        earlierRun.LoadDefaultSettings(saved);
        // The values differ from those of a first start, such as "Serif" for "Sans-serif" and a
        // path for the empty background image. A window that ignored the store would therefore
        // fail.
        saved.Design.BackImage = "/themes/sky.gif";
        saved.Design.LinkColour = MakeColourNumber(0, 160, 0);
        saved.Design.Font = "Serif";
        saved.Design.Thumbnails = false;
        saved.Design.PhotoCaptions = false;
        // A save that fails ends the test here, not later with a misleading difference in the
        // controls.
        QVERIFY(earlierRun.SaveCurrentSettingsAsDefault(saved));

        harness.Window().Start();

        QCOMPARE(harness.Find<ColourBox>("txtLinkColour")->Colour(), MakeColourNumber(0, 160, 0));
        QCOMPARE(harness.Find<QComboBox>("txtFont")->currentText(), "Serif");
        QVERIFY(!harness.Find<QCheckBox>("chkThumbnails")->isChecked());
        QVERIFY(!harness.Find<QCheckBox>("chkPhotoCaptions")->isChecked());
        QCOMPARE(harness.Find<QLineEdit>("txtBackImage")->text(), "/themes/sky.gif");
        // The text box shows the whole path, while BackImageName gives only its last part:
        // "/themes/sky.gif" becomes "sky.gif".
        QCOMPARE(Q(harness.Window().Settings().BackImageName()), "sky.gif");
    }

    void theWindowStartsWithNothingToEditAndNoProgress()
    {
        WindowHarness harness;
        harness.Window().Start();

        QVERIFY(!harness.Find<QMenu>("mnuEdit")->menuAction()->isEnabled());
        // Position 2 is the Edit Album button, which stays hidden as long as there is no album to
        // edit.
        QVERIFY(!harness.Find<PositionToolbar>("Toolbar1")->At(2)->isVisible());
        QVERIFY(!harness.Find<QLabel>("Label2")->isVisible());
        QVERIFY(!harness.Find<QLineEdit>("txtProcessing")->isVisible());
        for (const auto* name : {"barProgress", "lblTimeLeft", "btnCancel"})
            QVERIFY2(!harness.Find<QWidget>(name)->isVisible(), name);
        // The two sound options have their starting ticks but are disabled, since no sound has
        // been chosen yet. The tick and the enabled state are separate, so both are checked.
        QVERIFY(harness.Find<QCheckBox>("chkLoop")->isChecked());
        QVERIFY(!harness.Find<QCheckBox>("chkCover")->isChecked());
        QVERIFY(!harness.Find<QCheckBox>("chkLoop")->isEnabled());
        QVERIFY(!harness.Find<QCheckBox>("chkCover")->isEnabled());
        // These three boxes cannot be typed in; the three in the next loop can.
        for (const auto* name : {"txtCoverPhoto", "txtBackImage", "txtMP3"})
            QVERIFY2(harness.Find<QLineEdit>(name)->isReadOnly(), name);
        for (const auto* name : {"txtAlbumName", "txtImagesFolder", "txtDestPath"})
            QVERIFY2(!harness.Find<QLineEdit>(name)->isReadOnly(), name);
        QCOMPARE(harness.Window().windowTitle(), "Pictavelo");
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(harness.Window().minimumSize(), harness.Window().maximumSize());
    }

    void theRowsLineUpAndKeepTheirPlaceWhileAnAlbumIsMade()
    {
        WindowHarness harness;
        harness.Window().Start();
        auto& window = harness.Window();
        // A widget's own x() counts from its parent, so widgets with different parents could not
        // be compared. Mapping to the window gives them all one origin.
        const auto left = [&](const char* name) { return harness.Find<QWidget>(name)->mapTo(&window, QPoint()).x(); };
        // Gives the x just past the widget's last column: a widget that starts at 100 and is 50
        // wide gives 150. Widgets of different widths that end at the same edge thus give equal
        // numbers.
        const auto right = [&](const char* name) {
            auto* widget = harness.Find<QWidget>(name);
            return widget->mapTo(&window, QPoint(widget->width(), 0)).x();
        };
        for (const auto* box :
             {"txtImagesFolder", "txtBackColour", "txtSectionBackground", "txtMP3", "txtProcessing", "barProgress"})
            QCOMPARE(left(box), left("txtAlbumName"));
        QCOMPARE(right("txtAlbumName"), right("txtImagesFolder"));
        QCOMPARE(right("txtProcessing"), right("btnImagesFolder"));
        QCOMPARE(right("btnCancel"), right("btnImagesFolder"));
        QCOMPARE(left("txtContentForeground"), left("txtLinkColour"));
        QCOMPARE(right("txtFont"), right("btnLinkColour"));
        QCOMPARE(window.centralWidget()->width(), 542);

        // The size is taken while the progress controls are still hidden, as the measure for the
        // check after they are shown.
        const QSize size = window.size();
        for (const auto* name : {"Label2", "txtProcessing", "barProgress", "lblTimeLeft", "btnCancel"})
            harness.Find<QWidget>(name)->show();
        // Qt carries out layout changes through posted events. Without this call the size would be
        // compared before the layout had a chance to grow the window.
        QCoreApplication::processEvents();
        QCOMPARE(window.size(), size);
    }

    // The focus starts where the user types first; Tab then walks the form from top to
    // bottom, down the left column of colours before the right one.
    void theFocusStartsInTheAlbumTitleAndTabWalksTheForm()
    {
        WindowHarness harness;
        harness.Window().Start();
        // QApplication::focusWidget() returns null while no window of the program is active, and
        // the lines below use its result. The wait is at most 60000 ms, to leave time for a slow
        // machine.
        QVERIFY(QTest::qWaitForWindowActive(&harness.Window(), 60000));
        QCOMPARE(QApplication::focusWidget(), harness.Find<QWidget>("txtAlbumName"));
        // With a sound the two sound options take the focus as well.
        harness.dialogs.AnswerFile("/music/song.mp3");
        // The answer is queued before the click because a chooser that finds no answer counts as
        // cancelled. Without a sound chkLoop and chkCover would stay disabled, and Tab skips
        // disabled widgets.
        harness.Click("btnAudioFile");

        // Boxes that are read-only, such as txtCoverPhoto, are still stops for Tab. For the
        // colours only the buttons are stops, not the colour boxes beside them.
        const QStringList formOrder = {
            "txtAlbumName",
            "txtImagesFolder",
            "btnImagesFolder",
            "txtDestPath",
            "btnDestPath",
            "txtCoverPhoto",
            "btnCoverPhoto",
            "txtBackImage",
            "btnBackImage",
            "btnBackColour",
            "btnTitleForeground",
            "btnSectionForeground",
            "btnSectionBackColour",
            "btnContentForeground",
            "btnContentBackground",
            "btnLinkColour",
            "txtFont",
            "chkThumbnails",
            "chkPhotoCaptions",
            "chkRemoveLocation",
            "chkWebCopies",
            "txtMP3",
            "btnAudioFile",
            "chkLoop",
            "chkCover",
        };
        // The walk starts wherever the focus is after the click above, so the comparison also
        // requires that this is still txtAlbumName.
        QStringList visited = {QApplication::focusWidget()->objectName()};
        // One Tab for each of the 25 names gives 26 entries with the starting one. The last has to
        // be txtAlbumName again, which shows that the walk closes with no further stop in between.
        for (qsizetype step = 0; step < formOrder.size(); ++step) {
            // The focus widget is asked for anew at each step, since every Tab has to go to the
            // widget that the one before moved to.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, formOrder + QStringList{"txtAlbumName"});
    }

    // Spelled right, and naming the chooser that the button opens on every platform.
    void theTooltipsOfTheBackgroundAndColourButtons_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("txtBackImage")
            << "txtBackImage"
            << "The background image you want to appear on photo pages. You can leave this blank.";
        QTest::newRow("btnBackImage") << "btnBackImage"
                                      << "Navigate to the background image file.";
        QTest::newRow("btnBackColour") << "btnBackColour"
                                       << "Select the page background colour from the colour chooser.";
        QTest::newRow("btnTitleForeground") << "btnTitleForeground"
                                            << "Select the title font colour from the colour chooser.";
        QTest::newRow("btnSectionForeground") << "btnSectionForeground"
                                              << "Select the section font colour from the colour chooser.";
        QTest::newRow("btnSectionBackColour") << "btnSectionBackColour"
                                              << "Select the section background colour from the colour chooser.";
        QTest::newRow("btnContentForeground") << "btnContentForeground"
                                              << "Select the content font colour from the colour chooser.";
        QTest::newRow("btnContentBackground") << "btnContentBackground"
                                              << "Select the content background colour from the colour chooser.";
        QTest::newRow("btnLinkColour") << "btnLinkColour"
                                       << "Select the link font colour from the colour chooser.";
    }
    void theTooltipsOfTheBackgroundAndColourButtons()
    {
        QFETCH(QString, control);
        QFETCH(QString, tooltip);
        WindowHarness harness;
        // The tooltip is read without a call to Start, so it has to be there as soon as the window
        // is made.
        QCOMPARE(harness.Find<QWidget>(qPrintable(control))->toolTip(), tooltip);
    }

    void theToolbarHasSevenPositions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("tooltip");  // empty for a separator
        QTest::addColumn<bool>("shown");
        QTest::newRow("1") << 1 << "Create album" << true;
        QTest::newRow("2") << 2 << "Edit Album" << false;
        // An empty tooltip also tells the test to expect a separator at this position.
        QTest::newRow("3") << 3 << "" << true;
        QTest::newRow("4") << 4 << "Preview" << true;
        QTest::newRow("5") << 5 << "" << true;
        QTest::newRow("6") << 6 << "Save current settings as default" << true;
        QTest::newRow("7") << 7 << "Help" << true;
    }
    void theToolbarHasSevenPositions()
    {
        QFETCH(int, position);
        QFETCH(QString, tooltip);
        QFETCH(bool, shown);
        WindowHarness harness;
        harness.Window().Start();
        // At counts positions from 1, as the rows do.
        const auto* button = harness.Find<PositionToolbar>("Toolbar1")->At(position);
        QCOMPARE(button->isSeparator(), tooltip.isEmpty());
        // A separator's tooltip is not compared; the empty text in its row is only a mark.
        if (!tooltip.isEmpty()) QCOMPARE(button->toolTip(), tooltip);
        QCOMPARE(button->isVisible(), shown);
    }
};

}  // namespace pictavelo::test

PICTAVELO_UI_TEST(StartupTest)
#include "StartupTest.moc"
