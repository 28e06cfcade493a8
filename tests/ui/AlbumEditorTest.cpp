// The album editor over the main window: opening it, its navigation rules, Caption, Title
// and Save, and what it asks before changes would be lost. Every album is made in the test
// by the core's Create Album; every wait ends as soon as what it waits for has happened.

#include <QAction>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <optional>

#include "TestFiles.h"
#include "Text.h"
#include "WindowHarness.h"
#include "editor/Edit.h"
#include "editor/WebBrowser.h"
#include "generator/CreateAlbumCommand.h"

namespace pictavelo {

// Stands in pictavelo itself, not in the test's unnamed namespace, because QCOMPARE is a template
// of Qt's and finds the operator through the namespace of its arguments.
bool operator==(const Message& a, const Message& b)
{
    return a.text == b.text && a.caption == b.caption && a.icon == b.icon;
}

}  // namespace pictavelo

namespace pictavelo::test {

namespace {

// In milliseconds, for a single wait. The waits stop as soon as their condition holds, so a
// passing test does not spend it and a high value costs time only when something fails.
constexpr int kPatience = 60000;

using Text = std::optional<QString>;

// Create Album needs a reporter to run; this one drops what it is told, so the bench can make
// albums without a window.
class NoProgress final : public ProgressReporter {
public:
    void ShowProgressDisplay() override {}
    void Report(const WalkProgress&) override {}
    void HideProgressDisplay() override {}
};

// A photo tree of one section with a photo larger than any screen and a small one, and its
// album, made in a folder of the given name.
class AlbumBench {
public:
    // The folder name becomes part of the album's path, so a test can try names that are awkward
    // in a URL. The order matters: photos first, then the album made from them, then the record of
    // what was written.
    explicit AlbumBench(const QString& albumFolder = "album")
    {
        MakePhoto("Holiday/Beach.jpg", 2400, 1800, Qt::darkCyan);
        MakePhoto("Holiday/Hills.jpg", 320, 240, Qt::darkGreen);
        // Taken before the album is made, so a later comparison covers what Create Album does to
        // the photos as well as what the editor does.
        photoTree = TestFiles::FilesUnder(Photos());
        AlbumSettings settings;
        settings.AlbumTitle = "Our Holiday";
        settings.PhotosFolder = Photos().toStdString();
        settings.SetAlbumPath(QDir(temp.path()).filePath(albumFolder + "/album.htm").toStdString());
        settings.Design.Font = "Sans-serif";
        ScriptedMessages quiet;
        NoProgress progress;
        // A failure ends the whole run through qFatal: a QVERIFY here would merely leave the
        // constructor, and the test would go on without an album.
        const auto result = CreateAlbumCommand(quiet, progress, PICTAVELO_PROGRAM_FOLDER).Run(settings);
        if (result.outcome != CreateAlbumResult::Outcome::Created) qFatal("The test's album was not made");
        // Drops the last part of the path, so "/tmp/x/album/album.htm" gives "/tmp/x/album".
        album = QString::fromStdString(settings.AlbumPath()).section('/', 0, -2);
        asMade = TestFiles::FilesUnder(album);
    }

    QString Photos() const { return QDir(temp.path()).filePath("photos"); }
    QString Page(const QString& relative) const { return album + "/" + relative; }
    // The album's files that differ from what Create Album wrote, and files it did not write.
    QStringList Changed() const
    {
        // The map is walked in key order, so changed files come out sorted, and tests can compare
        // with a fixed list. '$' sorts before '.', which puts "Pages/Beach$H.htm" ahead of
        // "Pages/Beach.htm".
        QStringList changed;
        const auto now = TestFiles::FilesUnder(album);
        for (auto file = now.begin(); file != now.end(); ++file)
            if (asMade.value(file.key()) != file.value()) changed << file.key();
        // Deleted files are appended after the changed ones, in their own key order; the list as a
        // whole is not sorted again.
        for (const auto& gone : asMade.keys())
            if (!now.contains(gone)) changed << gone;
        return changed;
    }

