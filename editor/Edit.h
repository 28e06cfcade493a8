#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "browser/BeforeNavigation.h"
#include "editor/EditorDialogs.h"
#include "messages/UserMessages.h"

class QAction;
class QToolBar;

namespace pictavelo {

class WebBrowser;

// The album editor: the album's pages in a browser that the user follows from page to page,
// and on a photo page Caption, Title and Save. A hidden second browser holds the slide-show
// twin of the photo page shown, so that a change reaches both pages and Save writes both.
// Slide-show pages are not shown, and a page that is no album page ends the editor.
//
// The window is modal but runs no loop of its own: it opens with Start and reports closed.
class Edit : public QWidget {
    Q_OBJECT

public:
    Edit(std::string page, UserMessages& messages, EditorDialogs& dialogs, QWidget* parent);

    // Shows the window maximised and goes to the page it was made for.
    void Start();

    // Whether the hidden browser may go where it is sent: only while the editor sends it
    // to a twin, never on its own (the twin's timed refresh).
    bool HiddenNavigationAllowed() const { return hiddenNavigationAllowed_; }
    // Whether the caption or the title of the photo page shown was changed and not saved.
    bool HasUnsavedChanges() const { return changed_; }

    void Save();
    void EditCaption();
    void EditTitle();

signals:
    // The page reached by a navigation has been taken in: its type is known and, for a
    // photo page, its twin is on its way into the hidden browser.
    void pageShown(const QUrl& location);
    void saveFinished(bool saved);
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QToolBar* BuildToolbar();

    void BeforeNavigate(BeforeNavigation& navigation);
    void OnNavigateComplete(const QUrl& location, bool loaded);
    void TakeInPage(const QUrl& location, const std::optional<QString>& pageType);
    void BeforeHiddenNavigate(BeforeNavigation& navigation) const;

    // Writes the photo page and then its twin; done learns whether both were written.
    void SaveThen(const std::function<void(bool saved)>& done);
    void SaveFailed(const std::function<void(bool)>& done);
    // Runs next once the page shown may go: at once without changes, else after the user
    // has had them saved or dropped; not at all when the user stays.
    void LeavePhotoPage(const std::function<void()>& next);
    // Message boxes and dialogs wait until the browser's handler or continuation has returned.
    void Later(std::function<void()> step);

    const std::string page_;
    UserMessages& messages_;
    EditorDialogs& dialogs_;
    WebBrowser* browser1_;
    WebBrowser* browser2_;
    bool hiddenNavigationAllowed_ = false;
    bool photoPageShown_ = false;
    bool changed_ = false;
};

}  // namespace pictavelo
