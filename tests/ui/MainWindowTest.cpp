// The main window's own commands: New, Exit, the web site, the audio rule, the toolbar's
// routing by position and the Settings menu.

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "EventLoop.h"
#include "ProgramVersion.h"
#include "TestFiles.h"
#include "Text.h"
#include "UiTestCatalogue.h"
#include "WindowHarness.h"
#include "editor/Edit.h"
#include "settings/StoredSettings.h"
#include "ui/ColourBox.h"
#include "ui/HelpWindow.h"
#include "ui/PositionToolbar.h"

namespace pictavelo::test {

namespace {

// The store shows one message per design value it can't save.
const auto kDesignValues = std::size_t(std::ranges::count_if(kStoredSettings, &StoredSetting::IsDesignSetting));

// Counts the close events a widget receives.
class CloseCounter : public QObject {
public:
    int closes = 0;

protected:
    // Returns false so that the event goes on to the widget; a close is counted, not stopped.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close) ++closes;
        return false;
    }
};

// A program folder with two help pages that link each other.
struct HelpFolder {
    HelpFolder()
    {
        TestFiles::Write(folder.filePath("help/index.htm"),
                         "<html><head><title>Contents</title></head><body><p>"
                         "<a href=\"tutorial.htm\">Quick Tutorial</a></p></body></html>");
        TestFiles::Write(folder.filePath("help/tutorial.htm"),
                         "<html><head><title>Tutorial</title></head><body><p>"
                         "<a href=\"index.htm\">Contents</a></p></body></html>");
    }
    std::string Path() const { return folder.path().toStdString(); }
    QUrl Page(const QString& name) const { return QUrl::fromLocalFile(folder.filePath("help/" + name)); }

    // The directory is deleted with this object. The tests declare it before the harness, so that
    // the window, destroyed first, never outlives its help pages.
    QTemporaryDir folder;
};

// Queues the answer before the click, since the click is what asks for it. An empty optional plays
// a cancelled file dialog.
void ChooseAudioFile(WindowHarness& harness, std::optional<std::string> file)
{
    harness.dialogs.AnswerFile(std::move(file));
    harness.Click("btnAudioFile");
}

// A folder of the test's own with the folder "photos", the page "album.htm" and "notes.txt".
struct DropPlace {
    DropPlace()
    {
        QDir(folder.path()).mkdir("photos");
        TestFiles::Write(folder.filePath("album.htm"), "<html><body>album</body></html>");
        TestFiles::Write(folder.filePath("notes.txt"), "notes");
    }
    QUrl Url(const QString& name) const { return QUrl::fromLocalFile(folder.filePath(name)); }

    QTemporaryDir folder;
};

// Drags data over the widget as the system does and drops it there: whether the window took it.
bool DragAndDrop(QWidget* widget, const QList<QUrl>& urls, const QString& text = {})
{
    QMimeData data;
    // URLs and text are set only when given, so that a drag of text alone carries no URL format at
    // all, not even an empty list.
    if (!urls.isEmpty()) data.setUrls(urls);
    if (!text.isEmpty()) data.setText(text);
    const QPoint middle = widget->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    // QApplication offers the enter event to the widget and then to its parents until one accepts
    // it, and the drop goes to the one that did. A drop over a box may therefore be taken by the
    // window behind it.
    QApplication::sendEvent(widget, &enter);
    // A drag refused on entry gets no drop event, as with a real drag. False therefore means
    // refused at either stage.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(middle, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    return drop.isAccepted();
}

}  // namespace