    // The folder is deleted with this object. Tests declare the AlbumBench before the EditorBench,
    // so the window and editor go first, while the files they use still exist.
    QTemporaryDir temp;
    QString album;
    // File contents by path relative to the album folder, with '/' between the parts. Permissions
    // are not recorded, so making a file read-only does not count as a change.
    QMap<QString, QByteArray> asMade;
    QMap<QString, QByteArray> photoTree;

private:
    void MakePhoto(const QString& relative, int width, int height, Qt::GlobalColor colour)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        // QImage::save does not create folders, so the section's folder has to exist first.
        QDir().mkpath(QFileInfo(Photos() + "/" + relative).path());
        if (!image.save(Photos() + "/" + relative, "JPG")) qFatal("Cannot write a photo");
    }
};

// Waits for the continuation's value; nothing when none came in time.
template <typename Read>
std::optional<Text> Awaited(Read read)
{
    // The answer is shared with the continuation, which may still run after the wait has given up
    // and this function has returned. The outer optional says whether an answer came; the inner
    // one is the answer itself, which may also be nothing.
    auto answer = std::make_shared<std::optional<Text>>();
    read([answer](Text value) { *answer = std::move(value); });
    if (!QTest::qWaitFor([&] { return answer->has_value(); }, kPatience)) return std::nullopt;
    return *answer;
}

// Folds "no answer in time" and "answered with nothing" into one empty Text. It runs the event
// loop while it waits, so the page and the editor can change during the call.
Text InnerText(BrowserPage& page, const QString& element)
{
    return Awaited([&](auto then) { page.InnerText(element, then); }).value_or(Text());
}

// The main window and the editor it opened; the editor goes when it closes.
class EditorBench {
public:
    // Opens the page as File > Open for Edit does and waits until the editor has taken it in.
    bool OpenForEdit(const QString& page)
    {
        // The answer is set before the menu item is triggered, because the dialog asks for it
        // during the trigger.
        harness.dialogs.AnswerFile(page.toStdString());
        harness.Trigger("mnuFileOpen");
        // The editor is looked up as a child of the main window as soon as the trigger returns.
        // Null means that none was opened or that it has already gone, and the test then gets
        // false without waiting.
        editor = harness.Window().findChild<Edit*>();
        return editor && WaitForPage(1);
    }

    bool WaitForPage(int count)
    {
        // The spy is made at the first call and kept, so count is the total of pages since the
        // editor was opened: 1 for the page opened, 2 after one link. Signals sent before the
        // first call are not counted, so that call has to follow directly on finding the editor.
        if (!shown) shown = std::make_unique<QSignalSpy>(editor.data(), &Edit::pageShown);
        // An editor that closes itself ends the wait early, and the last test then turns the
        // result into false. Without this a refused page would use up the full patience.
        return QTest::qWaitFor([&] { return shown->size() >= count || !editor; }, kPatience) && editor;
    }
    // Waits until the hidden browser holds the twin of the photo page shown.
    bool WaitForTwin(const QString& twin)
    {
        // The URL is compared first, and the page is asked for its text only once the address
        // fits. The address alone is not enough, since the element to be edited must be there too.
        // fromLocalFile escapes characters such as '#' and '%' in the folder's name.
        const auto location = QUrl::fromLocalFile(twin);
        return QTest::qWaitFor(
            [&] { return Hidden().Url() == location && InnerText(Hidden(), "photoname").has_value(); }, kPatience);
    }

    // Like Hidden, Button and Press, this needs an open editor: the pointer is used without a
    // check.
    BrowserPage& Shown() { return editor->findChild<WebBrowser*>("WebBrowser1")->Page(); }
    BrowserPage& Hidden() { return editor->findChild<WebBrowser*>("WebBrowser2")->Page(); }
    QAction* Button(const char* name) { return editor->findChild<QAction*>(name); }
    void Press(const char* name) { Button(name)->trigger(); }

    // Saves and waits for the outcome.
    std::optional<bool> Save()
    {
        // The spy has to exist before the button is pressed, because the outcome may be signalled
        // during the press itself. In that case wait() would look for a second signal, so it is
        // skipped when one is already there. Nothing is returned when no outcome came, false when
        // the editor reported that it did not save.
        QSignalSpy finished(editor.data(), &Edit::saveFinished);
        Press("btnSave");
        if (finished.isEmpty() && !finished.wait(kPatience)) return std::nullopt;
        return finished.front().front().toBool();
    }
    bool SetCaption(const QString& caption)
    {
        // Scripts the answer before the press and returns once the shown page has the new text, so
        // a test can go on to save or leave at once.
        harness.dialogs.AnswerCaption(caption.toStdString());
        Press("btnCaption");
        return QTest::qWaitFor([&] { return InnerText(Shown(), "caption") == Text(caption); }, kPatience);
    }
    // Follows a link of the page shown, as a click does.
    void Follow(const QString& href)
    {
        // JSON quotes the href for the script. The text is wrapped in an array, from which the
        // script takes element [0]. A single backslash, as in "..\Sections", is doubled in the
        // JSON and read back as one. The script compares the attribute as written, not the
        // resolved address, so backslashes and a trailing space have to match.
        const auto literal = QJsonDocument(QJsonArray{href}).toJson(QJsonDocument::Compact);
        Shown().runJavaScript(
            QString("Array.from(document.links).find((link) => link.getAttribute('href') === %1[0]).click()")
                .arg(QString::fromUtf8(literal)));
    }
    bool WaitUntilClosed()
    {
        // The pointer clears when the editor object is destroyed, so this waits for its deletion;
        // a hidden editor does not count as closed.
        return QTest::qWaitFor([&] { return !editor; }, kPatience);
    }

