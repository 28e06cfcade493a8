/*
 * Passes the user's commands to an EditorSession and turns the session's signals into message
 * boxes and dialogs. Answers travel back through SetCaption, SetTitle, AnswerOverwrite and
 * AnswerLeave, so a save or a close can span several turns of the event loop. The constructor only
 * wires this up; no page loads until Start. Closing is also the session's decision: closeEvent
 * asks it, and a refused close may come back later as closeAllowed.
 */
#include "editor/Edit.h"

#include <QAction>
#include <QCloseEvent>
#include <QToolBar>
#include <QVBoxLayout>

#include <filesystem>
#include <optional>
#include <utility>

#include "browser/WebBrowser.h"

namespace pictavelo {

namespace {

constexpr char kSlideShowDisabled[] = "Slide Show is disabled in edit mode.";
constexpr char kNoAlbumPage[] = "You have not selected a Pictavelo album page.";
constexpr char kCaptionOnPhotoPageOnly[] = "You can only change the caption on a photo page.";
constexpr char kTitleOnPhotoPageOnly[] = "You can only change the title on a photo page.";
constexpr char kCannotSave[] = "Sorry, the file can't be saved\r\nto this destination.";
constexpr char kChangedOnDisk[] = "Since this page was opened, another program has changed:";
constexpr char kOverwrite[] = "Save all the same, over what that program wrote?";
constexpr char kSaveChanges[] = "Save the changes to this photo page?";
constexpr char kTitlePrompt[] = "Photograph Title";

}  // namespace

Edit::Edit(std::string page, UserMessages& messages, EditorDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      page_(std::move(page)),
      messages_(messages),
      dialogs_(dialogs),
      session_(new EditorSession(this))
{
    setObjectName("Edit");
    setWindowTitle("Pictavelo Page Design Edit");
    setWindowModality(Qt::ApplicationModal);
    // An accepted close deletes the window, and with it the session and the view, its children. It
    // must therefore be created with new, and no pointer to it may be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(719, 455);

    // Only the page shown has a view: the twin's page is never seen.
    auto* browser = new WebBrowser(session_->ShownPage(), this);
    browser->setObjectName("WebBrowser1");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BuildToolbar());
    layout->addWidget(browser, 1);

    connect(session_, &EditorSession::pageShown, this, &Edit::pageShown);
    connect(session_, &EditorSession::saveFinished, this, &Edit::saveFinished);
    // The session emits this from a zero timer, once the browser has its refusal, so the message
    // box does not block inside the navigation callback.
    connect(session_, &EditorSession::slideShowRefused, this, [this] {
        messages_.Show({kSlideShowDisabled, "Pictavelo", MessageIcon::Information});
    });
    connect(session_, &EditorSession::notAnAlbumPage, this, &Edit::EndOnNoAlbumPage);
    connect(session_, &EditorSession::notOnPhotoPage, this, &Edit::TellNotOnPhotoPage);
    connect(session_, &EditorSession::askToLeave, this, &Edit::AskToLeave);
    connect(session_, &EditorSession::askToOverwrite, this, &Edit::AskToOverwrite);
    connect(session_, &EditorSession::saveFailed, this, [this] { messages_.Show({kCannotSave}); });
    // This is the second attempt at a close that closeEvent refused: the changes are saved or
    // dropped by now, so RequestClose lets it through.
    connect(session_, &EditorSession::closeAllowed, this, &QWidget::close);
}

QToolBar* Edit::BuildToolbar()
{
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName("Toolbar1");
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->setIconSize(QSize(24, 24));
    // The caption keeps its "&": the button underlines the letter and takes Alt with it.
    const auto addButton = [&](const char* name, const char* icon, const char* caption, const char* tooltip,
                               auto command) {
        auto* button = toolbar->addAction(QIcon(QString(":/icons/") + icon), caption);
        button->setObjectName(name);
        button->setIconText(caption);
        button->setToolTip(tooltip);
        connect(button, &QAction::triggered, this, command);
        return button;
    };
    addButton("btnSave", "edit-save.png", "&Save", "Save", &Edit::Save)->setShortcut(QKeySequence::Save);
    addButton("btnCaption", "edit-caption.png", "&Caption", "Edit Caption", &Edit::EditCaption);
    addButton("btnTitle", "edit-title.png", "&Title", "Rename page title", &Edit::EditTitle);
    // It takes the same way through closeEvent as the title bar's button, so unsaved changes are
    // asked about in both cases.
    addButton("btnClose", "edit-close.png", "C&lose", "", &QWidget::close);
    return toolbar;
}

void Edit::Start()
{
    showMaximized();
    // The session counts as loading from here on, so a command pressed before the page has been
    // taken in is held and run afterwards.
    session_->Open(std::filesystem::path(page_));
}

void Edit::Save() { session_->Save(); }

void Edit::EditCaption()
{
    session_->Caption([this](const std::optional<QString>& caption) {
        if (!caption) return;
        const auto edited = dialogs_.EditCaption(this, caption->toStdString());
        // After a cancel the caption just read is written back; as it equals what the session
        // noted at the reading, it does not mark the page as changed.
        session_->SetCaption(edited ? QString::fromStdString(*edited) : *caption);
    });
}

void Edit::EditTitle()
{
    session_->Title([this](const std::optional<QString>& title) {
        // A page without a title element opens the box empty. Cancelling leaves the page alone,
        // and the session ignores an empty answer.
        const auto answer = dialogs_.InputBox(this, kTitlePrompt, "Pictavelo", title.value_or(QString()).toStdString());
        if (answer) session_->SetTitle(QString::fromStdString(*answer));
    });
}

// The session has already cleared its changed mark when it finds no album page, so this close
// passes closeEvent without a question.
void Edit::EndOnNoAlbumPage()
{
    hide();
    messages_.Show({kNoAlbumPage});
    close();
}

void Edit::TellNotOnPhotoPage(EditorSession::Change change)
{
    switch (change) {
    case EditorSession::Change::Caption:
        messages_.Show({kCaptionOnPhotoPageOnly, "Pictavelo", MessageIcon::Information});
        break;
    case EditorSession::Change::Title:
        messages_.Show({kTitleOnPhotoPageOnly, "Pictavelo", MessageIcon::Information});
        break;
    // Away from a photo page Save has nothing to write, and says nothing.
    case EditorSession::Change::Save: break;
    }
}

// The paths stand one to a line between the notice and the question. A No ends the save as not
// saved, without the failure message, and a navigation or close that was waiting for that save
// does not happen.
void Edit::AskToOverwrite(const QStringList& files)
{
    const auto text = QString(kChangedOnDisk) + "\r\n" + files.join("\r\n") + "\r\n\r\n" + kOverwrite;
    session_->AnswerOverwrite(messages_.AskYesNoDefaultNo({text.toStdString(), "Pictavelo", MessageIcon::Warning}));
}

// Yes leaves only if the save succeeds, No discards the changes and leaves, and Cancel drops the
// waiting navigation or close.
void Edit::AskToLeave()
{
    switch (messages_.AskYesNoCancel({kSaveChanges, "Pictavelo", MessageIcon::Information})) {
    case Answer::Yes: session_->AnswerLeave(EditorSession::Leave::Save); break;
    case Answer::No: session_->AnswerLeave(EditorSession::Leave::Drop); break;
    case Answer::Cancel: session_->AnswerLeave(EditorSession::Leave::Stay); break;
    }
}

// The exchange runs only for an activation and yields false just the first time, so a window that
// the user later restores to normal size is not maximised again.
bool Edit::event(QEvent* event)
{
    // Some window managers place a dialog at its normal size whatever state it was shown in,
    // and maximise it only when asked once it is on the screen: it is asked again then.
    if (event->type() == QEvent::WindowActivate && !std::exchange(activatedOnce_, true) && !isMaximized())
        setWindowState(windowState() | Qt::WindowMaximized);
    return QWidget::event(event);
}

// With unsaved changes the session returns false at once and asks afterwards, so the event must be
// ignored here; closed is emitted only for a close that goes through.
void Edit::closeEvent(QCloseEvent* event)
{
    if (!session_->RequestClose()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

}  // namespace pictavelo
