/*
 * Drives the album editor for the UI tests: it opens a page through the main window's menu,
 * triggers the editor's actions and runs the event loop until the result is there. OpenForEdit has
 * to come first, because the other methods work through the editor pointer it sets. That pointer
 * turns null when the editor is destroyed, and the waits for pages and for closing watch it for
 * that.
 */
#include "EditorBench.h"

#include <QAction>

#include "EventLoop.h"
#include "browser/WebBrowser.h"

namespace pictavelo {

bool operator==(const Message& a, const Message& b)
{
    return a.text == b.text && a.caption == b.caption && a.icon == b.icon;
}

}  // namespace pictavelo

namespace pictavelo::test {

bool EditorBench::OpenForEdit(const QString& page)
{
    harness.dialogs.AnswerFile(page.toStdString());
    harness.Trigger("mnuFileOpen");
    editor = harness.Window().findChild<Edit*>();
    return editor && WaitForPage(1);
}

bool EditorBench::WaitForPage(int count)
{
    // The spy is made at the first wait and kept, so count is the running total since then, not a
    // number of further pages.
    if (!shown_) shown_ = std::make_unique<QSignalSpy>(editor.data(), &Edit::pageShown);
    return EventLoop::RunUntil([&] { return shown_->size() >= count || !editor; }) && editor;
}

bool EditorBench::WaitForTwin(const QString& twin)
{
    return WaitForDocument(Hidden(), QUrl::fromLocalFile(twin), "photoname");
}

bool EditorBench::WaitUntilClosed()
{
    return EventLoop::RunUntil([&] { return !editor; });
}

BrowserPage& EditorBench::Shown() { return editor->findChild<WebBrowser*>("WebBrowser1")->Page(); }

EditorSession& EditorBench::Session() { return *editor->findChild<EditorSession*>(); }

BrowserPage& EditorBench::Hidden() { return Session().TwinPage(); }

QAction* EditorBench::Button(const char* name) { return editor->findChild<QAction*>(name); }

void EditorBench::Press(const char* name) { Button(name)->trigger(); }

std::optional<bool> EditorBench::Save()
{
    // Attached before the press, so that a save that ends within the trigger is still counted.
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

void EditorBench::Follow(const QString& href) { test::Follow(Shown(), href); }

}  // namespace pictavelo::test