    WindowHarness harness;
    // A guarded pointer, since the editor is deleted on closing and not by the bench.
    QPointer<Edit> editor;
    std::unique_ptr<QSignalSpy> shown;
};

const Message kSlideShowMessage{"Slide Show is disabled in edit mode.", "Pictavelo", MessageIcon::Information};
const Message kNoAlbumPageMessage{"You have not selected a Pictavelo album page.", "Pictavelo", MessageIcon::Warning};
const Message kCannotSaveMessage{"Sorry, the file can't be saved\r\nto this destination.", "Pictavelo",
                                 MessageIcon::Warning};
const Message kSaveChangesQuestion{"Save the changes to this photo page?", "Pictavelo", MessageIcon::Information};

// The photo's image tag as a page's text has it.
QString PhotoTag(const QByteArray& page)
{
    // The match ends at the first '>' and needs id to be the first attribute; without a match the
    // result is empty. Latin-1 turns each byte into one character, so two tags are equal only if
    // their bytes are.
    return QRegularExpression(R"(<img id="photo"[^>]*>)").match(QString::fromLatin1(page)).captured();
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. Each test builds its own benches, so none depends on what another left
// behind.
class AlbumEditorTest : public QObject {
    Q_OBJECT

private slots:
    void openForEditAsksForAnAlbumPageAndNewFollowsTheEditor()
    {
        AlbumBench album;
        EditorBench bench;
        // No value stands for a cancelled dialog, after which no editor may exist.
        bench.harness.dialogs.AnswerFile(std::nullopt);
        bench.harness.Trigger("mnuFileOpen");
        QVERIFY(!bench.harness.Window().findChild<Edit*>());
        auto request = bench.harness.dialogs.LastRequest();
        QCOMPARE(request.kind, ScriptedDialogs::Kind::Open);
        QCOMPARE(Q(request.properties.DialogTitle), "Open Album");
        QCOMPARE(Q(request.properties.DefaultExt), "htm");
        QCOMPARE(request.properties.Flags, 4100);
        QCOMPARE(Q(request.properties.Filter), "HTML Files|*.htm;*.html");
        QCOMPARE(Q(request.properties.FileName), "");
        QCOMPARE(Q(request.properties.InitDir), "/");

        QVERIFY(bench.OpenForEdit(album.Page("album.htm")));

        // The main window's album path follows the editor: it is set while the page is being
        // edited and empty again after the editor closes.
        QCOMPARE(Q(bench.harness.Window().Settings().AlbumPath()), album.Page("album.htm"));
        QCOMPARE(bench.editor->windowTitle(), "Pictavelo Page Design Edit");
        QVERIFY(bench.editor->windowState() & Qt::WindowMaximized);
        QVERIFY(bench.editor->isModal());
        bench.Press("btnClose");
        QVERIFY(bench.WaitUntilClosed());
        QCOMPARE(Q(bench.harness.Window().Settings().AlbumPath()), "");
        QVERIFY(bench.harness.messages.Shown().empty());
    }

    void theToolbarHasFourButtonsWithMnemonicsAndCtrlSSaves()
    {
        AlbumBench album;
        EditorBench bench;
        // A photo page is needed here, because on other pages Title opens no input box and Save
        // ends with false.
        QVERIFY(bench.OpenForEdit(album.Page("Pages/Hills.htm")));
        QVERIFY(bench.WaitForTwin(album.Page("Pages/Hills$H.htm")));
        const auto actions = bench.editor->findChild<QToolBar*>("Toolbar1")->actions();
        QStringList captions;
        QStringList tooltips;
        for (auto* action : actions) {
            captions << action->iconText();
            tooltips << action->toolTip();
        }
        QCOMPARE(captions, QStringList({"&Save", "&Caption", "&Title", "C&lose"}));
        // Only the first three tooltips are compared; that of Close is left out.
        QCOMPARE(tooltips.mid(0, 3), QStringList({"Save", "Edit Caption", "Rename page title"}));
        auto* toolbar = bench.editor->findChild<QToolBar*>("Toolbar1");
        QCOMPARE(qobject_cast<QToolButton*>(toolbar->widgetForAction(actions[0]))->toolButtonStyle(),
                 Qt::ToolButtonTextUnderIcon);
        // The key presses below work as shortcuts, which need the editor to be the active window.
        QVERIFY(QTest::qWaitForWindowActive(bench.editor, kPatience));

        bench.harness.dialogs.AnswerInput(std::nullopt);
        QTest::keyClick(bench.editor, Qt::Key_T, Qt::AltModifier);
        // The Open Album dialog was the first request, so the title's input box makes the second.
        QTRY_COMPARE_WITH_TIMEOUT(bench.harness.dialogs.Requests().size(), std::size_t(2), kPatience);
        QCOMPARE(bench.harness.dialogs.LastRequest().kind, ScriptedDialogs::Kind::Input);

        QSignalSpy saved(bench.editor.data(), &Edit::saveFinished);
        QTest::keyClick(bench.editor, Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, kPatience);
        QCOMPARE(saved.front().front().toBool(), true);
    }

    void aPhotoPageBringsItsTwinIntoTheHiddenBrowser()
    {
        AlbumBench album;
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page("Pages/Beach.htm")));

        QVERIFY(bench.WaitForTwin(album.Page("Pages/Beach$H.htm")));
        QCOMPARE(InnerText(bench.Hidden(), "photoname"), Text("Beach"));
        // With the twin loaded, the hidden browser has to refuse to go elsewhere; the refresh in
        // the twin would otherwise carry it to the next photo's page.
        QVERIFY(!bench.editor->HiddenNavigationAllowed());
        QVERIFY(!bench.editor->findChild<WebBrowser*>("WebBrowser2")->isVisible());

        // A section page after it leaves the twin where it is.
        bench.Follow("..\\Sections\\Holiday.htm ");
        // The link is written in the page with backslashes and a trailing space, and has to be
        // given to Follow in just that form. This is the second page counted since the editor
        // opened.
        QVERIFY(bench.WaitForPage(2));
        QCOMPARE(bench.Hidden().Url(), QUrl::fromLocalFile(album.Page("Pages/Beach$H.htm")));
        QVERIFY(bench.harness.messages.Shown().empty());
    }

