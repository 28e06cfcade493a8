// The album editor's session without its window: where its pages go, what it asks the window
// and what Save writes, on albums made in the test by the core's Create Album. Every wait ends
// as soon as the signal it waits for has come.

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineLoadingInfo>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "AlbumBench.h"
#include "EventLoop.h"
#include "PageDriver.h"
#include "TestFiles.h"
#include "editor/EditorSession.h"
#include "generator/AlbumRecord.h"

namespace pictavelo::test {

namespace {

using Change = EditorSession::Change;
using Leave = EditorSession::Leave;

std::filesystem::path Path(const QString& file) { return std::filesystem::path(file.toStdString()); }

// A session over an album, every signal it gives recorded.
class SessionBench {
public:
    // Makes the album before the session starts, with morePhotos added to it, so a test can ask
    // for a file name of its own.
    explicit SessionBench(const QString& albumFolder = "album", const QStringList& morePhotos = {})
        : album(albumFolder, morePhotos)
    {
    }

    // Opens the album's page and waits until the session has taken it in.
    bool Open(const QString& page)
    {
        // Counted before the call, so a signal given while Open still runs is not missed and one
        // from an earlier page does not end the wait.
        const auto taken = shown.size();
        session.Open(Path(album.Page(page)));
        return WaitFor(shown, taken + 1);
    }
    // Opens a photo page of Pages and waits until its twin is in the twin's page.
    bool OpenPhotoPage(const QString& name) { return Open("Pages/" + name + ".htm") && WaitForTwin(name); }
    // The twin of Pages/Beach.htm is Pages/Beach$H.htm. fromLocalFile encodes characters such as #
    // and %, so the expected address stays right for odd file names.
    bool WaitForTwin(const QString& name)
    {
        return WaitForDocument(session.TwinPage(), QUrl::fromLocalFile(album.Page("Pages/" + name + "$H.htm")),
                               "photoname");
    }
    // Compares the total recorded so far, so a signal that came before the call counts as well.
    // QSignalSpy::wait would look for a further one and run into its timeout.
    static bool WaitFor(const QSignalSpy& spy, qsizetype count)
    {
        return EventLoop::RunUntil([&] { return spy.size() >= count; });
    }

    // Reads the caption or the title through the session, as the window does before it asks.
    Text Read(void (EditorSession::*read)(EditorSession::TextThen))
    {
        // The callback may run later, so the event loop turns until it does. No answer at all and
        // an answer without a text both come back as an empty Text, which callers test as false.
        return EventLoop::Answer<Text>([&](const auto& then) { (session.*read)(then); }).value_or(Text());
    }
    // Reads and changes the caption as the window does, and waits until the page shows it.
    bool ChangeCaption(const QString& caption)
    {
        // The session judges a change against the text it last read, so the read has to come
        // before SetCaption. An empty caption is still a text and passes this check; just a
        // missing one fails.
        if (!Read(&EditorSession::Caption)) return false;
        session.SetCaption(caption);
        return InnerText(session.ShownPage(), "caption") == Text(caption);
    }
    // Has three outcomes: true or false as saveFinished reports it, and nullopt when that signal
    // never came. Tests compare with optional(false), so a save that hangs is not taken for one
    // that was refused.
    std::optional<bool> Save()
    {
        const auto finished = saveFinished.size();
        session.Save();
        if (!WaitFor(saveFinished, finished + 1)) return std::nullopt;
        return saveFinished.back().front().toBool();
    }

