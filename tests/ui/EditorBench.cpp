#include "EditorBench.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>

#include "EventLoop.h"
#include "browser/WebBrowser.h"

namespace pictavelo {

bool operator==(const Message& a, const Message& b)
{
    return a.text == b.text && a.caption == b.caption && a.icon == b.icon;
}

}  // namespace pictavelo

namespace pictavelo::test {

Text InnerText(BrowserPage& page, const QString& element)
{
    return EventLoop::Answer<Text>([&](const auto& then) { page.InnerText(element, then); }).value_or(Text());
}

bool EditorBench::OpenForEdit(const QString& page)
{
    harness.dialogs.AnswerFile(page.toStdString());
    harness.Trigger("mnuFileOpen");
    editor = harness.Window().findChild<Edit*>();
    return editor && WaitForPage(1);
}

bool EditorBench::WaitForPage(int count)
{
    if (!shown_) shown_ = std::make_unique<QSignalSpy>(editor.data(), &Edit::pageShown);
    return EventLoop::RunUntil([&] { return shown_->size() >= count || !editor; }) && editor;
}

bool EditorBench::WaitForTwin(const QString& twin)
{
    const auto location = QUrl::fromLocalFile(twin);
    QSignalSpy completed(&Hidden(), &BrowserPage::navigateComplete2);
    if (!EventLoop::RunUntil([&] { return Hidden().Url() == location; })) return false;
    // The twin is there once its document can be read; a load that ends meanwhile is
    // looked at again, or the next one is waited for.
    qsizetype looked = 0;
    while (!InnerText(Hidden(), "photoname")) {
        if (!EventLoop::RunUntil([&] { return completed.size() > looked; })) return false;
        looked = completed.size();
    }
    return true;
}

bool EditorBench::WaitUntilClosed()
{
    return EventLoop::RunUntil([&] { return !editor; });
}

BrowserPage& EditorBench::Shown() { return editor->findChild<WebBrowser*>("WebBrowser1")->Page(); }

BrowserPage& EditorBench::Hidden() { return editor->findChild<WebBrowser*>("WebBrowser2")->Page(); }

QAction* EditorBench::Button(const char* name) { return editor->findChild<QAction*>(name); }

void EditorBench::Press(const char* name) { Button(name)->trigger(); }

std::optional<bool> EditorBench::Save()
{
    QSignalSpy finished(editor.data(), &Edit::saveFinished);
    Press("btnSave");
    if (!EventLoop::RunUntil([&] { return !finished.isEmpty(); })) return std::nullopt;
    return finished.front().front().toBool();
}

bool EditorBench::SetCaption(const QString& caption)
{
    const auto asked = harness.dialogs.Requests().size();
    harness.dialogs.AnswerCaption(caption.toStdString());
    Press("btnCaption");
    // The editor puts the answer into the page as it comes back from the caption window;
    // the page answers what is read later in the order it was asked.
    return EventLoop::RunUntil([&] { return harness.dialogs.Requests().size() > asked; }) &&
           InnerText(Shown(), "caption") == Text(caption);
}

void EditorBench::Follow(const QString& href)
{
    const auto literal = QJsonDocument(QJsonArray{href}).toJson(QJsonDocument::Compact);
    Shown().runJavaScript(
        QString("Array.from(document.links).find((link) => link.getAttribute('href') === %1[0]).click()")
            .arg(QString::fromUtf8(literal)));
}

}  // namespace pictavelo::test
