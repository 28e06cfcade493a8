// The album editor over the main window: opening it, its window, and where it lets the user
// go. Every album is made in the test by the core's Create Album; every wait ends as soon as
// what it waits for has happened.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWebEngineView>

#include "AlbumBench.h"
#include "EditorBench.h"
#include "EventLoop.h"
#include "TestFiles.h"
#include "Text.h"
#include "UiTestCatalogue.h"
#include "browser/WebBrowser.h"

namespace pictavelo::test {

namespace {

// Compared with the recorded message as a whole, so a change of text, title or icon fails the
// tests.
const Message kSlideShowMessage{"Slide Show is disabled in edit mode.", "Pictavelo", MessageIcon::Information};
const Message kNoAlbumPageMessage{"You have not selected a Pictavelo album page.", "Pictavelo", MessageIcon::Warning};

}  // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot it is named after. Dialog answers are queued before the action that opens the
// dialog.
class AlbumEditorOpeningTest : public QObject {
    Q_OBJECT

private slots:
    // Opens the dialog twice: first with no file chosen, which must leave no editor behind and
    // shows how the dialog was set up, then with the album's home page, which must open the editor
    // over the main window.
    void openForEditAsksForAnAlbumPageAndNewFollowsTheEditor()
    {
        AlbumBench album;
        EditorBench bench;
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

        // The opened page becomes the main window's album path only while the editor is up; once
        // it has closed, the path is empty again.
        QCOMPARE(Q(bench.harness.Window().Settings().AlbumPath()), album.Page("album.htm"));
        QCOMPARE(bench.editor->windowTitle(), "Pictavelo Page Design Edit");
        QVERIFY(bench.editor->windowState() & Qt::WindowMaximized);
        QVERIFY(bench.editor->isModal());
        bench.Press("btnClose");
        QVERIFY(bench.WaitUntilClosed());
        QCOMPARE(Q(bench.harness.Window().Settings().AlbumPath()), "");
        QVERIFY(bench.harness.messages.Shown().empty());
    }

    // pictavelo PAGE.htm: the page is what the user asked for, so the tip of the day waits.
    void aPageGivenAtStartOpensInTheEditorWithoutTheTip()
    {
        AlbumBench album;
        EditorBench bench;
        // Tips are switched on, so the empty list of dialogs run, checked below, means that the
        // tip was held back and not merely turned off.
        QCOMPARE(bench.harness.store.ShowTipsAtStartup(), 1);

        bench.harness.Window().Start(album.Page("Pages/Beach.htm").toStdString());

        // Start opened the editor without the bench's OpenForEdit, so the test finds the window
        // and hands it to the bench itself.
        bench.editor = bench.harness.Window().findChild<Edit*>();
        QVERIFY(bench.editor);
        QVERIFY(bench.WaitForPage(1));
        QVERIFY(bench.harness.Window().isVisible());
        QVERIFY(bench.harness.dialogRunner.Ran().empty());
        bench.Press("btnClose");
        QVERIFY(bench.WaitUntilClosed());
    }

    void theToolbarHasFourButtonsWithMnemonicsAndCtrlSSaves()
    {
        AlbumBench album;
        EditorBench bench;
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
        // Only the first three tooltips are compared; the one of Close is left out.
        QCOMPARE(tooltips.mid(0, 3), QStringList({"Save", "Edit Caption", "Rename page title"}));
        auto* toolbar = bench.editor->findChild<QToolBar*>("Toolbar1");
        QCOMPARE(qobject_cast<QToolButton*>(toolbar->widgetForAction(actions[0]))->toolButtonStyle(),
                 Qt::ToolButtonTextUnderIcon);
        // Qt matches a window's shortcuts only while that window is active, so the keys sent below
        // would do nothing if they came earlier.
        QVERIFY(EventLoop::RunUntil([&] { return bench.editor->isActiveWindow(); }));

        // The title box that Alt+T opens returns without a title, so the page keeps the one it
        // has.
        bench.harness.dialogs.AnswerInput(std::nullopt);
        QTest::keyClick(bench.editor, Qt::Key_T, Qt::AltModifier);
        // The first request was the Open Album dialog, the second is the title's input box.
        QVERIFY(EventLoop::RunUntil([&] { return bench.harness.dialogs.Requests().size() == 2; }));
        QCOMPARE(bench.harness.dialogs.LastRequest().kind, ScriptedDialogs::Kind::Input);

        // Set up before the key is sent, so that the signal can't be missed.
        QSignalSpy saved(bench.editor.data(), &Edit::saveFinished);
        QTest::keyClick(bench.editor, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(EventLoop::RunUntil([&] { return saved.size() == 1; }));
        QCOMPARE(saved.front().front().toBool(), true);
    }

    void aPhotoPageBringsItsTwinIntoTheHiddenBrowser()
    {
        AlbumBench album;
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page("Pages/Beach.htm")));

