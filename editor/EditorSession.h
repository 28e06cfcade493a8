#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "browser/BeforeNavigation.h"
#include "browser/BrowserPage.h"
#include "editor/PageFile.h"

class QWebEngineLoadingInfo;

namespace pictavelo {

// The album editor's session: the page shown, which the user follows from page to page, and
// in a page of its own that no view shows, the slide-show twin of the photo page shown. It
// decides where the pages may go, keeps what the user changed on the photo page, and saves
// the photo page and its twin; what the user is to be asked or told leaves it as a signal,
// and the window that shows the page shown answers.
//
// Slide-show pages are refused, a page that is no album page ends the editor, a changed photo
// page is left only once the user has had the changes saved or dropped, and the twin's page
// goes nowhere on its own (the twin's timed refresh). Every signal that the window answers
// with a message box or a dialog comes once the browser's handler or continuation has
// returned, so that the window may show it at once.
class EditorSession : public QObject {
    Q_OBJECT

public:
    // What was asked for away from a photo page.
    enum class Change { Caption, Title, Save };
    Q_ENUM(Change)
    // The user's answer to askToLeave.
    enum class Leave { Save, Drop, Stay };
    Q_ENUM(Leave)
    using TextThen = BrowserPage::TextThen;

    explicit EditorSession(QObject* parent = nullptr);

    // The page the user sees and follows, for the window's view.
    BrowserPage& ShownPage() { return *shown_; }
    // The twin of the photo page shown, in no view.
    BrowserPage& TwinPage() { return *twin_; }

    // Goes to the page the editor was opened on.
    void Open(const std::filesystem::path& page);

    // Whether the caption or the title of the photo page shown was changed and not saved.
    bool HasUnsavedChanges() const { return changed_; }
    // Whether the twin's page may go where it is sent: only while the session sends it to a
    // twin, never on its own.
    bool HiddenNavigationAllowed() const { return hiddenNavigationAllowed_; }

    // The caption or title of the photo page shown, handed on once the browser's continuation
    // has returned: nothing when the page has none. Away from a photo page notOnPhotoPage
    // comes instead. Asked while a page is loading and being taken in, or its twin loading (a
    // large page takes a while), they and Save wait until that is done.
    void Caption(TextThen then);
    void Title(TextThen then);
    // Puts the text into the photo page shown; a text other than the one Caption or Title last
    // gave is a change. An empty title leaves the title as it is, and away from a photo page
    // nothing is put anywhere. The twin takes both at Save.
    void SetCaption(const QString& text);
    void SetTitle(const QString& text);

    // Writes the photo page and then its twin, having given the twin the photo page's caption
    // and the title typed: saveFinished tells whether both were written, after saveFailed
    // when they were not. When another program has written either file since the page was
    // taken in, askToOverwrite comes first, and nothing is written unless the answer lets it.
    void Save();
    // The answer to askToOverwrite, whenever the window has it.
    void AnswerOverwrite(bool overwrite);

    // Whether the editor may close at once. When the photo page has changes askToLeave comes
    // instead, and closeAllowed once they have been saved or dropped.
    bool RequestClose();
    // The answer to askToLeave, whenever the window has it: the page is left after the changes
    // were saved (not when the save failed) or dropped, and stays with them otherwise.
    void AnswerLeave(Leave answer);

signals:
    // The page reached by a navigation has been taken in: its type is known and, for a photo
    // page, its twin is on its way into the twin's page.
    void pageShown(const QUrl& location);
    void slideShowRefused();
    // The page reached is no album page: the editor ends.
    void notAnAlbumPage();
    void notOnPhotoPage(pictavelo::EditorSession::Change change);
    // The photo page would be left with changes: the window asks and answers with AnswerLeave.
    void askToLeave();
    // The files, changed on disk since the page was taken in, that Save would write over.
    void askToOverwrite(const QStringList& files);
    void saveFailed();
    void saveFinished(bool saved);
    void closeAllowed();

private:
    // The photo page shown: its file and its twin's, as its location named them when it was
    // taken in, and what the user read and typed there.
    struct PhotoPage {
        std::optional<std::string> file;  // nothing when the location names no file
        std::optional<std::string> twinFile;
        std::optional<QString> captionAsRead;
        std::optional<QString> titleAsRead;
        std::optional<QString> titleTyped;
        // The files as the page was taken in, or as it was last saved.
        PageFile::OnDisk fileOnDisk;
        PageFile::OnDisk twinOnDisk;
    };

    void BeforeShownNavigates(BeforeNavigation& navigation);
    void OnShownLoading(const QWebEngineLoadingInfo& loading);
    // Holds the request while a page is being taken in or its twin loads; false when there is
    // nothing to wait for.
    bool HeldUntilTakenIn(std::function<void()> request);
    // Runs the requests held, once nothing is loading.
    void RunHeldRequests();
    void OnShownNavigated(const QUrl& location, bool loaded);
    void TakeIn(const QUrl& location, const std::optional<QString>& pageType);
    // Reads the element of the photo page shown for Caption or Title, noting what was read.
    void Read(const QString& element, Change change, std::optional<QString> PhotoPage::*asRead, TextThen then);

    void SaveThen(const std::function<void(bool saved)>& done);
    // Writes the page into the file, and notes what the file now holds when it is the photo
    // page's or its twin's.
    bool Write(const std::string& path, const QString& rootHtml);
    // Runs next once the photo page may be left: at once without changes, else after the
    // user has had them saved or dropped; not at all when the user stays.
    void LeaveThen(std::function<void()> next);
    // Waits until the browser's handler or continuation has returned.
    void Later(std::function<void()> step);

    BrowserPage* shown_;
    BrowserPage* twin_;
    std::optional<PhotoPage> photoPage_;
    std::function<void()> afterLeaving_;
    std::function<void(bool overwrite)> afterOverwriteAnswer_;
    bool hiddenNavigationAllowed_ = false;
    bool shownLoading_ = false;  // from the load's start until the page has been taken in
    bool twinLoading_ = false;
    std::vector<std::function<void()>> heldUntilTakenIn_;
    bool changed_ = false;
};

}  // namespace pictavelo