    // The order of these members matters. The spies take the session's address and connect to it,
    // so they follow it, and the album's files are there before the session starts and until after
    // it is destroyed.
    AlbumBench album;
    EditorSession session;
    QSignalSpy shown{&session, &EditorSession::pageShown};
    QSignalSpy slideShowRefused{&session, &EditorSession::slideShowRefused};
    QSignalSpy notAnAlbumPage{&session, &EditorSession::notAnAlbumPage};
    QSignalSpy notOnPhotoPage{&session, &EditorSession::notOnPhotoPage};
    QSignalSpy askToLeave{&session, &EditorSession::askToLeave};
    QSignalSpy saveFailed{&session, &EditorSession::saveFailed};
    QSignalSpy saveFinished{&session, &EditorSession::saveFinished};
    QSignalSpy closeAllowed{&session, &EditorSession::closeAllowed};
};

// Loads a saved page into a page of its own, as it is opened again later.
Text SavedText(const QString& file, const QString& element)
{
    // A page apart from the session's reads the file from disk, so text that merely stands in the
    // editor's live document cannot pass for saved text.
    BrowserPage reader;
    QSignalSpy loaded(&reader, &BrowserPage::navigateComplete2);
    reader.Navigate(Path(file));
    if (!SessionBench::WaitFor(loaded, 1)) return std::nullopt;
    return InnerText(reader, element);
}

// Puts an expected list in the order Changed gives its files. $ sorts before the full stop, so
// Beach$H.htm comes ahead of Beach.htm; where the photo's name varies by row, sorting saves
// working that out by hand.
QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

}  // namespace

// Qt Test runs each private slot as a test, once for each row of the slot of the same name ending
// in _data, if there is one. Each test builds its own SessionBench, so albums, signals and unsaved
// changes do not carry over.
class EditorSessionTest : public QObject {
    Q_OBJECT

private slots:
    // The rows hold characters that mean something in a URL: # starts a fragment, ? a query and %
    // an escape. A folder named a%20b must stay that and not be decoded to "a b" on the way from
    // path to URL and back.
    void theTwinFollowsThePhotoPageAndSaveWritesBoth_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("photo");
        QTest::newRow("plain names") << "album"
                                     << "Lake";
        QTest::newRow("number sign, percent and question mark") << "My #1 album 100%"
                                                                << "50% #1?";
        QTest::newRow("an escape's own text") << "a%20b %23c"
                                              << "a%41b %2524";
        QTest::newRow("letters beyond ASCII") << "\u00c9t\u00e9 \u00e0 Z\u00fcrich"
                                              << "\u591c\u666f Ch\u00e2teau";
    }
    void theTwinFollowsThePhotoPageAndSaveWritesBoth()
    {
        QFETCH(QString, folder);
        QFETCH(QString, photo);
        SessionBench bench(folder, {photo});
        QVERIFY(bench.OpenPhotoPage("Beach"));

        // Beach was open first, so the twin has to move from Beach's to this photo's. Had it
        // stayed, the save would not reach the files checked below.
        QVERIFY(bench.OpenPhotoPage(photo));
        QVERIFY(bench.ChangeCaption("Saved here"));
        QCOMPARE(bench.Save(), std::optional(true));

        const QString page = "Pages/" + photo + ".htm";
        const QString twin = "Pages/" + photo + "$H.htm";
        // Exactly these two files differ from the album as made, which also shows that Beach's
        // pages, opened before, were left alone.
        QCOMPARE(bench.album.Changed(), Sorted({page, twin}));
        QCOMPARE(SavedText(bench.album.Page(page), "caption"), Text("Saved here"));
        QCOMPARE(SavedText(bench.album.Page(twin), "caption"), Text("Saved here"));
        QVERIFY(bench.saveFailed.isEmpty());
    }

    void aPageThatIsNoPhotoPageLeavesTheTwinWhereItIs()
    {
        SessionBench bench;
        QVERIFY(bench.OpenPhotoPage("Beach"));

        QVERIFY(bench.Open("Sections/Holiday.htm"));

        // The section page has no twin, so the twin's page keeps Beach's. Save must go by the page
        // shown: it finishes with false and writes neither Beach page.
        QCOMPARE(bench.session.TwinPage().Url(), QUrl::fromLocalFile(bench.album.Page("Pages/Beach$H.htm")));
        QCOMPARE(bench.Save(), std::optional(false));
        QCOMPARE(bench.album.Changed(), QStringList());
    }

