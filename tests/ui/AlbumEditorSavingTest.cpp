// The album editor's Caption, Title and Save: what they change on the photo page and its
// slide-show twin, what Save writes and where, and what it leaves alone. Every album is made
// in the test by the core's Create Album; every wait ends as soon as what it waits for has
// happened.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <optional>
#include <string>

#include "AlbumBench.h"
#include "EditorBench.h"
#include "EventLoop.h"
#include "GoldenFile.h"
#include "TestFiles.h"
#include "Text.h"
#include "UiTestCatalogue.h"
#include "browser/WebBrowser.h"

namespace pictavelo::test {

namespace {

const Message kCannotSaveMessage{"Sorry, the file can't be saved\r\nto this destination.", "Pictavelo",
                                 MessageIcon::Warning};

// The photo's image tag as a page's text has it.
QString PhotoTag(const QByteArray& page)
{
    return QRegularExpression(R"(<img id="photo"[^>]*>)").match(QString::fromLatin1(page)).captured();
}

// The width the photo is shown at; nothing when the page gave no answer in time.
std::optional<int> PhotoWidth(BrowserPage& page)
{
    return EventLoop::Answer<int>([&](const auto& then) {
        page.runJavaScript("document.getElementById('photo').width",
                           [then](const QVariant& value) { then(value.toInt()); });
    });
}

// The text that stands for the photo where it isn't shown.
std::optional<QString> PhotoAlt(BrowserPage& page)
{
    return EventLoop::Answer<QString>([&](const auto& then) {
        page.runJavaScript("document.getElementById('photo').alt",
                           [then](const QVariant& value) { then(value.toString()); });
    });
}

// Waits until the page shows the photo at another width than the one given.
bool WaitForPhotoWidthOtherThan(BrowserPage& page, std::optional<int> width)
{
    QDeadlineTimer patience(EventLoop::kPatience);
    while (!patience.hasExpired()) {
        const auto now = PhotoWidth(page);
        if (now && now != width) return true;
    }
    return false;
}

// Loads a saved page into a browser of its own, as it is opened again later.
bool LoadInto(WebBrowser& reader, const QString& page)
{
    QSignalSpy loaded(&reader.Page(), &BrowserPage::navigateComplete2);
    reader.Page().Navigate(std::filesystem::path(page.toStdString()));
    return EventLoop::RunUntil([&] { return !loaded.isEmpty(); });
}

}  // namespace

class AlbumEditorSavingTest : public QObject {
    Q_OBJECT

private slots:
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

    void aSavedCaptionAndTitleReachBothPagesButNotTheSections_data()
    {
        // Text as typed.
        QTest::addColumn<QString>("caption");
        QTest::newRow("markup, quotes, a line break, letters beyond ASCII")
            << "Caf\u00e9 <b>& \"cr\u00e8me\"</b> at 5 < 6\nsecond line \u6771";
        // Each is two UTF-16 units in the browser and one number in the page: the lowest, a
        // high one, and one at either end of the text.
        QTest::newRow("characters beyond the first 65536")
            << "\U0001F600 at the beach \U0001F3D6\nfrom \U00010000 to \U0010FFFD \U0001F600";
        // The last character of the first 65536, which is no character at all, still one number.
        QTest::newRow("the noncharacter U+FFFF") << "before \uFFFF after \uFFFF";
    }
    void aSavedCaptionAndTitleReachBothPagesButNotTheSections()
    {
        QFETCH(QString, caption);
        AlbumBench album;
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page("Pages/Beach.htm")));
        QVERIFY(bench.WaitForTwin(album.Page("Pages/Beach$H.htm")));
        const QString title = "Beach at dusk, \u00e9t\u00e9";

