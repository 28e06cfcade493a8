// Create Album started from the window: the checks and their focus, the question, the
// progress row, the Edit command, the album it writes, the window during a long run and
// stopping a run part-way.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <chrono>
#include <stdexcept>

#include "EventLoop.h"
#include "TestFiles.h"
#include "Text.h"
#include "UiTestCatalogue.h"
#include "WindowHarness.h"
#include "ui/ColourBox.h"
#include "ui/PositionToolbar.h"

namespace pictavelo::test {

namespace {

using Outcome = CreateAlbumResult::Outcome;

// A photos folder and a place for albums in one temporary folder.
struct AlbumPlace {
    // Only builds the path; nothing is created on disk. Tests rely on that when they check that a
    // run made no album folder.
    QString Photos() const { return folder.filePath("photos"); }
    // The argument names the folder, not the file: AlbumFile("cli") is cli/album.htm in the
    // temporary folder. Several albums can so stand side by side in one test.
    QString AlbumFile(const QString& album = "album") const { return folder.filePath(album + "/album.htm"); }
    QString AlbumFolder(const QString& album = "album") const { return folder.filePath(album); }

    // Deleted with all its contents when the place goes out of scope. The tests declare the place
    // before the harness, so the window is destroyed first and its files outlive it.
    QTemporaryDir folder;
};

// Fills the title and picks the photos folder and the album file, as a user would. Small
// thumbnails are cleared: the photos of these tests are no real JPEGs, and each would add a
// warning that no thumbnail could be made of it.
void FillAlbum(WindowHarness& harness, const QString& title, const QString& photos, const QString& albumFile)
{
    harness.Find<QLineEdit>("txtAlbumName")->setText(title);
    harness.Find<QCheckBox>("chkThumbnails")->setChecked(false);
    // An empty path leaves the field as it stands, without a dialog. The cancel test uses this to
    // send the same photos to another album folder.
    if (!photos.isEmpty()) {
        // The answer has to be set before the click, because the click is what asks for the
        // folder.
        harness.dialogs.AnswerFolder(photos.toStdString());
        harness.Click("btnImagesFolder");
    }
    if (!albumFile.isEmpty()) {
        harness.dialogs.AnswerFile(albumFile.toStdString());
        harness.Click("btnDestPath");
    }
}

// Counts the paint events that a widget receives.
class PaintCounter : public QObject {
public:
    // Counts from the last time a test set it to 0, so one counter can watch several stages of a
    // run.
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        // False passes the event on, so the widget still paints itself. True would swallow the
        // event and leave the widget blank.
        return false;
    }
};

// The command shows in two places, in two ways: the menu is disabled, while the toolbar's action
// at position 2 is hidden. Both are read, and a difference ends the whole test program, since a
// bool could not report it to the caller.
bool EditAvailable(WindowHarness& harness)
{
    const bool menu = harness.Find<QMenu>("mnuEdit")->menuAction()->isEnabled();
    const bool button = harness.Find<PositionToolbar>("Toolbar1")->At(2)->isVisible();
    if (menu != button) qFatal("The Edit menu and the Edit Album button disagree");
    return menu;
}

}  // namespace