    void slideShowPagesAreRefused_data()
    {
        QTest::addColumn<bool>("fromPhotoPage");  // followed from its photo page, or opened
        QTest::newRow("opened") << false;
        QTest::newRow("followed from its photo page") << true;
    }
    void slideShowPagesAreRefused()
    {
        QFETCH(bool, fromPhotoPage);
        SessionBench bench;

        if (fromPhotoPage) {
            QVERIFY(bench.Open("Pages/Beach.htm"));
            Follow(bench.session.ShownPage(), "Beach$H.htm");
        } else {
            // Calls the session directly, since the bench's Open would wait for a pageShown that
            // must not come.
            bench.session.Open(Path(bench.album.Page("Pages/Beach$H.htm")));
        }

        QVERIFY(SessionBench::WaitFor(bench.slideShowRefused, 1));
        // requestedUrl also changes for a navigation that has merely begun. An empty one shows
        // that the refusal came before the page was sent anywhere; after following the link it is
        // still the photo page's.
        QCOMPARE(bench.session.ShownPage().requestedUrl(),
                 fromPhotoPage ? QUrl::fromLocalFile(bench.album.Page("Pages/Beach.htm")) : QUrl());
        // The one page shown is Beach.htm, opened to follow the link from. In the other row
        // nothing was shown.
        QCOMPARE(bench.shown.size(), fromPhotoPage ? 1 : 0);
        QVERIFY(bench.notAnAlbumPage.isEmpty());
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
        SessionBench bench;
        // An HTML file that loads well but carries nothing to mark it as an album page. It is
        // written for both rows, though the second asks for a file that does not exist.
        TestFiles::Write(bench.album.Page("plain.htm"),
                         "<html><head><title>Notes</title></head><body>Hi</body></html>");

        bench.session.Open(Path(bench.album.Page(page)));

        QVERIFY(SessionBench::WaitFor(bench.notAnAlbumPage, 1));
        // The page is turned down before it is announced, so the window never hears of it as
        // shown.
        QVERIFY(bench.shown.isEmpty());
    }