// Tests build their own harness, start the window and drive it by the object names of its widgets
// and actions. Answers to dialogs are queued before the action that asks for them; the outcome is
// read from the boxes, the settings and the recorded messages. A slot ending in _data supplies the
// rows with which Qt Test runs the slot of the same name, once per row.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void newEmptiesTheAlbumAndLoadsTheStoredDesignAgain()
    {
        WindowHarness harness;
        harness.Window().Start();
        // A copy, not a reference: the colour chosen further down must not change the design that
        // New is compared with.
        const auto storedDesign = harness.Window().Settings().Design;
        harness.Find<QLineEdit>("txtAlbumName")->setText("Summer");
        harness.dialogs.AnswerFolder("/photos/summer");
        harness.Click("btnImagesFolder");
        harness.dialogs.AnswerFile("/albums/summer/album.htm");
        harness.Click("btnDestPath");
        harness.dialogs.AnswerFile("/photos/summer/best.jpg");
        harness.Click("btnCoverPhoto");
        ChooseAudioFile(harness, "/music/song.mp3");
        // Has to follow the choice of the audio file. The box is enabled only with one, and
        // click() on a disabled box does nothing.
        harness.Find<QCheckBox>("chkCover")->click();
        harness.dialogs.AnswerColour(MakeColourNumber(1, 2, 3));
        harness.Click("btnLinkColour");
        // Dialogs run so far, the tips at the start among them. New must not add another, so the
        // count is compared again at the end.
        const auto tipsBefore = harness.dialogRunner.Ran().size();

        harness.Trigger("mnuFileNew");

        for (const auto* box : {"txtAlbumName", "txtImagesFolder", "txtDestPath", "txtCoverPhoto", "txtMP3"})
            QVERIFY2(harness.Find<QLineEdit>(box)->text().isEmpty(), box);
        const auto& settings = harness.Window().Settings();
        // The texts are joined so that one comparison covers them all: the sum is empty only if
        // each part is.
        QCOMPARE(Q(settings.AlbumTitle + settings.PhotosFolder + settings.AlbumPath() + settings.AlbumFolder() +
                   settings.AlbumFileName() + settings.CoverPhotoPath() + settings.CoverPhotoName() +
                   settings.AudioFilePath() + settings.AudioFileName()),
                 "");
        QVERIFY(settings.Design == storedDesign);
        // Checks the box as well as the settings, as New has to bring both back to the stored
        // design.
        QCOMPARE(harness.Find<ColourBox>("txtLinkColour")->Colour(), storedDesign.LinkColour);
        // The ticks stay; the boxes are disabled with the sound gone.
        QVERIFY(harness.Find<QCheckBox>("chkLoop")->isChecked());
        QVERIFY(harness.Find<QCheckBox>("chkCover")->isChecked());
        QVERIFY(!harness.Find<QCheckBox>("chkCover")->isEnabled());
        QCOMPARE(harness.dialogRunner.Ran().size(), tipsBefore);
    }

    void theSoundOptionsAreEnabledOnlyWithAnAudioFile_data()
    {
        QTest::addColumn<QStringList>("steps");  // a file to choose, or "cancel"
        QTest::addColumn<bool>("enabled");
        QTest::newRow("chosen") << QStringList{"/music/song.mp3"} << true;
        // Cancelling is not a step without effect: it drops the file chosen before, so the options
        // go off and the path box is emptied.
        QTest::newRow("chosen, then cancelled") << QStringList{"/music/song.mp3", "cancel"} << false;
        QTest::newRow("cancelled, then chosen") << QStringList{"cancel", "/music/song.wav"} << true;
    }
    void theSoundOptionsAreEnabledOnlyWithAnAudioFile()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, enabled);
        WindowHarness harness;
        harness.Window().Start();
        // Both ticks are set against their starting state, which is on for the loop and off for
        // the cover, so a silent reset would show. setChecked() also works while the boxes are
        // disabled; click() would not.
        harness.Find<QCheckBox>("chkLoop")->setChecked(false);
        harness.Find<QCheckBox>("chkCover")->setChecked(true);
        for (const auto& step : steps)
            ChooseAudioFile(harness, step == "cancel" ? std::nullopt : std::optional(step.toStdString()));

        QCOMPARE(harness.Find<QCheckBox>("chkLoop")->isEnabled(), enabled);
        QCOMPARE(harness.Find<QCheckBox>("chkCover")->isEnabled(), enabled);
        QVERIFY(!harness.Find<QCheckBox>("chkLoop")->isChecked());
        QVERIFY(harness.Find<QCheckBox>("chkCover")->isChecked());
        // With sound the box shows the last file chosen, "/music/song.wav" in the third row. After
        // a final cancel it is empty.
        QCOMPARE(harness.Find<QLineEdit>("txtMP3")->text(), enabled ? steps.last() : QString());
    }

    void theToolbarRoutesAClickByPosition_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("menuItem");
        QTest::newRow("1") << 1 << "mnuMake";
        QTest::newRow("2") << 2 << "mnuEditAlbum";
        QTest::newRow("4") << 4 << "mnuPreview";
        QTest::newRow("6") << 6 << "mnuDefault";
        QTest::newRow("7") << 7 << "mnuTopics";
    }
    void theToolbarRoutesAClickByPosition()
    {
        QFETCH(int, position);
        QFETCH(QString, menuItem);
        // Gives the Help button in the row for position 7 a page to open.
        HelpFolder help;
        WindowHarness harness(help.Path());
        harness.Window().Start();
        // Spies on the menu item, not on the button: the click has to arrive as the item's own
        // trigger. Both spies are attached before the click, so a signal sent during it is not
        // lost.
        QSignalSpy routed(harness.Find<QAction>(qPrintable(menuItem)), &QAction::triggered);
        QSignalSpy finished(&harness.Window(), &Main::createAlbumFinished);

        harness.Find<PositionToolbar>("Toolbar1")->At(position)->trigger();

        // Exactly one, which also rules out a button wired to its item twice.
        QCOMPARE(routed.count(), 1);
        // Create Album refuses the empty title on its worker; let it end.
        if (menuItem == "mnuMake") QVERIFY(finished.wait(60000));
    }

    void helpTopicsAndTheHelpButtonOpenTheSamePage()
    {
        HelpFolder help;
        WindowHarness menu(help.Path());
        menu.Window().Start();
        menu.Trigger("mnuTopics");
        // A second harness, so that the toolbar button has to open the help by itself and does not
        // find the window that the menu command already opened.
        WindowHarness toolbar(help.Path());
        toolbar.Window().Start();
        toolbar.Find<PositionToolbar>("Toolbar1")->At(7)->trigger();

        for (auto* harness : {&menu, &toolbar}) {
            const auto* window = harness->Window().Help().Window();
            QVERIFY(window);
            QVERIFY(window->isVisible());
            QCOMPARE(window->Page(), help.Page("index.htm"));
        }
    }

    void theQuickTutorialOpensItsPageAndTheLinksWork()
    {
        HelpFolder help;
        WindowHarness harness(help.Path());
        harness.Window().Start();
        harness.Trigger("mnuTutorial");
        auto* window = harness.Window().Help().Window();
        QCOMPARE(window->Page(), help.Page("tutorial.htm"));

        // Follows the page's one link from the keyboard, then goes back.
        auto* browser = window->findChild<QWidget*>("helpBrowser");
        QTest::keyClick(browser, Qt::Key_Tab);
        QTest::keyClick(browser, Qt::Key_Return);
        // Compared repeatedly while events run, because the browser may change its page only after
        // the key event has returned.
        QTRY_COMPARE(window->Page(), help.Page("index.htm"));
        QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
        QTRY_COMPARE(window->Page(), help.Page("tutorial.htm"));

        harness.Trigger("mnuTopics");
        // The help window is used again: Help Topics turns the open one to the contents instead of
        // making a second.
        QCOMPARE(window, harness.Window().Help().Window());
        QCOMPARE(window->Page(), help.Page("index.htm"));
    }

    void exitEndsTheProgramWithoutClosingAWindow()
    {
        WindowHarness harness;
        harness.Window().Start();
        CloseCounter closes;
        // The counter is destroyed before the harness, and Qt drops an event filter that is
        // destroyed, so the window's own teardown does not reach it.
        harness.Window().installEventFilter(&closes);

        // Queued for the loop started below. Ending a loop that does not run yet has no effect, so
        // Exit triggered here directly would leave exec() running.
        QTimer::singleShot(0, &harness.Window(), [&] { harness.Trigger("mnuExit"); });
        // Only if Exit does not end the loop.
        QTimer::singleShot(10000, &harness.Window(), [] { QCoreApplication::exit(1); });
        // The result tells the two ways out apart: 0 comes from Exit, 1 from the ten-second timer.
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(closes.closes, 0);
        // Still visible and without a close event, the window shows that Exit ended the loop
        // itself and did not rely on the last window closing.
        QVERIFY(harness.Window().isVisible());
    }

    // Until the program has a site of its own, its help stands in for it, in the system's browser.
    void theWebSiteCommandOpensTheHelpContentsInTheBrowser()
    {
        HelpFolder help;
        WindowHarness harness(help.Path());
        harness.Window().Start();
        harness.Trigger("mnuInternet");
        QCOMPARE(harness.desktop.opened, QList<QUrl>{help.Page("index.htm")});
        // The page goes to the system's browser alone; the program's own help window must not be
        // made for it.
        QVERIFY(!harness.Window().Help().Window());
    }

    void theShortcutKeysRunTheirMenuItems_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("menuItem");
        QTest::newRow("F1") << QKeySequence(Qt::Key_F1) << "mnuTopics";
        QTest::newRow("Ctrl+N") << QKeySequence(Qt::CTRL | Qt::Key_N) << "mnuFileNew";
        QTest::newRow("Ctrl+Q") << QKeySequence(Qt::CTRL | Qt::Key_Q) << "mnuExit";
        QTest::newRow("Ctrl+O") << QKeySequence(Qt::CTRL | Qt::Key_O) << "mnuFileOpen";
        QTest::newRow("Ctrl+R") << QKeySequence(Qt::CTRL | Qt::Key_R) << "mnuMake";
        QTest::newRow("Ctrl+P") << QKeySequence(Qt::CTRL | Qt::Key_P) << "mnuPreview";
    }
    void theShortcutKeysRunTheirMenuItems()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, menuItem);
        HelpFolder help;
        WindowHarness harness(help.Path());
        harness.Window().Start();
        // Shortcuts reach their actions only in the active window, so keys sent any earlier could
        // be lost.
        QVERIFY(QTest::qWaitForWindowActive(&harness.Window(), 60000));
        QSignalSpy triggered(harness.Find<QAction>(qPrintable(menuItem)), &QAction::triggered);
        // Attached before the keys, because Create Album may end while the loop below still runs.
        // The count is compared later for the same reason: waiting for one more signal would then
        // run out of time.
        QSignalSpy finished(&harness.Window(), &Main::createAlbumFinished);

        // In the program's event loop, which Exit ends.
        QTimer::singleShot(0, &harness.Window(), [&] {
            QTest::keySequence(&harness.Window(), keys);
            QCoreApplication::exit(0);
        });
        // Zero comes back for Ctrl+Q as for the other keys, since the timer's own exit gives it
        // too. What proves the shortcut is the trigger count below.
        QCOMPARE(QCoreApplication::exec(), 0);

        QCOMPARE(triggered.count(), 1);
        // Create Album refuses the empty title on its worker; let it end.
        if (menuItem == "mnuMake") QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    }

    // Typed, a path goes in when the box is left, by Tab or Return, or when Create Album uses
    // it, the box still in hand.
    void aTypedPathGoesInWhenTheBoxIsLeftOrUsed_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("end");  // "Tab", "Return" or "Create Album"
        QTest::newRow("folder, Tab") << "txtImagesFolder"
                                     << "Tab";
        QTest::newRow("folder, Return") << "txtImagesFolder"
                                        << "Return";
        QTest::newRow("folder, Create Album") << "txtImagesFolder"
                                              << "Create Album";
        QTest::newRow("album file, Tab") << "txtDestPath"
                                         << "Tab";
        QTest::newRow("album file, Create Album") << "txtDestPath"
                                                  << "Create Album";
    }
    void aTypedPathGoesInWhenTheBoxIsLeftOrUsed()
    {
        QFETCH(QString, box);
        QFETCH(QString, end);
        DropPlace place;
        // Chooses the path, the text typed and the setting to read. The folder rows type
        // ".../photos/" and expect ".../photos"; the album rows type and expect
        // ".../trip/album.htm". The folder "trip" is not created, so the path must be taken
        // although its folder is missing.
        const bool folder = box == "txtImagesFolder";
        const auto path = folder ? place.folder.filePath("photos") : place.folder.filePath("trip/album.htm");
        WindowHarness harness;
        harness.Window().Start();
        QVERIFY(QTest::qWaitForWindowActive(&harness.Window(), 60000));
        auto* pathBox = harness.Find<QLineEdit>(qPrintable(box));
        pathBox->setFocus();
        // A folder with a separator that the settings don't keep.
        QTest::keyClicks(pathBox, path + (folder ? "/" : ""));
        // Reads the setting anew at each call, so the same check serves before the box is left and
        // while waiting afterwards.
        const auto taken = [&] {
            const auto& settings = harness.Window().Settings();
            return Q(folder ? settings.PhotosFolder : settings.AlbumPath());
        };
        // Typing alone changes no setting. Without this check the test would also pass if the path
        // went in with each key.
        QCOMPARE(taken(), QString());

        // No key leaves the box in the Create Album rows, so the path can go in only because the
        // command fetches it.
        if (end == "Create Album") QVERIFY(harness.CreateAlbum());
        else QTest::keyClick(pathBox, end == "Tab" ? Qt::Key_Tab : Qt::Key_Return);

        QVERIFY(EventLoop::RunUntil([&] { return taken() == path; }));
        // The box shows the path as it was taken, so the separator typed at the end is gone here
        // too.
        QCOMPARE(pathBox->text(), path);
        // Only Create Album's own refusal of the empty title.
        QCOMPARE(harness.messages.ShownTexts(), end == "Create Album"
                                                    ? std::vector<std::string>{"Please enter an Album Title"}
                                                    : std::vector<std::string>{});
    }

    void aTypedPathThatIsRefusedStaysInItsBoxAndStopsCreateAlbum_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder") << "txtImagesFolder"
                                << "The Photos Folder \"photos\" is not the full path of a folder.\r\nPlease "
                                   "select the Photos folder.";
        QTest::newRow("album file") << "txtDestPath"
                                    << "The album file \"photos\" is not the full path of a file.\r\nPlease select "
                                       "the Save Album As field.";
    }
    void aTypedPathThatIsRefusedStaysInItsBoxAndStopsCreateAlbum()
    {
        QFETCH(QString, box);
        QFETCH(QString, message);
        WindowHarness harness;
        harness.Window().Start();
        QVERIFY(QTest::qWaitForWindowActive(&harness.Window(), 60000));
        auto* pathBox = harness.Find<QLineEdit>(qPrintable(box));
        pathBox->setFocus();
        // A bare name is not a full path, so the same text is refused by both boxes, each with its
        // own message.
        QTest::keyClicks(pathBox, "photos");
        QSignalSpy finished(&harness.Window(), &Main::createAlbumFinished);

        // Leaving the box brings the first refusal, and Create Album, triggered next, the second.
        QTest::keyClick(pathBox, Qt::Key_Tab);
        harness.Trigger("mnuMake");

        // Told once as the box was left, once as Create Album would have used it.
        QVERIFY(EventLoop::RunUntil([&] { return harness.messages.Shown().size() == 2; }));
        // Two equal copies: the refusal reads the same whether it comes from leaving the box or
        // from Create Album.
        QCOMPARE(harness.messages.ShownTexts(), std::vector<std::string>(2, message.toStdString()));
        QCOMPARE(pathBox->text(), "photos");
        // Although Tab would have moved on, the focus is back in the refused box, where the text
        // can be corrected.
        QCOMPARE(QApplication::focusWidget(), pathBox);
        const auto& settings = harness.Window().Settings();
        // Neither setting has taken the text. The two are joined, so one check serves both rows.
        QCOMPARE(Q(settings.PhotosFolder + settings.AlbumPath()), "");
        // The command stopped at the path. Had it gone on, its worker would have ended with this
        // signal, as it does even for an empty title.
        QCOMPARE(finished.count(), 0);
        // The command stays available, so it can be run again once the path is corrected.
        QVERIFY(harness.Find<QAction>("mnuMake")->isEnabled());
    }

    void aDroppedFolderFillsThePhotosFolderWhereverItLands_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("on the Photos Folder box") << "txtImagesFolder";
        QTest::newRow("on the Save Album As box") << "txtDestPath";
        QTest::newRow("on the window") << "Main";
    }
    void aDroppedFolderFillsThePhotosFolderWhereverItLands()
    {
        QFETCH(QString, target);
        DropPlace place;
        WindowHarness harness;
        harness.Window().Start();
        // "Main" marks the window itself; any other target is looked up as a widget in it.
        auto* widget = target == "Main" ? &harness.Window() : harness.Find<QWidget>(qPrintable(target));

        // The folder is dropped with a separator at its end, which must be gone from both the box
        // and the settings, as with a typed path.
        QVERIFY(DragAndDrop(widget, {QUrl::fromLocalFile(place.folder.filePath("photos") + "/")}));

        auto* box = harness.Find<QLineEdit>("txtImagesFolder");
        // Waits for the text, since the window may act on the drop only after the event has
        // returned.
        QVERIFY(EventLoop::RunUntil([&] { return !box->text().isEmpty(); }));
        QCOMPARE(box->text(), place.folder.filePath("photos"));
        QCOMPARE(Q(harness.Window().Settings().PhotosFolder), place.folder.filePath("photos"));
        // Matters most in the row that drops on this very box: the kind of thing dropped decides
        // where it goes, not the place.
        QVERIFY(harness.Find<QLineEdit>("txtDestPath")->text().isEmpty());
        QVERIFY(harness.messages.Shown().empty());
    }

    void aDroppedPageOpensInTheEditor()
    {
        DropPlace place;
        WindowHarness harness;
        harness.Window().Start();

        QVERIFY(DragAndDrop(&harness.Window(), {place.Url("album.htm")}));

        // The editor may open only after the drop event has returned, so its appearance as a child
        // of the window is waited for.
        QVERIFY(EventLoop::RunUntil([&] { return harness.Window().findChild<Edit*>() != nullptr; }));
        // Opening the page also makes it the album's file in the settings.
        QCOMPARE(Q(harness.Window().Settings().AlbumPath()), place.folder.filePath("album.htm"));
    }

    // Refused as it comes over the window: no drop cursor.
    void whatIsNeitherAFolderNorAPageIsRefused_data()
    {
        QTest::addColumn<QStringList>("names");  // in the test's folder, or a whole address
        QTest::addColumn<QString>("text");
        QTest::newRow("a file of another kind") << QStringList{"notes.txt"} << "";
        QTest::newRow("a page not there") << QStringList{"gone.htm"} << "";
        // The name "." leads to the test's own folder, so both entries are real folders. Either
        // would do alone; it is the number that is refused.
        QTest::newRow("two folders") << QStringList{"photos", "."} << "";
        QTest::newRow("a folder and a page") << QStringList{"photos", "album.htm"} << "";
        QTest::newRow("a page on the web") << QStringList{"https://example.com/album.htm"} << "";
        // The text reads like a folder's path, but without a URL it is not taken as one.
        QTest::newRow("only text") << QStringList{} << "/tmp";
    }
    void whatIsNeitherAFolderNorAPageIsRefused()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, text);
        DropPlace place;
        QList<QUrl> urls;
        // A web address is kept as it stands, while other names become file URLs in the test's
        // folder. For the row with only text the list stays empty.
        for (const auto& name : names) urls << (name.startsWith("https:") ? QUrl(name) : place.Url(name));
        WindowHarness harness;
        harness.Window().Start();

        // The box is tried on its own because a line edit by default accepts dropped text, which
        // would put "/tmp" into it.
        QVERIFY(!DragAndDrop(harness.Find<QWidget>("txtImagesFolder"), urls, text));
        QVERIFY(!DragAndDrop(&harness.Window(), urls, text));

        // Lets queued work run first, so that a box filled late or an editor opened late is caught
        // by the checks below.
        QCoreApplication::processEvents();
        QVERIFY(harness.Find<QLineEdit>("txtImagesFolder")->text().isEmpty());
        QVERIFY(!harness.Window().findChild<Edit*>());
    }

    void theSettingsMenuSavesAndRestoresTheDesign()
    {
        WindowHarness harness;
        harness.Window().Start();
        harness.dialogs.AnswerColour(MakeColourNumber(10, 20, 30));
        harness.Click("btnBackColour");
        harness.Find<QComboBox>("txtFont")->setCurrentText("Serif");
        // Both ticks are on at the start, so one click each turns them off; Restore has to bring
        // them back.
        harness.Find<QCheckBox>("chkThumbnails")->click();
        harness.Find<QCheckBox>("chkPhotoCaptions")->click();
        // Loads the design through a store of its own, so the checks see what was really written
        // and not what the window holds. Its messages go to a local list and do not mix with those
        // the harness records.
        const auto readStored = [&] {
            AlbumSettings stored;
            ScriptedMessages messages;
            SettingsStore(harness.registry, messages).LoadDefaultSettings(stored);
            return stored.Design;
        };

        harness.Trigger("mnuDefault");
        QCOMPARE(readStored().BackColour, MakeColourNumber(10, 20, 30));
        QCOMPARE(Q(readStored().Font), "Serif");
        QVERIFY(!readStored().Thumbnails);
        QVERIFY(!readStored().PhotoCaptions);

        harness.Trigger("mnuRestore");
        // Restore has to reset the boxes as well as the store. White is the built-in background,
        // in place of the 10, 20, 30 saved before.
        QCOMPARE(harness.Find<ColourBox>("txtBackColour")->Colour(), MakeColourNumber(255, 255, 255));
        QCOMPARE(harness.Find<QComboBox>("txtFont")->currentText(), "Sans-serif");
        QVERIFY(harness.Find<QCheckBox>("chkThumbnails")->isChecked());
        QVERIFY(harness.Find<QCheckBox>("chkPhotoCaptions")->isChecked());
        // The expected design is what a new DesignSettings starts with, apart from the font set
        // below. Comparing it whole also covers the values this test never changed.
        DesignSettings builtIn;
        builtIn.Font = "Sans-serif";
        QVERIFY(readStored() == builtIn);
        QVERIFY(harness.messages.Shown().empty());
    }

    void aStoreThatCannotBeWrittenReportsEveryValue()
    {
        WindowHarness harness;
        // A file where the settings folder belongs: nothing can be stored.
        TestFiles::Write(QString::fromStdString(harness.registry.FilePath().parent_path().string()), "in the way");
        harness.Window().Start();
        // The unusable store does not keep the window from starting, and the tips are the only
        // dialog run up to here.
        QCOMPARE(harness.dialogRunner.Ran(), std::vector<QString>{"Tips"});

        harness.Trigger("mnuDefault");

        // One message for each design value: saving goes on after a failure instead of giving up
        // at the first.
        QCOMPARE(harness.messages.Shown().size(), kDesignValues);
        for (const auto& message : harness.messages.Shown()) {
            QCOMPARE(Q(message.caption), "ODBC Registry");
            QCOMPARE(message.icon, MessageIcon::Warning);
            // Only the beginning is compared, so the rest of the text may differ from value to
            // value.
            QVERIFY(message.text.starts_with("Error Opening Registry Key Entry:\r\nKey/Path=SOFTWARE\\Pictavelo"));
        }
    }

    void restoreShowsTheDefaultsBeforeTheStoresMessages()
    {
        WindowHarness harness;
        TestFiles::Write(QString::fromStdString(harness.registry.FilePath().parent_path().string()), "in the way");
        harness.Window().Start();
        // Moves the colour away from the built-in white. Otherwise the box would show white
        // whether or not Restore had reset it in time.
        harness.dialogs.AnswerColour(MakeColourNumber(10, 20, 30));
        harness.Click("btnBackColour");
        std::vector<ColourNumber> shownWithMessages;
        // Notes the colour in the box at the moment each message is shown. Were the store written
        // before the boxes were reset, the list would hold 10, 20, 30 instead of white.
        harness.messages.OnShow(
            [&](const Message&) { shownWithMessages.push_back(harness.Find<ColourBox>("txtBackColour")->Colour()); });

        harness.Trigger("mnuRestore");

        // One white entry per design value, so both the number of messages and the colour behind
        // each are checked.
        QCOMPARE(shownWithMessages, std::vector<ColourNumber>(kDesignValues, MakeColourNumber(255, 255, 255)));
    }

    void theColourBoxesShowTheirColourAsFill()
    {
        WindowHarness harness;
        harness.Window().Start();
        harness.dialogs.AnswerColour(MakeColourNumber(0, 160, 0));
        harness.Click("btnLinkColour");
        auto* box = harness.Find<ColourBox>("txtLinkColour");
        // grab() paints the box into a picture, so the check does not depend on what covers the
        // window on the screen.
        const QImage picture = box->grab().toImage();
        // The centre is taken from the picture, not from the widget, as the picture can have more
        // pixels on a scaled display. It also keeps clear of any frame.
        QCOMPARE(picture.pixelColor(picture.rect().center()), QColor(0, 160, 0));
    }

    void theAboutBoxShowsTheProgramItsVersionAndLicence()
    {
        WindowHarness harness;
        harness.Window().Start();
        // Filled while the box is open and compared after it has run, so that no check depends on
        // the dialog still being there.
        QString title, text, licence, button;
        bool buttonIsDefault = false;
        QSize size;
        QRect titleArea, licenceArea, buttonArea;
        int licenceWidthNeeded = 0;
        harness.dialogRunner.OnRun([&](QDialog& about) {
            title = about.windowTitle();
            // Makes the layout place the labels and the button now; until then their geometry need
            // not be final.
            about.layout()->activate();
            size = about.size();
            auto* titleLabel = about.findChild<QLabel*>("lblTitle");
            text = titleLabel->text();
            titleArea = titleLabel->geometry();
            auto* licenceLabel = about.findChild<QLabel*>("lblLicence");
            licence = licenceLabel->text();
            licenceArea = licenceLabel->geometry();
            // The width the label asks for to show its text, to be held against the width it was
            // given.
            licenceWidthNeeded = licenceLabel->sizeHint().width();
            auto* ok = about.findChild<QPushButton*>("cmdOK");
            button = ok->text();
            buttonIsDefault = ok->isDefault();
            buttonArea = ok->geometry();
        });
        harness.Trigger("mnuAbout");
        // Looks at the last dialog run, since the tips came before it at the start.
        QCOMPARE(harness.dialogRunner.Ran().back(), "About");
        QCOMPARE(title, "About Pictavelo");
        QCOMPARE(text, QString("Pictavelo Version %1").arg(QLatin1StringView(kProgramVersion)));
        QCOMPARE(licence, "Licensed under the GNU GPL, version 3 or later.");
        QCOMPARE(button, "OK");
        QVERIFY(buttonIsDefault);
        // The licence line fits whole into the box's fixed size, between the version and OK.
        QCOMPARE(size, QSize(382, 149));
        QVERIFY2(licenceArea.width() >= licenceWidthNeeded,
                 qPrintable(QString("%1 of %2 pixels").arg(licenceArea.width()).arg(licenceWidthNeeded)));
        // The box's own area, from 0, 0 to its size. It is built here because a widget's geometry
        // is given relative to its parent.
        QVERIFY(QRect(QPoint(), size).contains(licenceArea));
        // QRect::bottom() is the last row inside the rectangle: a label at 10 with a height of 20
        // ends at 29. The strict comparison thus lets the next one start at 30 and forbids a
        // shared row.
        QVERIFY(licenceArea.top() > titleArea.bottom());
        QVERIFY(licenceArea.bottom() < buttonArea.top());
    }
};

}  // namespace pictavelo::test

// The moc file is included after the class because a class with Q_OBJECT in a source file needs
// its generated code in the same translation unit.
PICTAVELO_UI_TEST(MainWindowTest)
#include "MainWindowTest.moc"