        QVERIFY(bench.WaitForTwin(album.Page("Pages/Beach$H.htm")));
        QCOMPARE(InnerText(bench.Hidden(), "photoname"), Text("Beach"));
        // Navigation is shut again once the twin is in, which is what keeps the hidden browser on
        // it afterwards.
        QVERIFY(!bench.Session().HiddenNavigationAllowed());
        // forPage gives null for a page that no view shows, so the twin is loaded but can't be
        // seen.
        QVERIFY(!QWebEngineView::forPage(&bench.Hidden()));

        // A section page after it leaves the twin where it is.
        bench.Follow("..\\Sections\\Holiday.htm ");
        // Pages are counted from the editor's opening: Beach was the first, the section page is
        // the second.
        QVERIFY(bench.WaitForPage(2));
        QCOMPARE(bench.Hidden().Url(), QUrl::fromLocalFile(album.Page("Pages/Beach$H.htm")));
        QVERIFY(bench.harness.messages.Shown().empty());
    }

    void theHiddenBrowserDoesNotFollowTheTwinsRefresh()
    {
        AlbumBench album;
        // The twin goes on to the next photo's at once, not after five seconds.
        const auto twin = album.Page("Pages/Beach$H.htm");
        auto text = TestFiles::Read(twin);
        // Guards the replacement below: if the album's refresh were worded otherwise, nothing
        // would be replaced and the test would no longer bring about the refresh it is for.
        QVERIFY(text.contains("content=\"5; URL="));
        // Written before the editor opens, so the hidden browser loads the twin with the refresh
        // at zero seconds.
        TestFiles::Write(twin, text.replace("content=\"5; URL=", "content=\"0; URL="));
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page("Pages/Beach.htm")));
        int refused = 0;
        // Qt calls directly connected slots in the order of their connection, so a navigation is
        // counted here only when an earlier handler has already cancelled it.
        QObject::connect(&bench.Hidden(), &BrowserPage::beforeNavigate2, [&](const BeforeNavigation& navigation) {
            if (navigation.cancel) ++refused;
        });

        QVERIFY(bench.WaitForTwin(twin));
        // The address is checked only after a refusal; checked sooner, it could be right just
        // because the refresh had not come yet.
        QVERIFY(EventLoop::RunUntil([&] { return refused > 0; }));

        QCOMPARE(bench.Hidden().Url(), QUrl::fromLocalFile(twin));
        QCOMPARE(InnerText(bench.Hidden(), "photoname"), Text("Beach"));
    }

    void slideShowPagesAreRefused()
    {
        AlbumBench album;
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page("Pages/Beach.htm")));

        bench.Follow("Beach$H.htm");

        // The link is followed in the browser, so the message comes some time after Follow has
        // returned.
        QVERIFY(EventLoop::RunUntil([&] { return bench.harness.messages.Shown().size() == 1; }));
        QCOMPARE(bench.harness.messages.Shown().front(), kSlideShowMessage);
        QCOMPARE(bench.Shown().Url(), QUrl::fromLocalFile(album.Page("Pages/Beach.htm")));
        // Reading the element takes an answer from the page, which shows that Beach is still
        // loaded and not only still named in the address.
        QCOMPARE(InnerText(bench.Shown(), "photoname"), Text("Beach"));
    }

    void aSlideShowPageOpenedLeavesTheEditorEmpty()
    {
        AlbumBench album;
        EditorBench bench;
        bench.harness.dialogs.AnswerFile(album.Page("Pages/Beach$H.htm").toStdString());
        bench.harness.Trigger("mnuFileOpen");

        QVERIFY(EventLoop::RunUntil([&] { return bench.harness.messages.Shown().size() == 1; }));
        QCOMPARE(bench.harness.messages.Shown().front(), kSlideShowMessage);
        auto* editor = bench.harness.Window().findChild<Edit*>();
        // Unlike with a page that is no album page, the editor stays open and visible here.
        QVERIFY(editor && editor->isVisible());
        // An empty requestedUrl shows that the browser was not sent to the slide-show page at all,
        // rather than sent and stopped.
        QCOMPARE(editor->findChild<WebBrowser*>("WebBrowser1")->Page().requestedUrl(), QUrl());
    }

    void aPageThatIsNoAlbumPageEndsTheEditor_data()
    {
        // One row names a file that exists but has no page type, the other a file that is never
        // written; both must end in the same warning.
        QTest::addColumn<QString>("page");
        QTest::newRow("no page type") << "plain.htm";
        QTest::newRow("no such file") << "missing.htm";
    }
    void aPageThatIsNoAlbumPageEndsTheEditor()
    {
        QFETCH(QString, page);
        AlbumBench album;
        TestFiles::Write(album.Page("plain.htm"), "<html><head><title>Notes</title></head><body>Hi</body></html>");
        EditorBench bench;
        // Called from within Show, so it sees the windows as they are while the warning is up. A
        // QVERIFY that fails in here leaves only the lambda, but still marks the test as failed.
        bench.harness.messages.OnShow([&](const Message&) {
            // The editor is out of sight while the warning is up.
            QVERIFY(bench.harness.Window().findChild<Edit*>() &&
                    !bench.harness.Window().findChild<Edit*>()->isVisible());
        });

        QVERIFY(!bench.OpenForEdit(album.Page(page)));

        QVERIFY(bench.WaitUntilClosed());
        // Exactly one message: closing the editor must not bring up a second.
        QCOMPARE(bench.harness.messages.Shown().size(), std::size_t(1));
        QCOMPARE(bench.harness.messages.Shown().front(), kNoAlbumPageMessage);
        QCOMPARE(Q(bench.harness.Window().Settings().AlbumPath()), "");
    }

    // Makes the album through the main window's own controls, not with AlbumBench, because Edit
    // Album has to find the album that this window created last.
    void editAlbumOpensTheAlbumCreatedLastAndNothingFollows()
    {
        QTemporaryDir place;
        // These four bytes are no picture, yet the album is created below, so the test does
        // without a real photo.
        TestFiles::Write(place.filePath("photos/Holiday/Beach.jpg"), "JPEG");
        EditorBench bench;
        bench.harness.Find<QLineEdit>("txtAlbumName")->setText("Trip");
        bench.harness.dialogs.AnswerFolder(place.filePath("photos").toStdString());
        bench.harness.Click("btnImagesFolder");
        bench.harness.dialogs.AnswerFile(place.filePath("album/album.htm").toStdString());
        bench.harness.Click("btnDestPath");
        bench.harness.progress.Open();
        QVERIFY(bench.harness.CreateAlbum());
        // Drops what creating the album showed, so the check for no messages at the end covers the
        // editor alone.
        bench.harness.messages.Clear();

        // No file answer is queued for this: the page comes from the album path that the window
        // already holds.
        bench.harness.Trigger("mnuEditAlbum");
        bench.editor = bench.harness.Window().findChild<Edit*>();
        QVERIFY(bench.editor && bench.WaitForPage(1));
        QCOMPARE(bench.Shown().Url(), QUrl::fromLocalFile(place.filePath("album/album.htm")));
        bench.Press("btnClose");
        QVERIFY(bench.WaitUntilClosed());

        // The path outlasts the editor here, whereas a page opened from the File menu leaves it
        // empty after closing.
        QCOMPARE(Q(bench.harness.Window().Settings().AlbumPath()), place.filePath("album/album.htm"));
        QVERIFY(bench.harness.Window().findChild<QMenu*>("mnuEdit")->isEnabled());
        QVERIFY(bench.harness.messages.Shown().empty());
    }
};

}  // namespace pictavelo::test

// A Q_OBJECT class declared in a .cpp needs that file's .moc included after it, or its meta-object
// is missing when the program is linked.
PICTAVELO_UI_TEST(AlbumEditorOpeningTest)
#include "AlbumEditorOpeningTest.moc"
