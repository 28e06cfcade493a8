// The main window's own commands: New, Exit, the web site, the audio rule, the toolbar's
// routing by position and the Settings menu.

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ProgramVersion.h"
#include "TestFiles.h"
#include "Text.h"
#include "WindowHarness.h"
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

    QTemporaryDir folder;
};

void ChooseAudioFile(WindowHarness& harness, std::optional<std::string> file)
{
    harness.dialogs.AnswerFile(std::move(file));
    harness.Click("btnAudioFile");
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void newEmptiesTheAlbumAndLoadsTheStoredDesignAgain()
    {
        WindowHarness harness;
        harness.Window().Start();
        const auto storedDesign = harness.Window().Settings().Design;
        harness.Find<QLineEdit>("txtAlbumName")->setText("Summer");
        harness.dialogs.AnswerFolder("/photos/summer");
        harness.Click("btnImagesFolder");
        harness.dialogs.AnswerFile("/albums/summer/album.htm");
        harness.Click("btnDestPath");
        harness.dialogs.AnswerFile("/photos/summer/best.jpg");
        harness.Click("btnCoverPhoto");
        ChooseAudioFile(harness, "/music/song.mp3");
        harness.Find<QCheckBox>("chkCover")->click();
        harness.dialogs.AnswerColour(MakeColourNumber(1, 2, 3));
        harness.Click("btnLinkColour");
        const auto tipsBefore = harness.dialogRunner.Ran().size();

        harness.Trigger("mnuFileNew");

        for (const auto* box : {"txtAlbumName", "txtImagesFolder", "txtDestPath", "txtCoverPhoto", "txtMP3"})
            QVERIFY2(harness.Find<QLineEdit>(box)->text().isEmpty(), box);
        const auto& settings = harness.Window().Settings();
        QCOMPARE(Q(settings.AlbumTitle + settings.PhotosFolder + settings.AlbumPath() + settings.AlbumFolder() +
                   settings.AlbumFileName() + settings.CoverPhotoPath() + settings.CoverPhotoName() +
                   settings.AudioFilePath() + settings.AudioFileName()),
                 "");
        QVERIFY(settings.Design == storedDesign);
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
        QTest::newRow("chosen, then cancelled") << QStringList{"/music/song.mp3", "cancel"} << false;
        QTest::newRow("cancelled, then chosen") << QStringList{"cancel", "/music/song.wav"} << true;
    }
    void theSoundOptionsAreEnabledOnlyWithAnAudioFile()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, enabled);
        WindowHarness harness;
        harness.Window().Start();
        harness.Find<QCheckBox>("chkLoop")->setChecked(false);
        harness.Find<QCheckBox>("chkCover")->setChecked(true);
        for (const auto& step : steps)
            ChooseAudioFile(harness, step == "cancel" ? std::nullopt : std::optional(step.toStdString()));

        QCOMPARE(harness.Find<QCheckBox>("chkLoop")->isEnabled(), enabled);
        QCOMPARE(harness.Find<QCheckBox>("chkCover")->isEnabled(), enabled);
        QVERIFY(!harness.Find<QCheckBox>("chkLoop")->isChecked());
        QVERIFY(harness.Find<QCheckBox>("chkCover")->isChecked());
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
        HelpFolder help;
        WindowHarness harness(help.Path());
        harness.Window().Start();
        QSignalSpy routed(harness.Find<QAction>(qPrintable(menuItem)), &QAction::triggered);
        QSignalSpy finished(&harness.Window(), &Main::createAlbumFinished);

        harness.Find<PositionToolbar>("Toolbar1")->At(position)->trigger();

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
        QTRY_COMPARE(window->Page(), help.Page("index.htm"));
        QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
        QTRY_COMPARE(window->Page(), help.Page("tutorial.htm"));

        harness.Trigger("mnuTopics");
        QCOMPARE(window, harness.Window().Help().Window());
        QCOMPARE(window->Page(), help.Page("index.htm"));
    }

    void exitEndsTheProgramWithoutClosingAWindow()
    {
        WindowHarness harness;
        harness.Window().Start();
        CloseCounter closes;
        harness.Window().installEventFilter(&closes);

        QTimer::singleShot(0, &harness.Window(), [&] { harness.Trigger("mnuExit"); });
        // Only if Exit does not end the loop.
        QTimer::singleShot(10000, &harness.Window(), [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(closes.closes, 0);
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
        QVERIFY(QTest::qWaitForWindowActive(&harness.Window(), 60000));
        QSignalSpy triggered(harness.Find<QAction>(qPrintable(menuItem)), &QAction::triggered);
        QSignalSpy finished(&harness.Window(), &Main::createAlbumFinished);

        // In the program's event loop, which Exit ends.
        QTimer::singleShot(0, &harness.Window(), [&] {
            QTest::keySequence(&harness.Window(), keys);
            QCoreApplication::exit(0);
        });
        QCOMPARE(QCoreApplication::exec(), 0);

        QCOMPARE(triggered.count(), 1);
        // Create Album refuses the empty title on its worker; let it end.
        if (menuItem == "mnuMake") QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    }

    void theSettingsMenuSavesAndRestoresTheDesign()
    {
        WindowHarness harness;
        harness.Window().Start();
        harness.dialogs.AnswerColour(MakeColourNumber(10, 20, 30));
        harness.Click("btnBackColour");
        harness.Find<QComboBox>("txtFont")->setCurrentText("Serif");
        harness.Find<QCheckBox>("chkThumbnails")->click();
        harness.Find<QCheckBox>("chkPhotoCaptions")->click();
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
        QCOMPARE(harness.Find<ColourBox>("txtBackColour")->Colour(), MakeColourNumber(255, 255, 255));
        QCOMPARE(harness.Find<QComboBox>("txtFont")->currentText(), "Sans-serif");
        QVERIFY(harness.Find<QCheckBox>("chkThumbnails")->isChecked());
        QVERIFY(harness.Find<QCheckBox>("chkPhotoCaptions")->isChecked());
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
        QCOMPARE(harness.dialogRunner.Ran(), std::vector<QString>{"Tips"});

        harness.Trigger("mnuDefault");

        QCOMPARE(harness.messages.Shown().size(), kDesignValues);
        for (const auto& message : harness.messages.Shown()) {
            QCOMPARE(Q(message.caption), "ODBC Registry");
            QCOMPARE(message.icon, MessageIcon::Warning);
            QVERIFY(message.text.starts_with("Error Opening Registry Key Entry:\r\nKey/Path=SOFTWARE\\Pictavelo"));
        }
    }

    void restoreShowsTheDefaultsBeforeTheStoresMessages()
    {
        WindowHarness harness;
        TestFiles::Write(QString::fromStdString(harness.registry.FilePath().parent_path().string()), "in the way");
        harness.Window().Start();
        harness.dialogs.AnswerColour(MakeColourNumber(10, 20, 30));
        harness.Click("btnBackColour");
        std::vector<ColourNumber> shownWithMessages;
        harness.messages.OnShow(
            [&](const Message&) { shownWithMessages.push_back(harness.Find<ColourBox>("txtBackColour")->Colour()); });

        harness.Trigger("mnuRestore");

        QCOMPARE(shownWithMessages, std::vector<ColourNumber>(kDesignValues, MakeColourNumber(255, 255, 255)));
    }

    void theColourBoxesShowTheirColourAsFill()
    {
        WindowHarness harness;
        harness.Window().Start();
        harness.dialogs.AnswerColour(MakeColourNumber(0, 160, 0));
        harness.Click("btnLinkColour");
        auto* box = harness.Find<ColourBox>("txtLinkColour");
        const QImage picture = box->grab().toImage();
        QCOMPARE(picture.pixelColor(picture.rect().center()), QColor(0, 160, 0));
    }

    void theAboutBoxShowsTheProgramItsVersionAndLicence()
    {
        WindowHarness harness;
        harness.Window().Start();
        QString title, text, licence, button;
        bool buttonIsDefault = false;
        QSize size;
        QRect titleArea, licenceArea, buttonArea;
        int licenceWidthNeeded = 0;
        harness.dialogRunner.OnRun([&](QDialog& about) {
            title = about.windowTitle();
            about.layout()->activate();
            size = about.size();
            auto* titleLabel = about.findChild<QLabel*>("lblTitle");
            text = titleLabel->text();
            titleArea = titleLabel->geometry();
            auto* licenceLabel = about.findChild<QLabel*>("lblLicence");
            licence = licenceLabel->text();
            licenceArea = licenceLabel->geometry();
            licenceWidthNeeded = licenceLabel->sizeHint().width();
            auto* ok = about.findChild<QPushButton*>("cmdOK");
            button = ok->text();
            buttonIsDefault = ok->isDefault();
            buttonArea = ok->geometry();
        });
        harness.Trigger("mnuAbout");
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
        QVERIFY(QRect(QPoint(), size).contains(licenceArea));
        QVERIFY(licenceArea.top() > titleArea.bottom());
        QVERIFY(licenceArea.bottom() < buttonArea.top());
    }
};

}  // namespace pictavelo::test

QTEST_MAIN(pictavelo::test::MainWindowTest)
#include "MainWindowTest.moc"