        QVERIFY(bench.SetCaption(caption));
        QCOMPARE(Q(bench.harness.dialogs.LastRequest().text), "");
        bench.harness.dialogs.AnswerInput(title.toStdString());
        bench.Press("btnTitle");
        // The title goes into the page as the input box returns; the page answers in order.
        QVERIFY(EventLoop::RunUntil([&] { return bench.harness.dialogs.Requests().size() == 3; }));
        const auto request = bench.harness.dialogs.LastRequest();
        QCOMPARE(Q(request.prompt), "Photograph Title");
        QCOMPARE(Q(request.properties.DialogTitle), "Pictavelo");
        QCOMPARE(Q(request.text), "Beach");
        QCOMPARE(InnerText(bench.Shown(), "photoname"), Text(title));
        QVERIFY(bench.editor->HasUnsavedChanges());

        QCOMPARE(bench.Save(), std::optional(true));

        QVERIFY(!bench.editor->HasUnsavedChanges());
        QVERIFY(bench.harness.messages.Shown().empty());
        QCOMPARE(InnerText(bench.Hidden(), "photoname"), Text(title));
        QCOMPARE(album.Changed(), QStringList({"Pages/Beach$H.htm", "Pages/Beach.htm"}));
        QCOMPARE(TestFiles::FilesUnder(album.Photos()), album.photoTree);
        WebBrowser reader;
        for (const auto& page : {album.Page("Pages/Beach.htm"), album.Page("Pages/Beach$H.htm")}) {
            const auto text = TestFiles::Read(page);
            QVERIFY2(text.endsWith("</html>\r\n") && !text.endsWith("\r\n\r\n"), text.right(20).constData());
            QVERIFY2(std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; }), page.toUtf8());
            QVERIFY(LoadInto(reader, page));
            QCOMPARE(InnerText(reader.Page(), "caption"), Text(caption));
            QCOMPARE(InnerText(reader.Page(), "photoname"), Text(title));
            QCOMPARE(PhotoAlt(reader.Page()), std::optional(title));
        }
        // The slide show still runs from the saved twin.
        QVERIFY(TestFiles::Read(album.Page("Pages/Beach$H.htm")).contains("slideshowpage"));
    }

    void theSavedPagesAreByteForByteTheirGoldenFiles_data()
    {
        // The editor's view fits the photo to itself; the saved pages must not keep that.
        QTest::addColumn<QSize>("window");
        QTest::newRow("maximised") << QSize();
        QTest::newRow("resized") << QSize(460, 380);
    }
    void theSavedPagesAreByteForByteTheirGoldenFiles()
    {
        QFETCH(QSize, window);
        AlbumBench album;
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page("Pages/Beach.htm")));
        QVERIFY(bench.WaitForTwin(album.Page("Pages/Beach$H.htm")));
        if (window.isValid()) {
            const auto fitted = PhotoWidth(bench.Shown());
            bench.editor->showNormal();
            bench.editor->resize(window);
            QVERIFY(WaitForPhotoWidthOtherThan(bench.Shown(), fitted));
        }
        // Blanks that the page collapses where it shows the text, markup, line breaks and
        // characters beyond ASCII and beyond the first 65536. The twin takes the caption as the
        // photo page shows it and the title as it was typed.
        bench.harness.dialogs.AnswerCaption(
            "  Caf\u00e9 <b>&  \"cr\u00e8me\"</b>\n\nsecond   line \U0001F600 \uFFFF  ");
        bench.Press("btnCaption");
        bench.harness.dialogs.AnswerInput(" Beach  at dusk & <\u00e9t\u00e9>  ");
        bench.Press("btnTitle");
        QVERIFY(EventLoop::RunUntil([&] { return bench.harness.dialogs.Requests().size() == 3; }));

        QCOMPARE(bench.Save(), std::optional(true));

        for (const auto& page : {QString("Beach.htm"), QString("Beach$H.htm")}) {
            const auto difference =
                GoldenFile::Difference(TestFiles::Read(album.Page("Pages/" + page)), "edited-photo-page/" + page);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }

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
        QVERIFY(EventLoop::RunUntil([&] { return bench.harness.dialogs.Requests().size() == 2; }));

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
        QVERIFY(EventLoop::RunUntil([&] { return bench.harness.dialogs.Requests().size() == 3; }));

        // The second opening starts with the first's caption, not yet saved.
        QCOMPARE(Q(bench.harness.dialogs.LastRequest().text), "First");
        QCOMPARE(InnerText(bench.Shown(), "caption"), Text("First"));
    }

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
        QFile::setPermissions(album.Page(readOnly), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page("Pages/Beach.htm")));
        QVERIFY(bench.WaitForTwin(album.Page("Pages/Beach$H.htm")));
        QVERIFY(bench.SetCaption("Not for this page"));

        QCOMPARE(bench.Save(), std::optional(false));

        QCOMPARE(bench.harness.messages.Shown().size(), std::size_t(1));
        QCOMPARE(bench.harness.messages.Shown().front(), kCannotSaveMessage);
        QCOMPARE(album.Changed(), changed);
        QCOMPARE(InnerText(bench.Shown(), "caption"), Text("Not for this page"));
    }

    void aPageChangedOnDiskIsSavedOverOnlyWhenTheUserSaysSo_data()
    {
        QTest::addColumn<QString>("changed");  // by another program after the editor opened the page
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("photo page, kept") << "Pages/Beach.htm" << false;
        QTest::newRow("photo page, saved over") << "Pages/Beach.htm" << true;
        QTest::newRow("twin, kept") << "Pages/Beach$H.htm" << false;
        QTest::newRow("twin, saved over") << "Pages/Beach$H.htm" << true;
    }
    void aPageChangedOnDiskIsSavedOverOnlyWhenTheUserSaysSo()
    {
        QFETCH(QString, changed);
        QFETCH(bool, overwrite);
        AlbumBench album;
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page("Pages/Beach.htm")));
        QVERIFY(bench.WaitForTwin(album.Page("Pages/Beach$H.htm")));
        QVERIFY(bench.SetCaption("Mine"));
        const QByteArray theirs = "<html><body>Written by another program</body></html>\r\n";
        if (!changed.isEmpty()) TestFiles::Write(album.Page(changed), theirs);
        bench.harness.messages.Answer(overwrite);

        const auto saved = bench.Save();

        QVERIFY(bench.harness.messages.Shown().empty());
        if (changed.isEmpty()) {
            QCOMPARE(saved, std::optional(true));
            QVERIFY(bench.harness.messages.Questions().empty());
            return;
        }
        QCOMPARE(bench.harness.messages.Questions().size(), std::size_t(1));
        const auto question = bench.harness.messages.Questions().front();
        QVERIFY2(Q(question.text).contains("\r\n" + album.Page(changed) + "\r\n"), question.text.c_str());
        QCOMPARE(question.icon, MessageIcon::Warning);
        QCOMPARE(saved, std::optional(overwrite));
        if (!overwrite) {
            QCOMPARE(TestFiles::Read(album.Page(changed)), theirs);
            QCOMPARE(album.Changed(), QStringList({changed}));
            QVERIFY(bench.editor->HasUnsavedChanges());
            return;
        }
        QVERIFY(TestFiles::Read(album.Page(changed)).contains("Mine"));
        // What was saved is the editor's own: saving again asks nothing.
        QVERIFY(bench.SetCaption("Mine again"));
        QCOMPARE(bench.Save(), std::optional(true));
        QCOMPARE(bench.harness.messages.Questions().size(), std::size_t(1));
    }

    void aRequestMadeWhileThePageLoadsWaitsForIt_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Caption") << "btnCaption";
        QTest::newRow("Title") << "btnTitle";
        QTest::newRow("Save") << "btnSave";
    }
    void aRequestMadeWhileThePageLoadsWaitsForIt()
    {
        QFETCH(QString, button);
        AlbumBench album;
        EditorBench bench;
        bench.harness.dialogs.AnswerFile(album.Page("Pages/Beach.htm").toStdString());
        bench.harness.dialogs.AnswerCaption(std::nullopt);
        bench.harness.dialogs.AnswerInput(std::nullopt);
        bench.harness.Trigger("mnuFileOpen");
        bench.editor = bench.harness.Window().findChild<Edit*>();
        QVERIFY(bench.editor);
        QSignalSpy saved(bench.editor.data(), &Edit::saveFinished);

        // At once: the page has not even started to load.
        bench.Press(qPrintable(button));

        // A refusal ("only on a photo page") would come as a message.
        QVERIFY(EventLoop::RunUntil([&] {
            return bench.harness.dialogs.Requests().size() == 2 || !saved.isEmpty() ||
                   !bench.harness.messages.Shown().empty();
        }));
        QCOMPARE(bench.harness.messages.ShownTexts(), std::vector<std::string>());
        if (button == "btnSave") QCOMPARE(saved.front().front().toBool(), true);
    }

    void aCaptionOfFiveMegabytesIsSavedAndTheEditorAnswersAfterwards()
    {
        AlbumBench album;
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page("Pages/Beach.htm")));
        QVERIFY(bench.WaitForTwin(album.Page("Pages/Beach$H.htm")));
        const QString line = "Caf\u00e9 on the beach at dusk,\n";
        const auto caption = line.repeated(5'000'000 / line.toUtf8().size() + 1) + "the end";
        QVERIFY(bench.SetCaption(caption));

        QCOMPARE(bench.Save(), std::optional(true));

        for (const auto& page : {QString("Pages/Beach.htm"), QString("Pages/Beach$H.htm")}) {
            const auto text = TestFiles::Read(album.Page(page));
            QVERIFY(text.size() > 5'000'000);
            QVERIFY(text.contains("Caf&#233; on the beach at dusk,<br>the end</span>"));
        }
        // The toolbar and the close box still answer.
        bench.harness.dialogs.AnswerCaption(std::nullopt);
        bench.Press("btnCaption");
        QVERIFY(EventLoop::RunUntil([&] { return bench.harness.dialogs.Requests().size() == 3; }));
        QCOMPARE(Q(bench.harness.dialogs.LastRequest().text), caption);
        bench.editor->close();
        QVERIFY(bench.WaitUntilClosed());
        QVERIFY(bench.harness.messages.Shown().empty());
    }

    void theSavedPageKeepsThePhotoAsTheFileHadIt()
    {
        AlbumBench album;
        // A browser fits the photo to the screen it is shown on.
        WebBrowser reader;
        QVERIFY(LoadInto(reader, album.Page("Pages/Beach.htm")));
        const auto fittedToScreen = PhotoWidth(reader.Page());
        QVERIFY(fittedToScreen && *fittedToScreen > 0 && *fittedToScreen < 2400);
        EditorBench bench;
        QVERIFY(bench.OpenForEdit(album.Page("Pages/Beach.htm")));
        QVERIFY(bench.WaitForTwin(album.Page("Pages/Beach$H.htm")));
        // The editor's view has fitted the photo to itself: its load event has run once the
        // page has been taken in.
        const auto fittedToView = PhotoWidth(bench.Shown());
        QVERIFY(fittedToView && *fittedToView > 0 && *fittedToView < 2400);
        QVERIFY(bench.SetCaption("Fitted"));

        QCOMPARE(bench.Save(), std::optional(true));

        for (const auto& page : {QString("Pages/Beach.htm"), QString("Pages/Beach$H.htm")}) {
            const auto tag = PhotoTag(TestFiles::Read(album.Page(page)));
            QCOMPARE(tag, PhotoTag(album.asMade.value(page)));
            QVERIFY(!tag.isEmpty());
        }
        // Opened again, the page fits the photo to the screen it is shown on, from the photo's size.
        QVERIFY(LoadInto(reader, album.Page("Pages/Beach.htm")));
        QCOMPARE(PhotoWidth(reader.Page()), fittedToScreen);
    }
};

}  // namespace pictavelo::test

PICTAVELO_UI_TEST(AlbumEditorSavingTest)
#include "AlbumEditorSavingTest.moc"