    void captionTitleAndSaveAskForAPhotoPage_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("caption") << Change::Caption;
        QTest::newRow("title") << Change::Title;
        QTest::newRow("save") << Change::Save;
    }
    void captionTitleAndSaveAskForAPhotoPage()
    {
        QFETCH(Change, change);
        SessionBench bench;
        QVERIFY(bench.Open("album.htm"));
        // Set if the session runs the callback. Off a photo page there is no text to give, so it
        // must stay false and the window has nothing to edit.
        bool handedOn = false;
        const auto handOn = [&](const Text&) { handedOn = true; };

        if (change == Change::Caption) bench.session.Caption(handOn);
        else if (change == Change::Title) bench.session.Title(handOn);
        else QCOMPARE(bench.Save(), std::optional(false));

        // Read without a wait: for Caption and Title the signal has to come before the call
        // returns, and for Save before saveFinished. Its argument tells the window which of the
        // three was asked for.
        QCOMPARE(bench.notOnPhotoPage.size(), 1);
        QCOMPARE(bench.notOnPhotoPage.front().front().value<Change>(), change);
        QVERIFY(!handedOn);
        QVERIFY(bench.saveFailed.isEmpty());
        QCOMPARE(bench.album.Changed(), QStringList());
    }

    void aTextOtherThanTheOneReadIsAChange_data()
    {
        QTest::addColumn<bool>("title");  // else the caption
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("shown");  // what the page shows then
        QTest::newRow("caption as read") << false << "" << false << "";
        QTest::newRow("another caption") << false << "New" << true << "New";
        QTest::newRow("title as read") << true << "Beach" << false << "Beach";
        QTest::newRow("another title") << true << "Dusk" << true << "Dusk";
        // An empty title is not taken: the page keeps Beach and nothing counts as changed.
        QTest::newRow("an empty title") << true << "" << false << "Beach";
    }
    void aTextOtherThanTheOneReadIsAChange()
    {
        QFETCH(bool, title);
        QFETCH(QString, text);
        QFETCH(bool, changed);
        QFETCH(QString, shown);
        SessionBench bench;
        QVERIFY(bench.OpenPhotoPage("Beach"));
        // Title and Caption have the same signature, so one member pointer can stand for either.
        // Reading first gives the session the text that the new one is compared with.
        const auto read = title ? &EditorSession::Title : &EditorSession::Caption;
        QVERIFY(bench.Read(read));

        if (title) bench.session.SetTitle(text);
        else bench.session.SetCaption(text);

        // Reads the live page, not the file, as nothing has been saved yet.
        QCOMPARE(InnerText(bench.session.ShownPage(), title ? "photoname" : "caption"), Text(shown));
        QCOMPARE(bench.session.HasUnsavedChanges(), changed);
    }

    void saveGivesTheTwinCaptionAndTitleAndWritesBoth()
    {
        SessionBench bench;
        QVERIFY(bench.OpenPhotoPage("Beach"));
        QVERIFY(bench.ChangeCaption("At dusk"));
        QCOMPARE(bench.Read(&EditorSession::Title), Text("Beach"));
        bench.session.SetTitle("Beach at dusk");
        // The twin takes them when the page is saved.
        QCOMPARE(InnerText(bench.session.TwinPage(), "photoname"), Text("Beach"));
        // Text("") is a caption that is there and empty, unlike an empty Text, which would mean
        // that none could be read.
        QCOMPARE(InnerText(bench.session.TwinPage(), "caption"), Text(""));
        QVERIFY(bench.session.HasUnsavedChanges());

        QCOMPARE(bench.Save(), std::optional(true));

        // A save that succeeds clears the mark, so leaving the page afterwards has nothing to ask
        // about.
        QVERIFY(!bench.session.HasUnsavedChanges());
        QVERIFY(bench.saveFailed.isEmpty());
        QCOMPARE(bench.album.Changed(), QStringList({"Pages/Beach$H.htm", "Pages/Beach.htm"}));
        for (const auto& page : {QString("Pages/Beach.htm"), QString("Pages/Beach$H.htm")}) {
            QCOMPARE(SavedText(bench.album.Page(page), "caption"), Text("At dusk"));
            QCOMPARE(SavedText(bench.album.Page(page), "photoname"), Text("Beach at dusk"));
        }
    }

    // What Save wrote stays when the album is made again: the album's record keeps it.
    void savedCaptionsAndTitlesOutliveMakingTheAlbumAgain()
    {
        SessionBench bench;
        QVERIFY(bench.OpenPhotoPage("Beach"));
        // Holds what is easily lost on the way through HTML and the record: markup characters, an
        // ampersand, a character of four UTF-8 bytes and a line break.
        const QString caption = QString::fromUtf8("<a> & b \xF0\x9F\x98\x80\nline two");
        QVERIFY(bench.ChangeCaption(caption));
        QVERIFY(bench.Read(&EditorSession::Title));
        bench.session.SetTitle("Beach & \"dusk\"");
        QCOMPARE(bench.Save(), std::optional(true));

        const auto record = AlbumRecordFile::Read(bench.album.album.toStdString());
        QVERIFY(record);
        // The record names the page by its bare file name, without the Pages folder that the
        // album's paths carry.
        const auto beach = std::ranges::find(record->photos, std::string("Beach.htm"), &RecordedPhoto::page);
        QVERIFY(beach != record->photos.end());
        // The record keeps the text as typed, in UTF-8 and without HTML escapes. A text escaped
        // here would be escaped twice once the pages are made from it.
        QCOMPARE(beach->caption, std::optional(caption.toStdString()));
        QCOMPARE(beach->title, std::optional(std::string("Beach & \"dusk\"")));

        // Making the album again writes its pages anew, so the texts found in them afterwards can
        // no longer be the ones Save put there.
        QVERIFY(bench.album.CreateAgain());
        for (const auto& page : {QString("Pages/Beach.htm"), QString("Pages/Beach$H.htm")}) {
            QCOMPARE(SavedText(bench.album.Page(page), "caption"), Text(caption));
            QCOMPARE(SavedText(bench.album.Page(page), "photoname"), Text("Beach & \"dusk\""));
        }
        QFile list(bench.album.Page("Sections/Holiday.htm"));
        QVERIFY(list.open(QIODevice::ReadOnly));
        // Looks at the raw bytes of the section's page, where the title is listed too: & has to
        // stand as &amp; and the quotation marks as &quot;. SavedText would show the text already
        // decoded.
        QVERIFY(list.readAll().contains("Beach &amp; &quot;dusk&quot;"));
    }

    void aSaveThatFailsKeepsTheChanges_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("changed");
        QTest::newRow("photo page read-only") << "photo page read-only" << QStringList();
        // The photo page is written first and stays written.
        QTest::newRow("twin read-only") << "twin read-only" << QStringList({"Pages/Beach.htm"});
        // With Hills' twin in the twin's page, saving would put Beach's caption into the wrong
        // photo's file. The save fails before anything is written, so the list of changed files is
        // empty.
        QTest::newRow("the twin's page holds another twin") << "another twin" << QStringList();
    }
    void aSaveThatFailsKeepsTheChanges()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, changed);
        SessionBench bench;
        // No write bit for anyone. On POSIX systems these bits do not hold back root, so the two
        // read-only rows need an ordinary user.
        const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        if (fault == "photo page read-only") QFile::setPermissions(bench.album.Page("Pages/Beach.htm"), readOnly);
        if (fault == "twin read-only") QFile::setPermissions(bench.album.Page("Pages/Beach$H.htm"), readOnly);
        QVERIFY(bench.OpenPhotoPage("Beach"));
        if (fault == "another twin") {
            // Sent there past the session, as no navigation of the page's own could.
            bench.session.TwinPage().load(QUrl::fromLocalFile(bench.album.Page("Pages/Hills$H.htm")));
            QVERIFY(bench.WaitForTwin("Hills"));
        }
        QVERIFY(bench.ChangeCaption("Not saved"));

        QCOMPARE(bench.Save(), std::optional(false));

        // One failed save gives one saveFailed, and it has come by the time saveFinished ends the
        // wait.
        QCOMPARE(bench.saveFailed.size(), 1);
        // Holds even where the photo page was already written: until both files are saved the
        // changes count as unsaved, so the user can save again or is asked on leaving.
        QVERIFY(bench.session.HasUnsavedChanges());
        QCOMPARE(bench.album.Changed(), changed);
    }

    void leavingAChangedPhotoPageAsksFirst_data()
    {
        QTest::addColumn<bool>("close");  // closing the editor, or following a link
        QTest::addColumn<Leave>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("gone");
        // Two ways of leaving with three answers give six rows, named such as "link, save". Just
        // Stay keeps the page, and just Save writes files.
        for (const bool close : {false, true}) {
            const auto way = close ? "close" : "link";
            QTest::addRow("%s, save", way) << close << Leave::Save << true << true;
            QTest::addRow("%s, drop", way) << close << Leave::Drop << false << true;
            QTest::addRow("%s, stay", way) << close << Leave::Stay << false << false;
        }
    }
    void leavingAChangedPhotoPageAsksFirst()
    {
        QFETCH(bool, close);
        QFETCH(Leave, answer);
        QFETCH(bool, saved);
        QFETCH(bool, gone);
        SessionBench bench;
        QVERIFY(bench.OpenPhotoPage("Beach"));
        QVERIFY(bench.ChangeCaption("Changed"));
        // Connected after Beach has loaded, so the first load to end here is the refused
        // navigation to Hills. Starts are left out, as they come before the browser has dropped
        // it.
        int loadsEnded = 0;
        QObject::connect(&bench.session.ShownPage(), &QWebEnginePage::loadingChanged,
                         [&](const QWebEngineLoadingInfo& loading) {
                             if (loading.status() != QWebEngineLoadingInfo::LoadStartedStatus) ++loadsEnded;
                         });
        // Answered as a message box is: the browser has dropped the refused navigation and the
        // page has dealt with that by the time the user has read the question.
        QObject::connect(&bench.session, &EditorSession::askToLeave, [&] {
            // Closing starts no navigation, so there would be no load to wait for.
            if (!close) {
                EventLoop::RunUntil([&] { return loadsEnded > 0; });
                InnerText(bench.session.ShownPage(), "caption");
            }
            // The answer is given while askToLeave is still being emitted, as it is when a slot
            // shows a modal box and returns after the user's choice.
            bench.session.AnswerLeave(answer);
        });

        // The first request is turned down whatever the answer will be. The window may close when
        // closeAllowed comes, and asking again then returns true without a second question.
        if (close) QVERIFY(!bench.session.RequestClose());
        else Follow(bench.session.ShownPage(), "Hills.htm");

        QVERIFY(SessionBench::WaitFor(bench.askToLeave, 1));
        if (gone && close) {
            QVERIFY(SessionBench::WaitFor(bench.closeAllowed, 1));
            QVERIFY(bench.session.RequestClose());
        } else if (gone) {
            // Beach was the first page shown and Hills is the second. The link the user followed
            // is taken up after the answer, without a second click.
            QVERIFY(SessionBench::WaitFor(bench.shown, 2));
            QCOMPARE(bench.shown.back().front().toUrl(), QUrl::fromLocalFile(bench.album.Page("Pages/Hills.htm")));
            QVERIFY(bench.WaitForTwin("Hills"));
        } else {
            // Nothing goes: reading the page takes a round trip to it, by when a navigation or a
            // close would have come.
            QCOMPARE(InnerText(bench.session.ShownPage(), "caption"), Text("Changed"));
            QVERIFY(bench.closeAllowed.isEmpty());
            QCOMPARE(bench.shown.size(), 1);
            QCOMPARE(bench.session.ShownPage().Url(), QUrl::fromLocalFile(bench.album.Page("Pages/Beach.htm")));
        }
        // Save has written the changes and Drop has given them up, so they remain after Stay
        // alone.
        QCOMPARE(bench.session.HasUnsavedChanges(), !gone);
        // Going on after the answer must not ask again, neither for the repeated RequestClose nor
        // for the navigation made anew.
        QCOMPARE(bench.askToLeave.size(), 1);
        QCOMPARE(bench.album.Changed(), saved ? QStringList({"Pages/Beach$H.htm", "Pages/Beach.htm"}) : QStringList());
    }

    void withoutChangesNothingIsAsked()
    {
        SessionBench bench;
        QVERIFY(bench.OpenPhotoPage("Beach"));
        // Sets the caption to the empty text it already had. Going through the setter alone must
        // not mark the page as changed.
        QVERIFY(bench.ChangeCaption(""));

        // With nothing to ask, the first request is granted at once and no closeAllowed is needed.
        QVERIFY(bench.session.RequestClose());
        Follow(bench.session.ShownPage(), "Hills.htm");
        QVERIFY(SessionBench::WaitFor(bench.shown, 2));

        QVERIFY(bench.askToLeave.isEmpty());
    }

    void theTwinsPageGoesNowhereOnItsOwn()
    {
        // Built first, as its constructor makes the album whose twin page is rewritten below,
        // before the session loads it.
        SessionBench bench;
        // The twin goes on to the next photo's at once, not after five seconds.
        const auto twin = bench.album.Page("Pages/Beach$H.htm");
        auto text = TestFiles::Read(twin);
        // Guards the replacement: if the page's refresh were written differently, replace would
        // change nothing and the wait for a refusal would fail with no hint why.
        QVERIFY(text.contains("content=\"5; URL="));
        TestFiles::Write(twin, text.replace("content=\"5; URL=", "content=\"0; URL="));
        int refused = 0;
        // After the session's own handler, which decides.
        QObject::connect(&bench.session.TwinPage(), &BrowserPage::beforeNavigate2,
                         [&](const BeforeNavigation& navigation) {
                             // Handlers run in the order they were connected, and the session's
                             // was connected in its constructor. By now cancel holds its decision.
                             if (navigation.cancel) ++refused;
                         });

        QVERIFY(bench.OpenPhotoPage("Beach"));
        // Waits until the refresh has really been tried. Checking the address straight after
        // loading could pass simply because the page had not yet moved.
        QVERIFY(EventLoop::RunUntil([&] { return refused > 0; }));

        QCOMPARE(bench.session.TwinPage().Url(), QUrl::fromLocalFile(twin));
        QCOMPARE(InnerText(bench.session.TwinPage(), "photoname"), Text("Beach"));
        // The session moves the twin's page itself when a photo page opens. Once that is done the
        // page must not be left free to navigate, or the refresh would take it to the next photo's
        // twin.
        QVERIFY(!bench.session.HiddenNavigationAllowed());
    }
};

}  // namespace pictavelo::test

// Supplies main, which sets up the Qt application and runs the slots. The moc output is included
// below because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(pictavelo::test::EditorSessionTest)
#include "EditorSessionTest.moc"
