// The design preview from the main window: its window, the page in the embedded browser, the
// folder it is written into and removed with, and what it reports.

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <unistd.h>

#include "EventLoop.h"
#include "TestFiles.h"
#include "Text.h"
#include "UiTestCatalogue.h"
#include "WindowHarness.h"
#include "generator/PageStyle.h"
#include "preview/DesignPreview.h"
#include "preview/Preview.h"
#include "preview/PreviewRecord.h"
#include "ui/PositionToolbar.h"

namespace pictavelo::test {

namespace {

// Sets an environment variable, or removes it, for one test and puts it back afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<QString>& value)
        : name_(name),
          before_(qEnvironmentVariableIsSet(name) ? std::optional(qEnvironmentVariable(name)) : std::nullopt)
    {
        Set(value);
    }
    ~ScopedVariable() { Set(before_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<QString>& value)
    {
        if (value) qputenv(name_, value->toLocal8Bit());
        else qunsetenv(name_);
    }

    const char* name_;
    std::optional<QString> before_;
};

// Everything in a folder, the folders among it included, with the files' contents.
QMap<QString, QByteArray> Contents(const QString& folder)
{
    auto contents = TestFiles::FilesUnder(folder);
    for (const auto& entry : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        contents.insert(entry + "/", {});
    return contents;
}

// What the test saw while the preview window was open.
struct Seen {
    QString caption;
    Qt::WindowFlags flags;
    Qt::WindowModality modality = Qt::NonModal;
    Qt::WindowStates state;
    QSize restoredSize;
    qint64 iconKey = 0;
    QString folder;  // of the page shown
    QStringList files;
    QString html;
    bool coversWindow = false;
};

// Looks at the preview window the main window runs, shows it, waits until its page has
// loaded and reads it back through the browser; then closes it.
void LookAtPreview(QDialog& dialog, Seen& seen)
{
    auto* preview = qobject_cast<Preview*>(&dialog);
    if (!preview) return;
    seen.caption = preview->windowTitle();
    seen.flags = preview->windowFlags();
    seen.modality = preview->windowModality();
    seen.state = preview->windowState();
    seen.restoredSize = preview->size();
    seen.iconKey = preview->windowIcon().cacheKey();

    auto& page = preview->Browser().Page();
    QSignalSpy completed(&page, &BrowserPage::navigateComplete2);
    preview->show();
    if (!completed.wait(EventLoop::kPatienceMs)) return;
    if (!completed.front().at(1).toBool()) return;
    const auto shown = QFileInfo(completed.front().at(0).toUrl().toLocalFile());
    seen.folder = shown.path();
    seen.files = QDir(seen.folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    if (shown.fileName() != "preview.htm") seen.files << "shown: " + shown.fileName();
    std::optional<QString> html;
    page.RootOuterHtml([&](const std::optional<QString>& text) { html = text.value_or("(no document)"); });
    if (EventLoop::RunUntil([&] { return html.has_value(); })) seen.html = *html;
    auto& browser = preview->Browser();
    seen.coversWindow =
        EventLoop::RunUntil([&] { return browser.geometry() == preview->rect() && preview->rect().width() > 588; });
    preview->close();
}

QStringList PreviewFiles()
{
    QStringList files;
    for (const auto name : kDesignPreviewFiles) files << QString::fromLatin1(name.data(), qsizetype(name.size()));
    files.sort();
    return files;
}

}  // namespace

class PreviewWindowTest : public QObject {
    Q_OBJECT

private slots:
    void thePreviewShowsThePageOfAFolderOfItsOwn_data()
    {
        QTest::addColumn<bool>("toolbar");  // else the menu item
        QTest::addColumn<bool>("tempSet");  // else TMPDIR, the system's temporary folder, is used
        QTest::newRow("menu, TEMP set") << false << true;
        QTest::newRow("toolbar button, TEMP set") << true << true;
        QTest::newRow("menu, TEMP not set") << false << false;
    }
    void thePreviewShowsThePageOfAFolderOfItsOwn()
    {
        QFETCH(bool, toolbar);
        QFETCH(bool, tempSet);
        QTemporaryDir temp;
        // Files of the page's names that another program keeps there.
        TestFiles::Write(temp.filePath("preview.htm"), "another program's page");
        TestFiles::Write(temp.filePath("home.gif"), "another program's image");
        WindowHarness harness;
        harness.Window().Start();
        const auto before = Contents(temp.path());
        ScopedVariable tempVariable("TEMP", tempSet ? std::optional(temp.path()) : std::nullopt);
        ScopedVariable tmpdir("TMPDIR", temp.path());
        Seen seen;
        harness.dialogRunner.OnRun([&](QDialog& dialog) { LookAtPreview(dialog, seen); });

        if (toolbar) harness.Find<PositionToolbar>("Toolbar1")->At(4)->trigger();
        else harness.Trigger("mnuPreview");

        QVERIFY(!harness.dialogRunner.Ran().empty());
        QCOMPARE(harness.dialogRunner.Ran().back(), "Preview");
        QCOMPARE(seen.caption, "Pictavelo Page Design Preview");
        QVERIFY(seen.flags.testFlag(Qt::Dialog));
        QVERIFY(seen.flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!seen.flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!seen.flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(seen.modality, Qt::ApplicationModal);
        QCOMPARE(seen.state, Qt::WindowMaximized);
        QCOMPARE(seen.restoredSize, QSize(588, 400));
        QCOMPARE(seen.iconKey, harness.Window().windowIcon().cacheKey());
        QVERIFY(seen.coversWindow);

        QCOMPARE(QFileInfo(seen.folder).path(), temp.path());
        QVERIFY2(QFileInfo(seen.folder).fileName().startsWith("pictavelo-preview-"), qPrintable(seen.folder));
        // and the record of them, which proves the folder the preview's after a kill
        auto expected = PreviewFiles();
        expected << QString::fromLatin1(PreviewRecordFile::kName.data(), qsizetype(PreviewRecordFile::kName.size()));
        expected.sort();
        QCOMPARE(seen.files, expected);
        QVERIFY2(seen.html.contains("<p class=\"title\">Album Title</p>"), qPrintable(seen.html));
        // The design as Create Album turns it into page text.
        const auto linkColour = PageStyle::Of(harness.Window().Settings().Design).LinkColour;
        QVERIFY2(seen.html.contains(Q("color: " + linkColour + "}")), qPrintable(seen.html));

        QVERIFY(!QFileInfo::exists(seen.folder));
        QCOMPARE(Contents(temp.path()), before);
        QVERIFY(harness.messages.Shown().empty());
    }

    // Also while the page has the focus.
    void escapeAndCtrlWCloseThePreview_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
    }
    void escapeAndCtrlWCloseThePreview()
    {
        QFETCH(QKeySequence, keys);
        WindowHarness harness;
        harness.Window().Start();
        QString focus;
        bool closed = false;
        harness.dialogRunner.OnRun([&](QDialog& dialog) {
            auto* preview = qobject_cast<Preview*>(&dialog);
            if (!preview) return;
            QSignalSpy completed(&preview->Browser().Page(), &BrowserPage::navigateComplete2);
            preview->show();
            if (!QTest::qWaitForWindowActive(preview, EventLoop::kPatienceMs) ||
                !completed.wait(EventLoop::kPatienceMs))
                return;
            auto* focused = preview->focusWidget();
            if (!focused || !preview->Browser().isAncestorOf(focused)) return;
            focus = "in the page";
            QTest::keySequence(focused, keys);
            closed = EventLoop::RunUntil([&] { return !preview->isVisible(); });
        });

        harness.Trigger("mnuPreview");

        QCOMPARE(focus, "in the page");
        QVERIFY(closed);
    }

    // The window manager's close box and another program's close reach the window as a close
    // event, or as close() from within.
    void aPreviewClosedFromOutsideLeavesTheMainWindowAnswering_data()
    {
        QTest::addColumn<bool>("postedEvent");  // else close()
        QTest::newRow("close()") << false;
        QTest::newRow("a close event") << true;
    }
    void aPreviewClosedFromOutsideLeavesTheMainWindowAnswering()
    {
        QFETCH(bool, postedEvent);
        WindowHarness harness;
        harness.Window().Start();
        QVERIFY(QTest::qWaitForWindowActive(&harness.Window(), EventLoop::kPatienceMs));
        bool ended = false;
        harness.dialogRunner.OnRun([&](QDialog& dialog) {
            auto* preview = qobject_cast<Preview*>(&dialog);
            if (!preview) return;
            // Closed once it shows its page, from nowhere in the window; run as the program runs it.
            connect(&preview->Browser().Page(), &BrowserPage::navigateComplete2, preview, [preview, postedEvent] {
                if (postedEvent) QCoreApplication::postEvent(preview, new QCloseEvent);
                else preview->close();
            });
            preview->exec();
            ended = true;
        });

        harness.Trigger("mnuPreview");

        QVERIFY(ended);
        QVERIFY(EventLoop::RunUntil([&] { return QApplication::activeWindow() == &harness.Window(); }));
        // Keys given to the window as the system gives them reach its menu items.
        QSignalSpy newAlbum(harness.Find<QAction>("mnuFileNew"), &QAction::triggered);
        QTest::keyClick(harness.Window().windowHandle(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(newAlbum.count(), 1);
    }

    void aPreviewThatCannotBeWrittenIsReportedAndLeavesNothing_data()
    {
        QTest::addColumn<QString>("tempEntry");  // TEMP names this entry of the test's folder
        QTest::addColumn<QString>("missingImage");
        QTest::addColumn<QString>("named");  // the path the message names, in the test's folder
        QTest::newRow("TEMP names no folder") << "gone" << QString() << "gone";
        QTest::newRow("TEMP names a file") << "a file" << QString() << "a file";
        QTest::newRow("TEMP names a read-only folder") << "read-only" << QString() << "read-only";
        QTest::newRow("an image missing from the program folder") << QString() << "show.gif"
                                                                  << "program/show.gif";
    }
    void aPreviewThatCannotBeWrittenIsReportedAndLeavesNothing()
    {
        QFETCH(QString, tempEntry);
        QFETCH(QString, missingImage);
        QFETCH(QString, named);
        QTemporaryDir test;
        TestFiles::Write(test.filePath("a file"), "not a folder");
        QVERIFY(QDir(test.path()).mkdir("read-only"));
        QVERIFY(QFile::setPermissions(test.filePath("read-only"), QFile::ReadOwner | QFile::ExeOwner));
        if (tempEntry == "read-only" && ::access(QFile::encodeName(test.filePath(tempEntry)).constData(), W_OK) == 0)
            QSKIP("permission bits do not stop this user (root) from writing");
        QVERIFY(QDir().mkpath(test.filePath("program")));
        for (const auto& name : PreviewFiles()) {
            if (name == "preview.htm" || name == missingImage) continue;
            QVERIFY(QFile::copy(QDir(PICTAVELO_PROGRAM_FOLDER).filePath(name), test.filePath("program/" + name)));
        }
        const auto before = Contents(test.path());
        ScopedVariable temp("TEMP", tempEntry.isEmpty() ? test.path() : test.filePath(tempEntry));
        WindowHarness harness(test.filePath("program").toStdString());

        harness.Trigger("mnuPreview");

        QVERIFY(harness.dialogRunner.Ran().empty());
        QCOMPARE(harness.messages.Shown().size(), std::size_t(1));
        const auto& message = harness.messages.Shown().front();
        QVERIFY(message.icon == MessageIcon::Warning);
        QCOMPARE(Q(message.caption), "Pictavelo");
        QVERIFY2(Q(message.text).startsWith("The preview could not be shown.\r\n"), message.text.c_str());
        QVERIFY2(Q(message.text).contains("\"" + test.filePath(named) + "\""), message.text.c_str());
        QCOMPARE(Contents(test.path()), before);
    }
};

}  // namespace pictavelo::test

PICTAVELO_UI_TEST(PreviewWindowTest)
#include "PreviewWindowTest.moc"