    void theHiddenBrowserDoesNotFollowTheTwinsRefresh()
    {
        AlbumBench album;
        // The twin goes on to the next photo's at once, not after five seconds.
        const auto twin = album.Page("Pages/Beach$H.htm");
        // The check before the replacement matters: if the twin's refresh were written
        // differently, the replacement would do nothing and the test would pass over its own
        // subject.
        auto text = TestFiles::Read(twin);
        QVERIFY(text.contains("content=\"5; URL="));
        TestFiles::Write(twin, text.replace("content=\"5; URL=", "content=\"0; URL="));
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page("Pages/Beach.htm")));
        int refused = 0;
        // Qt calls slots in the order they were connected, so this one, added after the editor was
        // built, sees cancel as the earlier handlers left it.
        QObject::connect(&bench.Hidden(), &BrowserPage::beforeNavigate2, [&](const BeforeNavigation& navigation) {
            if (navigation.cancel) ++refused;
        });

        QVERIFY(bench.WaitForTwin(twin));
        // Waiting for a refusal proves that the refresh was really tried; an unchanged address
        // alone could also mean that it had not fired yet.
        QVERIFY(QTest::qWaitFor([&] { return refused > 0; }, kPatience));

        QCOMPARE(bench.Hidden().Url(), QUrl::fromLocalFile(twin));
        QCOMPARE(InnerText(bench.Hidden(), "photoname"), Text("Beach"));
    }

    void slideShowPagesAreRefused()
    {
        AlbumBench album;
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page("Pages/Beach.htm")));

        bench.Follow("Beach$H.htm");

        // The message is what shows that the click has been handled, so the address and text are
        // compared after it has come.
        QTRY_COMPARE_WITH_TIMEOUT(bench.harness.messages.Shown().size(), std::size_t(1), kPatience);
        QCOMPARE(bench.harness.messages.Shown().front(), kSlideShowMessage);
        QCOMPARE(bench.Shown().Url(), QUrl::fromLocalFile(album.Page("Pages/Beach.htm")));
        QCOMPARE(InnerText(bench.Shown(), "photoname"), Text("Beach"));
    }

    void aSlideShowPageOpenedLeavesTheEditorEmpty()
    {
        AlbumBench album;
        EditorBench bench;
        // Opened by hand, because OpenForEdit waits for a page to be shown and here none is
        // expected. The editor stays open, with no address ever requested in its visible browser.
        bench.harness.dialogs.AnswerFile(album.Page("Pages/Beach$H.htm").toStdString());
        bench.harness.Trigger("mnuFileOpen");

        QTRY_COMPARE_WITH_TIMEOUT(bench.harness.messages.Shown().size(), std::size_t(1), kPatience);
        QCOMPARE(bench.harness.messages.Shown().front(), kSlideShowMessage);
        auto* editor = bench.harness.Window().findChild<Edit*>();
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->findChild<WebBrowser*>("WebBrowser1")->Page().requestedUrl(), QUrl());
    }

    void aPageThatIsNoAlbumPageEndsTheEditor_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("no page type") << "plain.htm";
        QTest::newRow("no such file") << "missing.htm";
    }
    void aPageThatIsNoAlbumPageEndsTheEditor()
    {
        QFETCH(QString, page);
        AlbumBench album;
        // Written for both rows, though only the first opens it; the second names a file that does
        // not exist.
        TestFiles::Write(album.Page("plain.htm"), "<html><head><title>Notes</title></head><body>Hi</body></html>");
        EditorBench bench;
        // Runs while the warning is up, which is during OpenForEdit, so it has to be set before. A
        // QVERIFY that fails in here leaves just the lambda, but the test is still marked as
        // failed.
        bench.harness.messages.OnShow([&](const Message&) {
            // The editor is out of sight while the warning is up.
            QVERIFY(bench.harness.Window().findChild<Edit*>() &&
                    !bench.harness.Window().findChild<Edit*>()->isVisible());
        });

        // False because the editor goes away during the wait, or is already gone when it is looked
        // up.
        QVERIFY(!bench.OpenForEdit(album.Page(page)));

        QVERIFY(bench.WaitUntilClosed());
        QCOMPARE(bench.harness.messages.Shown().size(), std::size_t(1));
        QCOMPARE(bench.harness.messages.Shown().front(), kNoAlbumPageMessage);
        QCOMPARE(Q(bench.harness.Window().Settings().AlbumPath()), "");
    }

    void captionAndTitleAskOnPhotoPagesOnlyAndSaveDoesNothingElsewhere_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("home page") << "album.htm";
        QTest::newRow("list page") << "Sections/Holiday.htm";
        QTest::newRow("thumbnail page") << "Sections/HolidayTN.htm";
    }
    void captionAndTitleAskOnPhotoPagesOnlyAndSaveDoesNothingElsewhere()
    {
        QFETCH(QString, page);
        AlbumBench album;
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page(page)));

        // Save still reports an outcome on these pages, but it is false and comes without a
        // message: the two texts below belong to Caption and Title.
        QCOMPARE(bench.Save(), std::optional(false));
        bench.Press("btnCaption");
        bench.Press("btnTitle");

        QCOMPARE(bench.harness.messages.ShownTexts(),
                 std::vector<std::string>({"You can only change the caption on a photo page.",
                                           "You can only change the title on a photo page."}));
        QCOMPARE(bench.harness.messages.Shown().front().icon, MessageIcon::Information);
        QCOMPARE(bench.harness.dialogs.Requests().size(), std::size_t(1));  // the Open Album dialog
        QCOMPARE(album.Changed(), QStringList());
    }

    void aSavedCaptionAndTitleReachBothPagesButNotTheSections()
    {
        AlbumBench album;
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page("Pages/Beach.htm")));
        QVERIFY(bench.WaitForTwin(album.Page("Pages/Beach$H.htm")));
        // Text as typed: markup, quotes and a line break, and letters beyond ASCII.
        const QString caption = "Caf\u00e9 <b>& \"cr\u00e8me\"</b> at 5 < 6\nsecond line \u6771";
        const QString title = "Beach at dusk, \u00e9t\u00e9";

        QVERIFY(bench.SetCaption(caption));
        // The caption window starts with the page's own caption, which is empty in a new album.
        QCOMPARE(Q(bench.harness.dialogs.LastRequest().text), "");
        bench.harness.dialogs.AnswerInput(title.toStdString());
        bench.Press("btnTitle");
        // The twin is waited for because the title has to reach both browsers; the visible page is
        // compared right after.
        QTRY_COMPARE_WITH_TIMEOUT(InnerText(bench.Hidden(), "photoname"), Text(title), kPatience);
        const auto request = bench.harness.dialogs.LastRequest();
        QCOMPARE(Q(request.prompt), "Photograph Title");
        QCOMPARE(Q(request.properties.DialogTitle), "Pictavelo");
        QCOMPARE(Q(request.text), "Beach");
        QCOMPARE(InnerText(bench.Shown(), "photoname"), Text(title));
        QVERIFY(bench.editor->HasUnsavedChanges());

        QCOMPARE(bench.Save(), std::optional(true));

        QVERIFY(!bench.editor->HasUnsavedChanges());
        QVERIFY(bench.harness.messages.Shown().empty());
        QCOMPARE(album.Changed(), QStringList({"Pages/Beach$H.htm", "Pages/Beach.htm"}));
        QCOMPARE(TestFiles::FilesUnder(album.Photos()), album.photoTree);
        // A separate browser reads the files back from disk, so the comparison does not rest on
        // what the editor still holds in memory.
        WebBrowser reader;
        for (const auto& page : {album.Page("Pages/Beach.htm"), album.Page("Pages/Beach$H.htm")}) {
            const auto text = TestFiles::Read(page);
            // Exactly one line break may follow the closing tag. A save that added one each time
            // would make the file grow.
            QVERIFY2(text.endsWith("</html>\r\n") && !text.endsWith("\r\n\r\n"), text.right(20).constData());
            // The saved files must be pure ASCII, whatever was typed. An é stored as UTF-8 would
            // be the bytes C3 A9, both with the high bit set, and would fail here; the reader
            // below shows that the letters still come back.
            QVERIFY2(std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; }), page.toUtf8());
            // Made before Navigate, so that the signal cannot be missed.
            QSignalSpy loaded(&reader.Page(), &BrowserPage::navigateComplete2);
            reader.Page().Navigate(std::filesystem::path(page.toStdString()));
            QVERIFY(loaded.wait(kPatience));
            QCOMPARE(InnerText(reader.Page(), "caption"), Text(caption));
            QCOMPARE(InnerText(reader.Page(), "photoname"), Text(title));
        }
        // The slide show still runs from the saved twin.
        QVERIFY(TestFiles::Read(album.Page("Pages/Beach$H.htm")).contains("slideshowpage"));
    }

    // An input box closed with OK but empty, and one that was cancelled, have to give the same
    // result.
    void anEmptyTitleAnswerLeavesTheTitle_data()
    {
        QTest::addColumn<std::optional<std::string>>("answer");
        QTest::newRow("emptied") << std::optional<std::string>("");
        QTest::newRow("cancelled") << std::optional<std::string>();
    }
    void anEmptyTitleAnswerLeavesTheTitle()
    {
        QFETCH(std::optional<std::string>, answer);
        AlbumBench album;
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page("Pages/Beach.htm")));
        QVERIFY(bench.WaitForTwin(album.Page("Pages/Beach$H.htm")));
        bench.harness.dialogs.AnswerInput(answer);

        bench.Press("btnTitle");
        // The Open Album dialog and the input box make two requests. Once the second is counted
        // the answer has been asked for, and the title can be compared.
        QTRY_COMPARE_WITH_TIMEOUT(bench.harness.dialogs.Requests().size(), std::size_t(2), kPatience);

        QCOMPARE(InnerText(bench.Shown(), "photoname"), Text("Beach"));
        QCOMPARE(InnerText(bench.Hidden(), "photoname"), Text("Beach"));
        QVERIFY(!bench.editor->HasUnsavedChanges());
    }

    void aCaptionWindowClosedOtherwiseLeavesTheCaption()
    {
        AlbumBench album;
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page("Pages/Beach.htm")));
        QVERIFY(bench.SetCaption("First"));
        bench.harness.dialogs.AnswerCaption(std::nullopt);

        bench.Press("btnCaption");
        // Three requests: the Open Album dialog and two caption windows.
        QTRY_COMPARE_WITH_TIMEOUT(bench.harness.dialogs.Requests().size(), std::size_t(3), kPatience);

        // The second opening starts with the first's caption, not yet saved.
        QCOMPARE(Q(bench.harness.dialogs.LastRequest().text), "First");
        QCOMPARE(InnerText(bench.Shown(), "caption"), Text("First"));
    }

    // These names have a meaning in a URL or in HTML. A '#' would begin a fragment, and "a%20b
    // %23c" decoded once too often becomes "a b #c", a different folder.
    void anAlbumSavesToItsOwnFilesWhateverItsFolderIsNamed_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("number sign and percent") << "My #1 album 100%";
        QTest::newRow("an escape's own text") << "a%20b %23c";
        QTest::newRow("ampersand and quote") << "Tom & Jerry's";
        QTest::newRow("letters beyond ASCII") << "\u00c9t\u00e9 \u00e0 Z\u00fcrich";
    }
    void anAlbumSavesToItsOwnFilesWhateverItsFolderIsNamed()
    {
        QFETCH(QString, folder);
        AlbumBench album(folder);
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page("Pages/Beach.htm")));
        QVERIFY(bench.WaitForTwin(album.Page("Pages/Beach$H.htm")));
        QVERIFY(bench.SetCaption("Saved here"));

        QCOMPARE(bench.Save(), std::optional(true));

        QCOMPARE(album.Changed(), QStringList({"Pages/Beach$H.htm", "Pages/Beach.htm"}));
        // The bench's folder may hold just the album and the photos; a save to a wrongly decoded
        // name would add a third entry. The list is sorted because the accented name comes after
        // "photos" and the others before it.
        QStringList expected{folder, "photos"};
        expected.sort();
        QCOMPARE(QDir(album.temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), expected);
        QVERIFY(TestFiles::Read(album.Page("Pages/Beach.htm")).contains("Saved here"));
        QVERIFY(TestFiles::Read(album.Page("Pages/Beach$H.htm")).contains("Saved here"));
    }

    void aPageThatCannotBeWrittenIsLeftAsItWas_data()
    {
        QTest::addColumn<QString>("readOnly");
        QTest::addColumn<QStringList>("changed");
        QTest::newRow("photo page") << "Pages/Beach.htm" << QStringList();
        // The photo page is written first and stays written.
        QTest::newRow("slide-show twin") << "Pages/Beach$H.htm" << QStringList({"Pages/Beach.htm"});
    }
    void aPageThatCannotBeWrittenIsLeftAsItWas()
    {
        QFETCH(QString, readOnly);
        QFETCH(QStringList, changed);
        AlbumBench album;
        // Set after the bench has recorded the files, and before the editor opens the page, which
        // it can still read.
        QFile::setPermissions(album.Page(readOnly), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page("Pages/Beach.htm")));
        QVERIFY(bench.WaitForTwin(album.Page("Pages/Beach$H.htm")));
        QVERIFY(bench.SetCaption("Not for this page"));

        QCOMPARE(bench.Save(), std::optional(false));

        // One message for the whole save, even though a save writes two files.
        QCOMPARE(bench.harness.messages.Shown().size(), std::size_t(1));
        QCOMPARE(bench.harness.messages.Shown().front(), kCannotSaveMessage);
        QCOMPARE(album.Changed(), changed);
        // A failed save does not undo the edit: the shown page keeps the caption.
        QCOMPARE(InnerText(bench.Shown(), "caption"), Text("Not for this page"));
    }

    void theSavedPageKeepsThePhotoAsTheFileHadIt()
    {
        AlbumBench album;
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page("Pages/Beach.htm")));
        QVERIFY(bench.WaitForTwin(album.Page("Pages/Beach$H.htm")));
        // Zero stands for "no answer yet", so a width of zero counts as none. The value is shared
        // because the script's answer may come after the wait has ended.
        const auto photoWidth = [](BrowserPage& page) {
            auto width = std::make_shared<int>(0);
            page.runJavaScript("document.getElementById('photo').width",
                               [width](const QVariant& value) { *width = value.toInt(); });
            return QTest::qWaitFor([&] { return *width != 0; }, kPatience) ? *width : 0;
        };
        // The page has fitted the photo to the screen it is shown on.
        QTRY_VERIFY_WITH_TIMEOUT(photoWidth(bench.Shown()) < 2400, kPatience);
        // Kept to compare with the page when it is opened again; it depends on the screen the test
        // runs on, so it cannot be a fixed number.
        const int fitted = photoWidth(bench.Shown());
        QVERIFY(bench.SetCaption("Fitted"));

        QCOMPARE(bench.Save(), std::optional(true));

        for (const auto& page : {QString("Pages/Beach.htm"), QString("Pages/Beach$H.htm")}) {
            const auto tag = PhotoTag(TestFiles::Read(album.Page(page)));
            // Showing the page changes the photo's width, and that must not reach the file: the
            // saved tag has to equal the one Create Album wrote.
            QCOMPARE(tag, PhotoTag(album.asMade.value(page)));
            // Two empty tags would also be equal, so the comparison counts only if a tag was
            // found.
            QVERIFY(!tag.isEmpty());
        }
        // Opened again, the page fits the photo to the screen it is shown on, from the photo's size.
        WebBrowser reader;
        QSignalSpy loaded(&reader.Page(), &BrowserPage::navigateComplete2);
        reader.Page().Navigate(std::filesystem::path(album.Page("Pages/Beach.htm").toStdString()));
        QVERIFY(loaded.wait(kPatience));
        QTRY_COMPARE_WITH_TIMEOUT(photoWidth(reader.Page()), fitted, kPatience);
    }

    void changesAreSavedDroppedOrKeptBeforeThePageGoes_data()
    {
        QTest::addColumn<QString>("way");  // how the page goes
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("gone");  // the editor closed, or the link's page shown
        // Three ways times three answers give nine rows. Yes saves and goes, No goes without
        // saving, and Cancel does neither.
        for (const auto& way : {"Close button", "close box", "link"}) {
            QTest::addRow("%s, Yes", way) << way << Answer::Yes << true << true;
            QTest::addRow("%s, No", way) << way << Answer::No << false << true;
            QTest::addRow("%s, Cancel", way) << way << Answer::Cancel << false << false;
        }
    }
    void changesAreSavedDroppedOrKeptBeforeThePageGoes()
    {
        QFETCH(QString, way);
        QFETCH(Answer, answer);
        QFETCH(bool, saved);
        QFETCH(bool, gone);
        AlbumBench album;
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page("Pages/Beach.htm")));
        QVERIFY(bench.WaitForTwin(album.Page("Pages/Beach$H.htm")));
        QVERIFY(bench.SetCaption("Changed"));
        bench.harness.messages.AnswerThreeWay(answer);

        if (way == "Close button") bench.Press("btnClose");
        else if (way == "close box") bench.editor->close();
        else bench.Follow("Hills.htm");

        QTRY_COMPARE_WITH_TIMEOUT(bench.harness.messages.Questions().size(), std::size_t(1), kPatience);
        QCOMPARE(bench.harness.messages.Questions().front(), kSaveChangesQuestion);
        const auto hills = QUrl::fromLocalFile(album.Page("Pages/Hills.htm"));
        // A link keeps the editor open, so its proof is the second page and that page's twin; the
        // other two ways end the editor.
        if (gone && way == "link") {
            QVERIFY(bench.WaitForPage(2));
            QCOMPARE(bench.Shown().Url(), hills);
            QVERIFY(bench.WaitForTwin(album.Page("Pages/Hills$H.htm")));
        } else if (gone) {
            QVERIFY(bench.WaitUntilClosed());
        } else {
            // Nothing goes: the editor stays on the changed page.
            QTest::qWait(200);
            // No signal tells that a page stays, so the fixed pause above gives a wrong close or
            // navigation time to happen before these checks.
            QVERIFY(bench.editor);
            QCOMPARE(bench.Shown().Url(), QUrl::fromLocalFile(album.Page("Pages/Beach.htm")));
            QCOMPARE(InnerText(bench.Shown(), "caption"), Text("Changed"));
            QVERIFY(bench.editor->HasUnsavedChanges());
        }
        // Compared after the page has gone, so for Yes both files must already be written by then;
        // for No the album is as it was made.
        QCOMPARE(album.Changed(), saved ? QStringList({"Pages/Beach$H.htm", "Pages/Beach.htm"}) : QStringList());
        QVERIFY(bench.harness.messages.Shown().empty());
    }

    void withoutChangesNothingIsAsked_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Close button") << "Close button";
        QTest::newRow("link") << "link";
    }
    void withoutChangesNothingIsAsked()
    {
        QFETCH(QString, way);
        AlbumBench album;
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page("Pages/Beach.htm")));
        // The caption window closed with OK but nothing changed in it.
        QVERIFY(bench.SetCaption(""));

        // The caption was answered with the same empty text the page already had, so the editor
        // must not take it as a change on either way out.
        if (way == "link") {
            bench.Follow("Hills.htm");
            QVERIFY(bench.WaitForPage(2));
        } else {
            bench.Press("btnClose");
            QVERIFY(bench.WaitUntilClosed());
        }

        QVERIFY(bench.harness.messages.Questions().empty());
    }

    void editAlbumOpensTheAlbumCreatedLastAndNothingFollows()
    {
        QTemporaryDir place;
        // The file holds four letters and no picture; an album is still expected to be made from
        // it.
        TestFiles::Write(place.filePath("photos/Holiday/Beach.jpg"), "JPEG");
        EditorBench bench;
        bench.harness.Find<QLineEdit>("txtAlbumName")->setText("Trip");
        bench.harness.dialogs.AnswerFolder(place.filePath("photos").toStdString());
        bench.harness.Click("btnImagesFolder");
        bench.harness.dialogs.AnswerFile(place.filePath("album/album.htm").toStdString());
        bench.harness.Click("btnDestPath");
        bench.harness.progress.Open();
        QVERIFY(bench.harness.CreateAlbum());
        // Drops what making the album reported, so the check at the end sees messages from the
        // editing alone.
        bench.harness.messages.Clear();

        bench.harness.Trigger("mnuEditAlbum");
        // The editor was opened from the menu and not by OpenForEdit, so the bench has to be given
        // it before any wait.
        bench.editor = bench.harness.Window().findChild<Edit*>();
        QVERIFY(bench.editor && bench.WaitForPage(1));
        QCOMPARE(bench.Shown().Url(), QUrl::fromLocalFile(place.filePath("album/album.htm")));
        bench.Press("btnClose");
        QVERIFY(bench.WaitUntilClosed());

        // Unlike after File > Open for Edit, the path stays when the editor closes, because it
        // belongs to the album just created.
        QCOMPARE(Q(bench.harness.Window().Settings().AlbumPath()), place.filePath("album/album.htm"));
        QVERIFY(bench.harness.Window().findChild<QMenu*>("mnuEdit")->isEnabled());
        QVERIFY(bench.harness.messages.Shown().empty());
    }
};

}  // namespace pictavelo::test

// Supplies main() with the application object that widgets need. The class is declared in a source
// file, so its generated moc code has to be included here as well.
QTEST_MAIN(pictavelo::test::AlbumEditorTest)
#include "AlbumEditorTest.moc"