// Drives the main window through WindowHarness, whose members supply the answers of dialogs and
// messages and record what the window shows and opens. Most tests call CreateAlbum() and look at
// the messages, the widgets and the files once it returns. The others start the run with
// Trigger("mnuMake"), which comes back while the worker is busy: HoldAt() names the pass and photo
// to stop at, WaitUntilHeld() waits for that point and Open() lets the worker run on. Answers,
// holds and signal spies have to be set up before the step that needs them.
class CreateAlbumWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The core's tests check the messages; here, that one is shown and where the focus goes.
    void theChecksRunInOrderAndFocusTheFieldToFix_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("photos");
        QTest::addColumn<QString>("album");  // "", "beside" the photos or "inside" them
        QTest::addColumn<QString>("focus");
        // With every field empty the focus must go to the title, which shows that it is checked
        // before the photos folder and the album file. The next three rows leave out one field
        // each.
        QTest::newRow("nothing filled") << "" << false << ""
                                        << "txtAlbumName";
        QTest::newRow("all but the title") << "" << true << "beside"
                                           << "txtAlbumName";
        QTest::newRow("no photos folder") << "Trip" << false << "beside"
                                          << "txtImagesFolder";
        QTest::newRow("no album file") << "Trip" << true << ""
                                       << "txtDestPath";
        QTest::newRow("album in the photos folder") << "Trip" << true << "inside"
                                                    << "txtAlbumName";
    }
    void theChecksRunInOrderAndFocusTheFieldToFix()
    {
        QFETCH(QString, title);
        QFETCH(bool, photos);
        QFETCH(QString, album);
        QFETCH(QString, focus);
        AlbumPlace place;
        TestFiles::Write(place.Photos() + "/a.jpg", "JPEG");
        WindowHarness harness;
        harness.Window().Start();
        // The name stays empty when the row has no album, and FillAlbum then leaves the album
        // field untouched.
        const QString albumFile = album == "inside"   ? place.Photos() + "/album.htm"
                                  : album == "beside" ? place.AlbumFile()
                                                      : QString();
        FillAlbum(harness, title, photos ? place.Photos() : QString(), albumFile);
        // Starts the focus in a field that no row expects, so a window that failed to move it
        // could not pass.
        harness.Find<QLineEdit>("txtMP3")->setFocus();

        QVERIFY(harness.CreateAlbum());

        QCOMPARE(harness.messages.Shown().size(), std::size_t(1));
        // The window's own focusWidget() remembers the child last given the focus, even while the
        // window is not active, so there is no need to wait for activation here.
        QCOMPARE(harness.Window().focusWidget()->objectName(), focus);
        // A refused run must leave nothing behind. In the "inside" row the album would have gone
        // among the photos, so there it is the next check, that a.jpg is still alone, that counts.
        QVERIFY(!QDir(place.AlbumFolder()).exists());
        QCOMPARE(TestFiles::FilesUnder(place.Photos()).keys(), QStringList{"a.jpg"});
        QVERIFY(harness.Window().menuBar()->isEnabled());
        QVERIFY(!EditAvailable(harness));
    }

    void aFolderThatIsNotEmptyIsWrittenOnlyAfterYes_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void aFolderThatIsNotEmptyIsWrittenOnlyAfterYes()
    {
        QFETCH(bool, yes);
        AlbumPlace place;
        TestFiles::Write(place.Photos() + "/a.jpg", "JPEG");
        // One file of the user's is enough to make the window ask. It has to survive both answers:
        // Yes allows writing beside it, not over it.
        TestFiles::Write(place.AlbumFolder() + "/notes.txt", "mine");
        WindowHarness harness;
        harness.Window().Start();
        FillAlbum(harness, "Trip", place.Photos(), place.AlbumFile());
        harness.messages.Answer(yes);
        QSignalSpy finished(&harness.Window(), &Main::createAlbumFinished);
        // Takes the focus away from the title, so that finding it there after No shows that the
        // window moved it back.
        harness.Find<QLineEdit>("txtMP3")->setFocus();

        QVERIFY(harness.CreateAlbum());

        QCOMPARE(harness.messages.Questions().size(), std::size_t(1));
        QCOMPARE(finished.takeFirst().at(0).value<Outcome>(), yes ? Outcome::Created : Outcome::Declined);
        QCOMPARE(QFile::exists(place.AlbumFile()), yes);
        QCOMPARE(TestFiles::Read(place.AlbumFolder() + "/notes.txt"), "mine");
        // Declining is the user's own choice, so the run ends without any message and the title
        // gets the focus.
        if (!yes) {
            QVERIFY(harness.messages.Shown().empty());
            QCOMPARE(harness.Window().focusWidget()->objectName(), "txtAlbumName");
        }
    }

    void theCompletionMessageStandsOverTheLastPhotoThenTheRowHides()
    {
        AlbumPlace place;
        TestFiles::Write(place.Photos() + "/a.jpg", "JPEG");
        TestFiles::Write(place.Photos() + "/b.jpg", "JPEG");
        WindowHarness harness;
        harness.Window().Start();
        FillAlbum(harness, "Trip", place.Photos(), place.AlbumFile());
        bool rowShown = false;
        QString progressText;
        // The row is hidden by the time CreateAlbum() returns, so its state has to be read while
        // the message is up. The values are stored and checked later because QVERIFY inside a
        // lambda would return from the lambda alone and let the test go on.
        harness.messages.OnShow([&](const Message&) {
            rowShown =
                harness.Find<QLabel>("Label2")->isVisible() && harness.Find<QLineEdit>("txtProcessing")->isVisible();
            progressText = harness.Find<QLineEdit>("txtProcessing")->text();
        });

        QVERIFY(harness.CreateAlbum());

        QCOMPARE(harness.messages.Shown().size(), std::size_t(1));
        QVERIFY(rowShown);
        // The last report of the run: the fourth and final pass, at the second of the two photos.
        // The path is short enough here to be shown whole; a longer one is cut in the middle.
        QCOMPARE(progressText, "Pass: 4 " + place.Photos() + "/b.jpg");
        QVERIFY(!harness.Find<QLabel>("Label2")->isVisible());
        QVERIFY(!harness.Find<QLineEdit>("txtProcessing")->isVisible());
        QVERIFY(EditAvailable(harness));
        QCOMPARE(Q(harness.Window().AlbumToEdit()), place.AlbumFile());

        // New forgets the album just made, so the command has nothing left to open and must go
        // away again.
        harness.Trigger("mnuFileNew");
        QVERIFY(!EditAvailable(harness));
        QCOMPARE(Q(harness.Window().AlbumToEdit()), "");
    }

    void theEndMessageOpensTheAlbumOrItsFolder_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opened");  // in the test's folder; empty when nothing is opened
        QTest::newRow("Open Album") << "Open Album"
                                    << "album/album.htm";
        QTest::newRow("Open Folder") << "Open Folder"
                                     << "album";
        QTest::newRow("Close") << "Close"
                               << "";
    }
    void theEndMessageOpensTheAlbumOrItsFolder()
    {
        QFETCH(QString, button);
        QFETCH(QString, opened);
        AlbumPlace place;
        TestFiles::Write(place.Photos() + "/a.jpg", "JPEG");
        WindowHarness harness;
        harness.Window().Start();
        FillAlbum(harness, "Trip", place.Photos(), place.AlbumFile());
        harness.messages.Press(button.toStdString());

        QVERIFY(harness.CreateAlbum());

        // The message names the album's folder, not the album.htm that was picked.
        QCOMPARE(harness.messages.ShownTexts(),
                 std::vector<std::string>{"The album has been created in " + place.AlbumFolder().toStdString()});
        const std::vector<std::vector<std::string>> offered = {{"Open Album", "Open Folder", "Close"}};
        QCOMPARE(harness.messages.Offered(), offered);
        // Close opens nothing, so an empty column has to become an empty list. Passed to
        // filePath() it would give the temporary folder itself.
        const auto expected =
            opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl::fromLocalFile(place.folder.filePath(opened))};
        QCOMPARE(harness.desktop.opened, expected);
    }

    // Edit comes in after the first album; it stands in a place kept for it.
    void theToolbarButtonsKeepTheirPlacesWhenEditAppears()
    {
        AlbumPlace place;
        TestFiles::Write(place.Photos() + "/a.jpg", "JPEG");
        WindowHarness harness;
        harness.Window().Start();
        auto* toolbar = harness.Find<PositionToolbar>("Toolbar1");
        // At() gives the action at a position, and the toolbar is asked for the button that it
        // made for it, since only the button has a geometry.
        const auto button = [&](int position) { return toolbar->widgetForAction(toolbar->At(position)); };
        const auto placesAfterEdit = [&] {
            // Positions 4, 6 and 7 lie to the right of Edit at position 2, so they are the ones
            // that would shift if Edit took up new room when it appears.
            return QList<QRect>{button(4)->geometry(), button(6)->geometry(), button(7)->geometry()};
        };
        // The toolbar is laid out as events are handled. Places recorded before the last button
        // has one would be empty, and comparing them with later ones would tell nothing.
        QTRY_VERIFY_WITH_TIMEOUT(button(7)->isVisible() && !button(7)->geometry().isEmpty(), EventLoop::kPatienceMs);
        const auto before = placesAfterEdit();
        FillAlbum(harness, "Trip", place.Photos(), place.AlbumFile());

        QVERIFY(harness.CreateAlbum());

        // The button can count as visible before the layout has placed it, so the wait also asks
        // that it lie to the right of button 1.
        QTRY_VERIFY_WITH_TIMEOUT(button(2)->isVisible() && button(2)->x() > button(1)->geometry().right(),
                                 EventLoop::kPatienceMs);
        QCOMPARE(placesAfterEdit(), before);
        QVERIFY(button(2)->geometry().right() < button(4)->x());
    }

    void aRunThatStopsEarlyLeavesTheEditCommandAsItWas()
    {
        AlbumPlace place;
        TestFiles::Write(place.Photos() + "/a.jpg", "JPEG");
        WindowHarness harness;
        harness.Window().Start();
        FillAlbum(harness, "Trip", place.Photos(), place.AlbumFile());
        // A cover photo that does not exist. All the required fields are filled, so the run gets
        // past the checks and ends as Failed, not as Refused.
        harness.dialogs.AnswerFile(place.folder.filePath("missing.jpg").toStdString());
        harness.Click("btnCoverPhoto");
        QSignalSpy finished(&harness.Window(), &Main::createAlbumFinished);

        QVERIFY(harness.CreateAlbum());
        QCOMPARE(finished.takeFirst().at(0).value<Outcome>(), Outcome::Failed);
        QVERIFY(!EditAvailable(harness));
        QCOMPARE(harness.messages.Shown().size(), std::size_t(1));
        // A failed run offers none of the buttons that open an album or its folder.
        QVERIFY(harness.messages.Offered().empty());
        QVERIFY(!harness.Find<QLineEdit>("txtProcessing")->isVisible());

        // This time no file is chosen, and that clears the cover photo: the next run, with nothing
        // else changed, ends as Created.
        harness.dialogs.AnswerFile(std::nullopt);
        harness.Click("btnCoverPhoto");
        QVERIFY(harness.CreateAlbum());
        QCOMPARE(finished.takeFirst().at(0).value<Outcome>(), Outcome::Created);
        QVERIFY(EditAvailable(harness));

        // Now an album exists, and a refused run has to leave Edit available. Together with the
        // failure above, which left it unavailable, this shows that such a run keeps the state
        // instead of setting it.
        harness.Find<QLineEdit>("txtAlbumName")->clear();
        QVERIFY(harness.CreateAlbum());
        QCOMPARE(finished.takeFirst().at(0).value<Outcome>(), Outcome::Refused);
        QVERIFY(EditAvailable(harness));
    }

    void theWindowWritesTheSameAlbumAsTheCommandLine()
    {
        AlbumPlace place;
        const QString photos = PICTAVELO_ASSETS "/sample-photos/Holiday";
        const QString cover = photos + "/02 Beach.jpg";
        const QString background = PICTAVELO_PROGRAM_FOLDER "/Themes/paper.gif";
        const QString sound = place.folder.filePath("song.mp3");
        TestFiles::Write(sound, "ID3 not really a song");

        QProcess cli;
        auto environment = QProcessEnvironment::systemEnvironment();
        // Gives the command line a settings folder of its own, so that the settings of whoever
        // runs the tests can neither change the album nor be changed.
        environment.insert("XDG_CONFIG_HOME", place.folder.filePath("cli-config"));
        cli.setProcessEnvironment(environment);
        // Each option has its counterpart in the window steps below, and the two lists have to be
        // changed together: an option on one side alone makes the albums differ.
        cli.start(PICTAVELO_CLI, {"create",
                                  "--title",
                                  "Sample Holiday",
                                  "--photos",
                                  photos,
                                  "--album",
                                  place.AlbumFile("cli"),
                                  "--cover",
                                  cover,
                                  "--background",
                                  background,
                                  "--audio",
                                  sound,
                                  "--no-loop",
                                  "--cover-only",
                                  "--font",
                                  "Serif",
                                  "--link-colour",
                                  "#00A000",
                                  "--thumbnails"});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);

        WindowHarness harness;
        harness.Window().Start();
        FillAlbum(harness, "Sample Holiday", photos, place.AlbumFile("window"));
        for (const auto& [button, file] :
             {std::pair{"btnCoverPhoto", cover}, {"btnBackImage", background}, {"btnAudioFile", sound}}) {
            harness.dialogs.AnswerFile(file.toStdString());
            harness.Click(button);
        }
        // click() switches a box over, so these two lines count on how the window starts: with
        // Loop set and the cover-only box clear, they give --no-loop and --cover-only. The
        // thumbnails box is set outright, because FillAlbum has cleared it.
        harness.Find<QCheckBox>("chkLoop")->click();
        harness.Find<QCheckBox>("chkCover")->click();
        harness.Find<QComboBox>("txtFont")->setCurrentText("Serif");
        harness.Find<QCheckBox>("chkThumbnails")->setChecked(true);
        // The same colour as #00A000 on the command line, given as its red, green and blue parts.
        harness.dialogs.AnswerColour(MakeColourNumber(0x00, 0xA0, 0x00));
        harness.Click("btnLinkColour");
        QVERIFY(harness.CreateAlbum());
        QCOMPARE(harness.messages.ShownTexts().size(), std::size_t(1));

        auto expected = TestFiles::FilesUnder(place.AlbumFolder("cli"));
        auto written = TestFiles::FilesUnder(place.AlbumFolder("window"));
        // Each album's record names its own folder and times.
        const auto record = TestFiles::AlbumRecordName();
        // remove() tells how many entries it took out, so this also checks that both albums have a
        // record before the records are left out of the comparison.
        QVERIFY(expected.remove(record) == 1 && written.remove(record) == 1);
        // Two programs that both ignored the sound or the thumbnails would still write equal
        // albums. These checks show that the options took effect.
        QVERIFY(expected.contains("Sounds/song.mp3"));
        QVERIFY(expected.contains("Thumbnails/01 Arrival.jpg"));
        QCOMPARE(written.keys(), expected.keys());
        // Comparing file by file lets a failure name the file that differs. The names were
        // compared first, so neither side can have a file that the other lacks.
        for (const auto& file : expected.keys()) QVERIFY2(written[file] == expected[file], qPrintable(file));
    }

    // Every colour box, through its "..." button, colours its own part of the album. The
    // boxes get distinct colours, so a box tied to another's rule shows.
    void everyColourBoxColoursItsPartOfTheAlbum()
    {
        struct ColourRow {
            const char* box;
            const char* button;
            ColourNumber colour;
            const char* file;  // in the album folder
            QString text;      // what the colour makes of the file
        };
        // The parts of a colour appear in the album as hex digits in the same order: 0x0A, 0x14,
        // 0x1E becomes #0A141E. Six of the rows look into the same style sheet, so each text
        // includes enough of the rule around the colour to tell its part from the others.
        const std::vector<ColourRow> rows = {
            {"txtBackColour", "btnBackColour", MakeColourNumber(0x0A, 0x14, 0x1E), "album.htm",
             "<body bgcolor = \"#0A141E\">"},
            {"txtTitleForeground", "btnTitleForeground", MakeColourNumber(0x1E, 0x0A, 0x14), "Styles/styles.css",
             "font-size: 16pt; color: #1E0A14;"},
            {"txtSectionForeground", "btnSectionForeground", MakeColourNumber(0x14, 0x1E, 0x0A), "Styles/styles.css",
             "font-size: 14pt; color: #141E0A;"},
            {"txtSectionBackground", "btnSectionBackColour", MakeColourNumber(0x28, 0x32, 0x3C), "Styles/styles.css",
             "background-color: #28323C; text-align: left;"},
            {"txtContentForeground", "btnContentForeground", MakeColourNumber(0x3C, 0x28, 0x32), "Styles/styles.css",
             "font-size: 10pt; color: #3C2832; background-color:"},
            {"txtContentBackground", "btnContentBackground", MakeColourNumber(0x32, 0x3C, 0x28), "Styles/styles.css",
             "background-color: #323C28; margin-top:"},
            {"txtLinkColour", "btnLinkColour", MakeColourNumber(0x46, 0x50, 0x5A), "Styles/styles.css",
             "a:hover {text-decoration: underline; color: #46505A}"},
        };
        AlbumPlace place;
        TestFiles::Write(place.Photos() + "/a.jpg", "JPEG");
        WindowHarness harness;
        harness.Window().Start();
        FillAlbum(harness, "Colours", place.Photos(), place.AlbumFile());
        for (const auto& row : rows) {
            // The answer is renewed for every row, before the button that asks for it, so that
            // each box takes its own colour.
            harness.dialogs.AnswerColour(row.colour);
            harness.Click(row.button);
        }

        QVERIFY(harness.CreateAlbum());

        // Collects every mismatch instead of stopping at the first. When two boxes are swapped,
        // both then appear in one failure.
        QStringList missing;
        for (const auto& row : rows) {
            // Checked apart from the file, so that a box that shows the wrong colour can be told
            // from one whose colour does not reach the album.
            if (harness.Find<ColourBox>(row.box)->Colour() != row.colour)
                missing << QStringLiteral("%1 shows another colour").arg(row.box);
            if (!QString::fromLatin1(TestFiles::Read(place.AlbumFolder() + "/" + row.file)).contains(row.text))
                missing << QStringLiteral("%1: %2").arg(row.box, row.text);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join("; ")));
    }

    void theWindowKeepsPaintingButTakesNoInputWhileItWorks()
    {
        AlbumPlace place;
        constexpr int kPhotos = 6;
        // Odd numbers go to "Roll 1" and even ones to "Roll 0", three photos in each.
        for (int photo = 1; photo <= kPhotos; ++photo)
            TestFiles::Write(place.Photos() + QStringLiteral("/Roll %1/%2.jpg").arg(photo % 2).arg(photo), "J");
        WindowHarness harness;
        harness.Window().Start();
        FillAlbum(harness, "Many", place.Photos(), place.AlbumFile());
        auto* progress = harness.Find<QLineEdit>("txtProcessing");
        PaintCounter painted;
        progress->installEventFilter(&painted);
        QStringList texts;
        connect(progress, &QLineEdit::textChanged, this, [&](const QString& text) { texts << text; });
        QSignalSpy finished(&harness.Window(), &Main::createAlbumFinished);
        // Set before the run starts; otherwise the worker could be past this photo by the time the
        // hold is in place.
        harness.progress.HoldAt(2, 1);

        harness.Trigger("mnuMake");
        QVERIFY(harness.progress.WaitUntilHeld());
        // That the worker is held does not mean that its report has arrived. The box changes on
        // this thread, as events are handled, so the text has to be waited for.
        QTRY_COMPARE_WITH_TIMEOUT(progress->text(), Q(harness.progress.HeldText()), EventLoop::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(painted.paints > 0, EventLoop::kPatienceMs);
        QVERIFY(harness.Window().IsCreatingAlbum());
        QVERIFY(!harness.Window().menuBar()->isEnabled());
        QVERIFY(!harness.Find<PositionToolbar>("Toolbar1")->isEnabled());
        // The key goes straight to the field, whatever has the focus, and still must not change
        // the title.
        QTest::keyClicks(harness.Find<QLineEdit>("txtAlbumName"), "x");
        QCOMPARE(harness.Find<QLineEdit>("txtAlbumName")->text(), "Many");
        // Shortcuts work only in an active window. Without this wait the loop below could pass
        // merely because the keys reached nothing.
        QVERIFY(QTest::qWaitForWindowActive(&harness.Window(), EventLoop::kPatienceMs));
        for (const auto& [key, item] : {std::pair{Qt::Key_R, "mnuMake"},
                                        {Qt::Key_P, "mnuPreview"},
                                        {Qt::Key_O, "mnuFileOpen"},
                                        {Qt::Key_N, "mnuFileNew"}}) {
            // A new spy for each item, so a shortcut that gets through is reported under the name
            // of its own command.
            QSignalSpy triggered(harness.Find<QAction>(item), &QAction::triggered);
            QTest::keySequence(&harness.Window(), QKeySequence(Qt::CTRL | key));
            QVERIFY2(triggered.empty(), item);
        }

        // While this thread is busy the worker reports every photo of two passes; the row
        // then shows the latest, not each of them in turn.
        texts.clear();
        painted.paints = 0;
        // Moving the hold sets the worker going again, from the first photo of pass 2 to the last
        // photo of pass 4.
        harness.progress.HoldAt(4, kPhotos);
        // This wait must not handle the window's events. If it did, the box would take on texts
        // from in between, and the comparison with a list of just one text would fail.
        QVERIFY(harness.progress.WaitUntilHeld());
        QTRY_COMPARE_WITH_TIMEOUT(progress->text(), Q(harness.progress.HeldText()), EventLoop::kPatienceMs);
        QCOMPARE(texts, QStringList{Q(harness.progress.HeldText())});
        QTRY_VERIFY_WITH_TIMEOUT(painted.paints > 0, EventLoop::kPatienceMs);

        harness.progress.Open();
        QVERIFY(finished.wait(EventLoop::kPatienceMs));
        QVERIFY(!harness.Window().IsCreatingAlbum());
        QVERIFY(harness.Window().menuBar()->isEnabled());
        QVERIFY(harness.Find<QLineEdit>("txtAlbumName")->isEnabled());
        // The photos of both rolls go into one Photos folder. Their names, 1 to 6, are all
        // different, so six files show that none was lost over the two holds.
        QCOMPARE(QDir(place.AlbumFolder() + "/Photos").entryList(QDir::Files).size(), kPhotos);
    }

    void theRowCountsThePhotosAndTellsTheTimeLeft()
    {
        AlbumPlace place;
        constexpr int kPhotos = 6;
        // Deeper than the path box is wide.
        const QString folder = place.Photos() + "/The summer holiday by the sea, with the whole family/Day one";
        for (int photo = 1; photo <= kPhotos; ++photo)
            TestFiles::Write(folder + QStringLiteral("/%1 Beach.jpg").arg(photo), "JPEG");
        WindowHarness harness;
        harness.Window().Start();
        FillAlbum(harness, "Sea", place.Photos(), place.AlbumFile());
        auto* box = harness.Find<QLineEdit>("txtProcessing");
        auto* bar = harness.Find<QProgressBar>("barProgress");
        auto* timeLeft = harness.Find<QLabel>("lblTimeLeft");
        QSignalSpy finished(&harness.Window(), &Main::createAlbumFinished);

        // The first pass counts the photos: the bar only shows that work goes on.
        harness.progress.HoldAt(1, 2);
        harness.Trigger("mnuMake");
        QVERIFY(harness.progress.WaitUntilHeld());
        // The tooltip keeps the whole text while the box shows a shortened one, so here it is the
        // tooltip that can be compared with the worker's report.
        QTRY_COMPARE_WITH_TIMEOUT(box->toolTip(), Q(harness.progress.HeldText()), EventLoop::kPatienceMs);
        QVERIFY(bar->isVisible());
        // A QProgressBar whose minimum and maximum are both 0 shows a moving busy sign instead of
        // a share done. The total is not known until the photos have been counted.
        QCOMPARE(bar->maximum(), 0);
        QCOMPARE(timeLeft->text(), "");

        // The path is cut in the middle: the pass and the file name stay in sight.
        QVERIFY2(box->text().contains(QChar(0x2026)), qPrintable(box->text()));
        // The slash is the start of the absolute path: the cut falls behind it, and the pass
        // number stays whole.
        QVERIFY(box->text().startsWith("Pass: 1 /"));
        QVERIFY(box->text().endsWith("/2 Beach.jpg"));
        // Measured in the box's own font, since the room a text needs depends on the font and not
        // on the number of letters.
        QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) < box->width());

        // The last pass, timed from its first photo: two photos in 20 seconds leave four for 40.
        harness.progress.HoldAt(4, 1);
        QVERIFY(harness.progress.WaitUntilHeld());
        QTRY_COMPARE_WITH_TIMEOUT(bar->text(), "1 of 6 photos", EventLoop::kPatienceMs);
        // At the first photo of the pass no time has been measured yet, so there is nothing to
        // base an estimate on.
        QCOMPARE(timeLeft->text(), "");
        // The clock moves while the worker stands at photo 1, so the way from photo 1 to photo 3
        // takes 20 seconds, 10 for each photo. At "3 of 6" the third photo is still to be done,
        // which leaves photos 3 to 6: four times 10 is 40 seconds.
        harness.clock.Advance(std::chrono::seconds(20));
        harness.progress.HoldAt(4, 3);
        QVERIFY(harness.progress.WaitUntilHeld());
        QTRY_COMPARE_WITH_TIMEOUT(bar->text(), "3 of 6 photos", EventLoop::kPatienceMs);
        QCOMPARE(timeLeft->text(), "About 40 seconds left");
        QCOMPARE(box->toolTip(), Q(harness.progress.HeldText()));

        harness.progress.Open();
        QVERIFY(finished.wait(EventLoop::kPatienceMs));
        QVERIFY(!bar->isVisible());
    }

    void cancelStopsAfterThePhotoAtHandAndTheNextRunCompletesTheAlbum_data()
    {
        QTest::addColumn<bool>("escape");  // the Escape key, or the Cancel button
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }
    void cancelStopsAfterThePhotoAtHandAndTheNextRunCompletesTheAlbum()
    {
        QFETCH(bool, escape);
        AlbumPlace place;
        // Each photo contains its own name, so a copy stored under the wrong name would show when
        // the albums are compared at the end.
        for (const auto* photo : {"a.jpg", "b.jpg", "Roll/c.jpg", "Roll/d.jpg"})
            TestFiles::Write(place.Photos() + "/" + photo, QByteArray("JPEG ") + photo);
        WindowHarness harness;
        harness.Window().Start();
        FillAlbum(harness, "Trip", place.Photos(), place.AlbumFile());
        QSignalSpy finished(&harness.Window(), &Main::createAlbumFinished);
        auto* cancel = harness.Find<QPushButton>("btnCancel");
        // Holds the last pass at its second photo, b.jpg, with the two photos in Roll still to
        // come. Cancelling here has something finished to keep and something left to skip.
        harness.progress.HoldAt(4, 2);
        harness.Trigger("mnuMake");
        QVERIFY(harness.progress.WaitUntilHeld());
        QTRY_VERIFY_WITH_TIMEOUT(cancel->isVisible(), EventLoop::kPatienceMs);
        QVERIFY(cancel->isEnabled());

        // Escape is sent to the window, not to the button, so it has to work without the button
        // having the focus.
        if (escape) QTest::keyClick(&harness.Window(), Qt::Key_Escape);
        else cancel->click();
        // The request is taken at once, though the worker is still held and ends only after
        // Open(). The disabled button shows that it was heard and cannot be pressed twice.
        QVERIFY(!cancel->isEnabled());
        harness.progress.Open();
        QVERIFY(finished.wait(EventLoop::kPatienceMs));

        QCOMPARE(finished.takeFirst().at(0).value<Outcome>(), Outcome::Cancelled);
        QCOMPARE(harness.messages.ShownTexts(),
                 std::vector<std::string>{"Making the album was stopped. Create Album again to complete it."});
        // The photo at hand was finished; none after it was begun.
        QCOMPARE(QDir(place.AlbumFolder() + "/Photos").entryList(QDir::Files), (QStringList{"a.jpg", "b.jpg"}));
        QVERIFY(!harness.Find<QLineEdit>("txtProcessing")->isVisible());
        QVERIFY(!cancel->isVisible());
        QVERIFY(harness.Window().menuBar()->isEnabled());
        QVERIFY(!EditAvailable(harness));

        // Runs again into the folder that holds the half-made album, with every field as it was.
        QVERIFY(harness.CreateAlbum());
        QCOMPARE(finished.takeFirst().at(0).value<Outcome>(), Outcome::Created);
        // The same album made in one go in an empty folder is the measure for the completed one.
        // The empty photos path keeps the folder already chosen.
        FillAlbum(harness, "Trip", QString(), place.AlbumFile("fresh"));
        QVERIFY(harness.CreateAlbum());
        QCOMPARE(finished.takeFirst().at(0).value<Outcome>(), Outcome::Created);
        auto completed = TestFiles::FilesUnder(place.AlbumFolder());
        auto fresh = TestFiles::FilesUnder(place.AlbumFolder("fresh"));
        // Each album's record names its own folder and times.
        const auto record = TestFiles::AlbumRecordName();
        QVERIFY(completed.remove(record) == 1 && fresh.remove(record) == 1);
        QCOMPARE(completed.keys(), fresh.keys());
        for (const auto& file : fresh.keys()) QVERIFY2(completed[file] == fresh[file], qPrintable(file));
    }

    // No keeps the window until the run has ended, as it ever did; Yes stops the run and closes.
    void theCloseBoxDuringARunAsksToStop_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void theCloseBoxDuringARunAsksToStop()
    {
        QFETCH(bool, yes);
        AlbumPlace place;
        TestFiles::Write(place.Photos() + "/a.jpg", "JPEG");
        TestFiles::Write(place.Photos() + "/b.jpg", "JPEG");
        WindowHarness harness;
        harness.Window().Start();
        FillAlbum(harness, "Trip", place.Photos(), place.AlbumFile());
        QSignalSpy finished(&harness.Window(), &Main::createAlbumFinished);
        // Held at the first of two photos, the run still has one to leave out, so the outcomes of
        // Yes and No can differ.
        harness.progress.HoldAt(4, 1);
        harness.Trigger("mnuMake");
        QVERIFY(harness.progress.WaitUntilHeld());
        // Set before close(), which asks its question before it returns.
        harness.messages.Answer(yes);

        // Refused with either answer, because the worker is still running. After Yes the window
        // closes by itself when the run has ended, as the visibility check further down shows.
        QVERIFY(!harness.Window().close());

        QCOMPARE(harness.messages.Questions().size(), std::size_t(1));
        QCOMPARE(harness.messages.Questions().front().text, "Stop making the album?");
        // Held at its photo, the run goes on either way for now.
        QVERIFY(harness.Window().isVisible());
        QVERIFY(harness.Window().IsCreatingAlbum());
        harness.progress.Open();
        QVERIFY(finished.wait(EventLoop::kPatienceMs));
        QCOMPARE(finished.takeFirst().at(0).value<Outcome>(), yes ? Outcome::Cancelled : Outcome::Created);
        QCOMPARE(harness.Window().isVisible(), !yes);
        // Serves as the sign of a completed album: it is there after a run that went to its end
        // and missing after one that was stopped.
        QCOMPARE(QFile::exists(place.AlbumFolder() + "/autorun.inf"), !yes);
        if (yes) {
            // Closing, the window says nothing more.
            QVERIFY(harness.messages.Shown().empty());
        } else {
            // With no run going on, the window closes at the first try. The count below is still
            // 1, so it did not ask again.
            QVERIFY(harness.Window().close());
        }
        QCOMPARE(harness.messages.Questions().size(), std::size_t(1));
    }

    // What follows Exit, or the end of the program's event loop, while a run goes on: the
    // window goes away at once, waiting for the run without answering it.
    void theWindowGoingAwayDuringARunEndsTheRunWithoutHanging_data()
    {
        QTest::addColumn<bool>("folderInUse");  // the run asks before writing into it
        QTest::newRow("while it asks") << true;
        QTest::newRow("while it writes") << false;
    }
    void theWindowGoingAwayDuringARunEndsTheRunWithoutHanging()
    {
        QFETCH(bool, folderInUse);
        AlbumPlace place;
        TestFiles::Write(place.Photos() + "/a.jpg", "JPEG");
        // A file already in the album folder makes the run ask, which puts the worker in wait for
        // an answer when the window goes.
        if (folderInUse) TestFiles::Write(place.AlbumFolder() + "/notes.txt", "mine");
        WindowHarness harness;
        harness.Window().Start();
        FillAlbum(harness, "Trip", place.Photos(), place.AlbumFile());
        harness.messages.Clear();
        harness.progress.HoldAt(4, 1);
        harness.Trigger("mnuMake");
        // A run that has to ask first does not get as far as pass 4, so waiting for the hold in
        // that case would only run out of time.
        if (!folderInUse) {
            QVERIFY(harness.progress.WaitUntilHeld());
            // Let go, the worker goes on to its last message while the window goes.
            harness.progress.Open();
        }

        // The worker may be waiting for this thread to put its question while this thread waits
        // for the worker to end. The call has to come back all the same. From here on
        // harness.Window() is gone, so the checks use only the messages and the files.
        harness.DestroyWindow();

        // The question went unanswered, which is No; an album begun was finished.
        QVERIFY(harness.messages.Questions().empty());
        QVERIFY(harness.messages.Shown().empty());
        QCOMPARE(QFile::exists(place.AlbumFolder() + "/autorun.inf"), !folderInUse);
        QCOMPARE(QFile::exists(place.AlbumFile()), !folderInUse);
    }

    void anErrorThatTheCommandDoesNotCatchEndsTheRunWithAMessage_data()
    {
        QTest::addColumn<bool>("standard");  // a std::exception, or anything else thrown
        QTest::addColumn<QString>("cause");
        QTest::newRow("std::exception") << true << "the disk went away";
        QTest::newRow("anything else") << false << "An unexpected error occurred.";
    }
    void anErrorThatTheCommandDoesNotCatchEndsTheRunWithAMessage()
    {
        QFETCH(bool, standard);
        QFETCH(QString, cause);
        AlbumPlace place;
        TestFiles::Write(place.Photos() + "/a.jpg", "JPEG");
        WindowHarness harness;
        harness.Window().Start();
        FillAlbum(harness, "Trip", place.Photos(), place.AlbumFile());
        // Takes the flag by value, since the function is kept and called later, when the run
        // starts.
        harness.progress.ThrowAtStart([standard] {
            if (standard) throw std::runtime_error("the disk went away");
            // An int is no std::exception, so a handler for that type alone would let it through.
            throw 42;
        });
        QSignalSpy finished(&harness.Window(), &Main::createAlbumFinished);

        QVERIFY(harness.CreateAlbum());

        QCOMPARE(finished.takeFirst().at(0).value<Outcome>(), Outcome::Failed);
        // The expected message is built with FailedResult() from the cause, so the test ties down
        // the cause and not the wording around it.
        QCOMPARE(harness.messages.ShownTexts(), std::vector<std::string>{FailedResult(cause.toStdString()).message});
        QCOMPARE(harness.messages.Shown().front().icon, MessageIcon::Warning);
        QVERIFY(!harness.Find<QLineEdit>("txtProcessing")->isVisible());
        QVERIFY(harness.Window().menuBar()->isEnabled());
        QVERIFY(!EditAvailable(harness));
    }
};

}  // namespace pictavelo::test

PICTAVELO_UI_TEST(CreateAlbumWindowTest)
#include "CreateAlbumWindowTest.moc"
