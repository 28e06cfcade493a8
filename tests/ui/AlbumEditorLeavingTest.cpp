// What the album editor asks before changes to a photo page would be lost: on its Close
// button, its close box and a followed link. Every album is made in the test by the core's
// Create Album; every wait ends as soon as what it waits for has happened.

#include <QSignalSpy>
#include <QTest>
#include <QWebEngineLoadingInfo>

#include "AlbumBench.h"
#include "EditorBench.h"
#include "EventLoop.h"
#include "UiTestCatalogue.h"

namespace pictavelo::test {

namespace {

const Message kSaveChangesQuestion{"Save the changes to this photo page?", "Pictavelo", MessageIcon::Information};

}  // namespace

class AlbumEditorLeavingTest : public QObject {
    Q_OBJECT

private slots:
    void changesAreSavedDroppedOrKeptBeforeThePageGoes_data()
    {
        QTest::addColumn<QString>("way");  // how the page goes
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("gone");  // the editor closed, or the link's page shown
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
        int navigations = 0;
        int loadsEnded = 0;
        QObject::connect(&bench.Shown(), &BrowserPage::beforeNavigate2, [&](BeforeNavigation&) { ++navigations; });
        QObject::connect(&bench.Shown(), &QWebEnginePage::loadingChanged, [&](const QWebEngineLoadingInfo& loading) {
            if (loading.status() != QWebEngineLoadingInfo::LoadStartedStatus) ++loadsEnded;
        });
        // A message box stays up while the user reads it, by when the browser has dropped the
        // link's navigation, which the editor refused, and the page has dealt with that too; the
        // editor sends the page there anew only after the answer. The scripted answer waits for
        // the navigation's end and then for a round trip to the page.
        if (way == "link")
            bench.harness.messages.WhileAsking([&] {
                EventLoop::RunUntil([&] { return loadsEnded > 0; });
                InnerText(bench.Shown(), "caption");
            });
        QSignalSpy closed(bench.editor.data(), &Edit::closed);

        if (way == "Close button") bench.Press("btnClose");
        else if (way == "close box") bench.editor->close();
        else bench.Follow("Hills.htm");

        QVERIFY(EventLoop::RunUntil([&] { return bench.harness.messages.Questions().size() == 1; }));
        QCOMPARE(bench.harness.messages.Questions().front(), kSaveChangesQuestion);
        const auto hills = QUrl::fromLocalFile(album.Page("Pages/Hills.htm"));
        if (gone && way == "link") {
            QVERIFY(bench.WaitForPage(2));
            QCOMPARE(bench.Shown().Url(), hills);
            QVERIFY(bench.WaitForTwin(album.Page("Pages/Hills$H.htm")));
        } else if (gone) {
            QVERIFY(bench.WaitUntilClosed());
        } else {
            // Nothing goes: the editor stays on the changed page. Reading the page takes a round
            // trip to it, by when a close would have come; going elsewhere would have asked first.
            QCOMPARE(InnerText(bench.Shown(), "caption"), Text("Changed"));
            QVERIFY(bench.editor);
            QVERIFY(closed.isEmpty());
            QCOMPARE(navigations, way == "link" ? 1 : 0);
            QCOMPARE(bench.Shown().Url(), QUrl::fromLocalFile(album.Page("Pages/Beach.htm")));
            QVERIFY(bench.editor->HasUnsavedChanges());
        }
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

        if (way == "link") {
            bench.Follow("Hills.htm");
            QVERIFY(bench.WaitForPage(2));
        } else {
            bench.Press("btnClose");
            QVERIFY(bench.WaitUntilClosed());
        }

        QVERIFY(bench.harness.messages.Questions().empty());
    }
};

}  // namespace pictavelo::test

PICTAVELO_UI_TEST(AlbumEditorLeavingTest)
#include "AlbumEditorLeavingTest.moc"
