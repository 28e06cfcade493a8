// The embedded browser's navigation events and document access, on small pages of the test's
// own. Every wait ends as soon as what it waits for has happened.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineLoadingInfo>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "EventLoop.h"
#include "browser/WebBrowser.h"

namespace pictavelo {

namespace {

namespace EventLoop = test::EventLoop;

using Text = std::optional<QString>;

// The tests click the link by its id and tell by the marker which page is shown; the caption and
// the pagetype serve the tests that look up elements.
constexpr char kStartPage[] =
    "<html><head><meta name=\"pagetype\" content=\"photopage\"><title>Start</title></head>\r\n"
    "<body><p id=\"caption\">Old caption</p><p id=\"marker\">Start</p>"
    "<a id=\"link\" href=\"target.htm\">Next</a></body></html>\r\n";
// With a delay of 0 the page moves on by itself as soon as it has loaded, so the test need not sit
// out a pause.
constexpr char kRefreshPage[] =
    "<html><head><meta http-equiv=\"refresh\" content=\"0; url=target.htm\"></head>\r\n"
    "<body><p id=\"marker\">Refresh</p></body></html>\r\n";
// Sizes its images on load, as the photo page fits its photo to the screen.
constexpr char kSizingPage[] =
    "<html><head><script>window.addEventListener('load', function () {\r\n"
    "  for (const image of document.images) image.width = 7;\r\n"
    "  document.getElementById('marker').innerText = 'Sized';\r\n"
    "});</script></head>\r\n"
    "<body><p id=\"marker\">Loading</p><img id=\"free\" src=\"none.jpg\"><img id=\"given\" src=\"none.jpg\" "
    "width=\"40\">"
    "</body></html>\r\n";
constexpr char kTargetPage[] =
    "<html><head><title>Target</title></head><body><p id=\"marker\">Target</p></body></html>\r\n";

// One navigateComplete2 event. The comparison lets a test compare whole lists, so a missing, extra
// or misplaced event fails it.
struct Completed {
    QUrl location;
    bool loaded;
    bool operator==(const Completed&) const = default;
};

// A browser over a folder of the three pages (in a folder whose name holds a blank, as a
// user's folders may), recording both events; cancelled is the target it refuses.
class BrowserBench {
public:
    // Writes the pages and connects the handlers before a test can navigate, so no event goes
    // unrecorded. The handlers hold this, so a bench must stay where it was built.
    BrowserBench()
    {
        QDir(temp.path()).mkdir("album folder");
        for (const auto& [name, text] : {std::pair{"start.htm", kStartPage}, std::pair{"refresh.htm", kRefreshPage},
                                         std::pair{"sizing.htm", kSizingPage}, std::pair{"target.htm", kTargetPage}}) {
            QFile file(Path(name));
            // Ends the whole run, since without its pages a test would fail later for a reason
            // that is hard to trace.
            if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0) qFatal("Cannot write %s", name);
        }
        QObject::connect(&Page(), &BrowserPage::beforeNavigate2, [this](BeforeNavigation& navigation) {
            // Recorded before the decision, so a refused target is listed as well. While cancelled
            // is unset it is an empty address, which equals none of the pages, and everything is
            // let through.
            before.push_back(navigation.target);
            navigation.cancel = navigation.target == cancelled;
        });
        QObject::connect(&Page(), &BrowserPage::navigateComplete2, [this](const QUrl& location, bool loaded) {
            completed.push_back({location, loaded});
        });
        QObject::connect(&Page(), &QWebEnginePage::loadingChanged, [this](const QWebEngineLoadingInfo& loading) {
            // Keeps loads that succeeded, failed or were stopped. A refused navigation raises no
            // navigateComplete2, so this list is how a test learns that it is over.
            if (loading.status() != QWebEngineLoadingInfo::LoadStartedStatus) ended.push_back(loading.url());
        });
    }

    BrowserPage& Page() { return browser.Page(); }
    QString Path(const QString& name) const { return QDir(temp.path()).filePath("album folder/" + name); }
    QUrl Location(const QString& name) const { return QUrl::fromLocalFile(Path(name)); }
    void Navigate(const QString& name) { Page().Navigate(std::filesystem::path(Path(name).toStdString())); }
    // Returns as soon as at least count events are there, also when they came before the call. A
    // test that needs an exact number must compare completed itself afterwards.
    bool WaitForCompleted(std::size_t count)
    {
        return EventLoop::RunUntil([&] { return completed.size() >= count; });
    }

    // Members are destroyed in reverse order, so the folder, declared before the browser, is
    // removed only after the browser showing its pages is gone.
    QTemporaryDir temp;
    WebBrowser browser;
    QUrl cancelled;
    std::vector<QUrl> before;
    std::vector<QUrl> ended;  // every load that ended, also those stopped before they completed
    std::vector<Completed> completed;
};

}  // namespace

class BrowserPageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the function ending in _data first and then runs the test of the same name
    // once for each row.
    void navigateRaisesBeforeNavigationBeforeItReturns_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("let through") << false;
        QTest::newRow("cancelled") << true;
    }
    void navigateRaisesBeforeNavigationBeforeItReturns()
    {
        QFETCH(bool, cancel);
        BrowserBench bench;
        if (cancel) bench.cancelled = bench.Location("start.htm");

        bench.Navigate("start.htm");

        // There is no wait between Navigate and this check, so the target can be in the list only
        // if the event was raised before Navigate returned.
        QCOMPARE(bench.before, std::vector{bench.Location("start.htm")});
        if (!cancel) {
            QVERIFY(bench.WaitForCompleted(1));
            const std::vector<Completed> expected{{bench.Location("start.htm"), true}};
            QCOMPARE(bench.completed, expected);
            return;
        }
        // Nothing was asked of the browser.
        QCOMPARE(bench.Page().requestedUrl(), QUrl());
    }

    void navigationsThePageStartsRaiseBeforeNavigation_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("shown");  // the marker of the page shown at the end
        QTest::newRow("followed link") << "start.htm" << false << "Target";
        QTest::newRow("followed link, cancelled") << "start.htm" << true << "Start";
        QTest::newRow("timed refresh") << "refresh.htm" << false << "Target";
        QTest::newRow("timed refresh, cancelled") << "refresh.htm" << true << "Refresh";
    }
    void navigationsThePageStartsRaiseBeforeNavigation()
    {
        QFETCH(QString, page);
        QFETCH(bool, cancel);
        QFETCH(QString, shown);
        BrowserBench bench;
        // Only the target is refused, so the first page loads in every row.
        if (cancel) bench.cancelled = bench.Location("target.htm");
        bench.Navigate(page);
        QVERIFY(bench.WaitForCompleted(1));

        // The refresh page needs no push; it leaves by itself.
        if (page == "start.htm") bench.Page().runJavaScript("document.getElementById('link').click()");

        // The first entry is the page the test opened, the second the navigation that this page
        // started.
        QVERIFY(EventLoop::RunUntil([&] { return bench.before.size() == 2; }));
        QCOMPARE(bench.before.back(), bench.Location("target.htm"));
        // A cancelled load ends as well, stopped.
        QVERIFY(EventLoop::RunUntil([&] { return bench.ended.size() == 2; }));
        // Asked only after the second load has ended: earlier, a row that lets the target through
        // could still read the first page's marker.
        QCOMPARE(EventLoop::Answer<Text>([&](const auto& then) { bench.Page().InnerText("marker", then); }),
                 Text(shown));
        QCOMPARE(bench.Page().Url(), bench.Location(cancel ? page : "target.htm"));
        // A refused target adds no completed event, so the count stays at 1; a target let through
        // makes it 2.
        QCOMPARE(bench.completed.size(), std::size_t(cancel ? 1 : 2));
    }

    void theHeadCanBeReadWhenTheNavigationCompletes()
    {
        BrowserBench bench;
        Text pageType;
        QObject::connect(&bench.Page(), &BrowserPage::navigateComplete2, [&](const QUrl&, bool) {
            // The question is put inside the handler, which shows that the document is readable at
            // that very moment and not just some time later.
            bench.Page().Content("pagetype", [&](Text content) { pageType = std::move(content); });
        });

        bench.Navigate("start.htm");

        // The answer arrives after the handler has returned, so the wait is for the answer, not
        // for the event. An element that is not found gives an empty Text, which would never end
        // this wait with success.
        QVERIFY(EventLoop::RunUntil([&] { return pageType.has_value(); }));
        QCOMPARE(pageType, Text("photopage"));
        const std::vector<Completed> expected{{bench.Location("start.htm"), true}};
        QCOMPARE(bench.completed, expected);
        // The location is a file: URL, the blank of the folder's name written as %20.
        QVERIFY(bench.Page().Url().toString(QUrl::FullyEncoded).endsWith("/album%20folder/start.htm"));
        QCOMPARE(bench.Page().Url().toLocalFile(), bench.Path("start.htm"));
    }

    void aMissingFileCompletesWithoutADocument()
    {
        BrowserBench bench;
        bench.Navigate("missing.htm");
        QVERIFY(bench.WaitForCompleted(1));
        // A failed load still raises the event, with the address that was asked for and loaded
        // false.
        const Completed failed{bench.Location("missing.htm"), false};
        QCOMPARE(bench.completed.front(), failed);
    }

    void elementsAreFoundByIdOrNameWhateverTheLetterCase_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("content");  // else the inner text
        // An empty Text stands for no such element, while Text("") stands for an element that is
        // there but has no content.
        QTest::addColumn<Text>("expected");
        QTest::newRow("id, other letter case") << "Caption" << false << Text("Old caption");
        QTest::newRow("id, as written") << "caption" << false << Text("Old caption");
        QTest::newRow("name, other letter case") << "PageType" << true << Text("photopage");
        QTest::newRow("an element without content") << "CAPTION" << true << Text("");
        QTest::newRow("no such element") << "photoname" << false << Text();
        // Holds both kinds of quote, so it would end a string written with either one; it must be
        // looked up as a plain name and match nothing.
        QTest::newRow("a name that would end a script's text") << "x'); (\"" << false << Text();
    }
    void elementsAreFoundByIdOrNameWhateverTheLetterCase()
    {
        QFETCH(QString, element);
        QFETCH(bool, content);
        QFETCH(Text, expected);
        BrowserBench bench;
        bench.Navigate("start.htm");
        QVERIFY(bench.WaitForCompleted(1));

        const auto answer = EventLoop::Answer<Text>([&](const auto& then) {
            if (content) bench.Page().Content(element, then);
            else bench.Page().InnerText(element, then);
        });

        // Two optionals are nested here: the outer one tells whether an answer came at all, the
        // inner one whether the element exists. A missing element therefore passes this line and
        // is compared on the next.
        QVERIFY(answer);
        QCOMPARE(*answer, expected);
    }

    void aTextSetIsInTheDocumentsHtml()
    {
        BrowserBench bench;
        bench.Navigate("start.htm");
        QVERIFY(bench.WaitForCompleted(1));
        // Quotes, tags and an ampersand show whether the text is set as text or taken for markup.
        const QString text = "Sunset at \"Lake's\" end <b>& more</b>";

        std::optional<bool> found;
        // Set under another letter case than the file's and read back below as written there, so
        // both calls must find the same element.
        bench.Page().SetInnerText("CAPTION", text, [&](bool wasFound) { found = wasFound; });
        QVERIFY(EventLoop::RunUntil([&] { return found.has_value(); }));
        QCOMPARE(found, std::optional(true));

        QCOMPARE(EventLoop::Answer<Text>([&](const auto& then) { bench.Page().InnerText("caption", then); }),
                 Text(text));
        const auto html = EventLoop::Answer<Text>([&](const auto& then) { bench.Page().RootOuterHtml(then); });
        QVERIFY(html && *html);
        QVERIFY2(html->value().startsWith("<html>") && html->value().endsWith("</html>"), qPrintable(html->value()));
        // In the HTML the tag and the ampersand are escaped, so <b>& reads &lt;b&gt;&amp;, while
        // quotes in running text stay as they are. The marker's tag right behind shows that the
        // next element was left alone.
        QVERIFY2(html->value().contains(
                     "<p id=\"caption\">Sunset at \"Lake's\" end &lt;b&gt;&amp; more&lt;/b&gt;</p><p id=\"marker\">"),
                 qPrintable(html->value()));

        // Cleared so that the next wait ends with the second answer and not at once with the
        // first.
        found.reset();
        bench.Page().SetInnerText("photoname", text, [&](bool wasFound) { found = wasFound; });
        QVERIFY(EventLoop::RunUntil([&] { return found.has_value(); }));
        QCOMPARE(found, std::optional(false));
    }

    void theRootKeepsTheImageSizesTheFileGave()
    {
        BrowserBench bench;
        bench.Navigate("sizing.htm");
        QVERIFY(bench.WaitForCompleted(1));
        // The page's load event has run by the time its navigation completes.
        QCOMPARE(EventLoop::Answer<Text>([&](const auto& then) { bench.Page().InnerText("marker", then); }),
                 Text("Sized"));

        const auto html = EventLoop::Answer<Text>([&](const auto& then) { bench.Page().RootOuterHtml(then); });

        QVERIFY(html && *html);
        // The script set both widths to 7. The HTML must show the file's state instead: no width
        // for the first image and 40 for the second.
        QVERIFY2(html->value().contains(R"(<img id="free" src="none.jpg"><img id="given" src="none.jpg" width="40">)"),
                 qPrintable(html->value()));
        // The document shown keeps the sizes its script gave.
        QVERIFY2(html->value().contains("Sized"), qPrintable(html->value()));
    }

    void aContinuationDoesNotOutliveItsPage()
    {
        // Held by a pointer so that the test can destroy the browser while a question to its page
        // is still open.
        auto bench = std::make_unique<BrowserBench>();
        bench->Navigate("start.htm");
        QVERIFY(bench->WaitForCompleted(1));
        bool called = false;
        // The test runs no event loop between this question and the reset, so the page goes before
        // an answer can be delivered.
        bench->Page().InnerText("caption", [&](const Text&) { called = true; });

        bench.reset();

        QVERIFY(!called);
    }
};

}  // namespace pictavelo

// Makes the main function that runs the private slots as tests. The moc output is included after
// it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(pictavelo::BrowserPageTest)
#include "BrowserPageTest.moc"
