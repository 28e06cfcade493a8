#pragma once

#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <string>

#include "editor/EditorDialogs.h"
#include "editor/EditorSession.h"
#include "messages/UserMessages.h"

class QToolBar;

namespace pictavelo {

// The album editor's window: the toolbar (Save, Caption, Title, Close), the view of the page
// that its EditorSession shows, and the dialogs and message boxes with which the window
// answers the session. The session decides where the pages go and what is saved.
//
// The window is modal but runs no loop of its own: it opens with Start and reports closed.
class Edit : public QWidget {
    Q_OBJECT

public:
    Edit(std::string page, UserMessages& messages, EditorDialogs& dialogs, QWidget* parent);

    // Shows the window maximised and goes to the page it was made for.
    void Start();

    // Whether the caption or the title of the photo page shown was changed and not saved.
    bool HasUnsavedChanges() const { return session_->HasUnsavedChanges(); }

    void Save();
    void EditCaption();
    void EditTitle();

signals:
    // The page reached by a navigation has been taken in: its type is known and, for a
    // photo page, its twin is on its way into the session's twin page.
    void pageShown(const QUrl& location);
    void saveFinished(bool saved);
    void closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QToolBar* BuildToolbar();

    void EndOnNoAlbumPage();
    void TellNotOnPhotoPage(EditorSession::Change change);
    void AskToOverwrite(const QStringList& files);
    void AskToLeave();

    const std::string page_;
    UserMessages& messages_;
    EditorDialogs& dialogs_;
    EditorSession* session_;
    bool activatedOnce_ = false;
};

}  // namespace pictavelo
