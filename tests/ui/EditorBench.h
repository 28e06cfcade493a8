#pragma once

#include <QPointer>
#include <QSignalSpy>
#include <QString>

#include <memory>
#include <optional>

#include "PageDriver.h"
#include "WindowHarness.h"
#include "browser/BrowserPage.h"
#include "editor/Edit.h"

namespace pictavelo {

// Qt Test compares the messages a test saw with those it expects.
bool operator==(const Message& a, const Message& b);

}  // namespace pictavelo

namespace pictavelo::test {

// The main window and the album editor it opened; the editor goes when it closes.
class EditorBench {
public:
    // Opens the page as File > Open for Edit does and waits until the editor has taken it in.
    bool OpenForEdit(const QString& page);
    // Waits until the editor has taken in its count-th page; false when it closed instead.
    bool WaitForPage(int count);
    // Waits until the twin's page holds the twin of the photo page shown.
    bool WaitForTwin(const QString& twin);
    bool WaitUntilClosed();

    EditorSession& Session();
    BrowserPage& Shown();
    // The session's twin page, which no view shows.
    BrowserPage& Hidden();
    QAction* Button(const char* name);
    void Press(const char* name);
    // Saves and waits for the outcome.
    std::optional<bool> Save();
    // Answers the caption window with the caption and waits until the page shows it.
    bool SetCaption(const QString& caption);
    // Follows a link of the page shown, as a click does.
    void Follow(const QString& href);

    WindowHarness harness;
    QPointer<Edit> editor;

private:
    std::unique_ptr<QSignalSpy> shown_;
};

}  // namespace pictavelo::test
