#include "editor/EditorSession.h"

#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScriptCollection>

#include <memory>
#include <utility>

#include "editor/PageFile.h"
#include "editor/PhotoViewFit.h"
#include "editor/StepChain.h"
#include "generator/PageVocabulary.h"
#include "platform/FileError.h"

namespace pictavelo {

namespace {

namespace Vocabulary = PageVocabulary;

QString Name(std::string_view name) { return QString::fromUtf8(name.data(), qsizetype(name.size())); }

const QString kCaption = Name(Vocabulary::ElementId::kCaption);
const QString kPhotoName = Name(Vocabulary::ElementId::kPhotoName);

// The location as the browser gives it, every escape kept, so that decoding it names the file.
std::string Encoded(const QUrl& location) { return location.toEncoded().toStdString(); }

// Whether the page went into its file; Save tells of a failure as a whole.
bool Written(const std::string& path, const QString& rootHtml)
{
    try {
        PageFile::Save(path, rootHtml.toStdString());
        return true;
    } catch (const FileError&) {
        return false;
    }
}

bool Recorded(const std::string& page, const std::string& twin, const QString& caption, const QString& title)
{
    try {
        PageFile::RecordCaptionAndTitle(page, twin, caption.toStdString(), title.toStdString());
        return true;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace

EditorSession::EditorSession(QObject* parent)
    : QObject(parent), shown_(new BrowserPage(this)), twin_(new BrowserPage(this))
{
    // The page shown is seen in the editor's view, the twin nowhere.
    shown_->scripts().insert(PhotoViewFit::Script());
    connect(shown_, &BrowserPage::beforeNavigate2, this, &EditorSession::BeforeShownNavigates);
    connect(shown_, &BrowserPage::navigateComplete2, this, &EditorSession::OnShownNavigated);
    connect(shown_, &QWebEnginePage::loadingChanged, this, &EditorSession::OnShownLoading);
    connect(twin_, &BrowserPage::beforeNavigate2, this,
            [this](BeforeNavigation& navigation) { navigation.cancel = !hiddenNavigationAllowed_; });
    connect(twin_, &BrowserPage::navigateComplete2, this, [this] {
        twinLoading_ = false;
        RunHeldRequests();
    });
}

void EditorSession::Open(const std::filesystem::path& page)
{
    // What is asked before the load has even started waits for the page too.
    shownLoading_ = true;
    shown_->Navigate(page);
}

void EditorSession::BeforeShownNavigates(BeforeNavigation& navigation)
{
    if (Vocabulary::IsSlideShowPage(navigation.target.path().toStdString())) {
        navigation.cancel = true;
        Later([this] { emit slideShowRefused(); });
        return;
    }
    if (changed_) {
        // Asked once the browser has its answer; the page is left anew when the user says so.
        navigation.cancel = true;
        Later([this, target = navigation.target] { LeaveThen([this, target] { shown_->Navigate(target); }); });
        return;
    }
    photoPage_.reset();
}

void EditorSession::OnShownLoading(const QWebEngineLoadingInfo& loading)
{
    // A load that ends in success or failure is taken in; one stopped for another is not.
    if (loading.status() == QWebEngineLoadingInfo::LoadStartedStatus) shownLoading_ = true;
    if (loading.status() != QWebEngineLoadingInfo::LoadStoppedStatus) return;
    shownLoading_ = false;
    RunHeldRequests();
}

bool EditorSession::HeldUntilTakenIn(std::function<void()> request)
{
    if (!shownLoading_ && !twinLoading_) return false;
    heldUntilTakenIn_.push_back(std::move(request));
    return true;
}

void EditorSession::RunHeldRequests()
{
    if (shownLoading_ || twinLoading_) return;
    for (auto& request : std::exchange(heldUntilTakenIn_, {})) Later(std::move(request));
}

void EditorSession::OnShownNavigated(const QUrl& location, bool loaded)
{
    if (!loaded) {
        TakeIn(location, std::nullopt);
        return;
    }
    shown_->Content(Name(Vocabulary::kPageTypeMeta),
                    [this, location](const std::optional<QString>& pageType) { TakeIn(location, pageType); });
}

void EditorSession::TakeIn(const QUrl& location, const std::optional<QString>& pageType)
{
    changed_ = false;
    photoPage_.reset();
    shownLoading_ = false;
    if (!pageType) {
        Later([this] { emit notAnAlbumPage(); });
        RunHeldRequests();
        return;
    }
    if (*pageType == Name(Vocabulary::PageType::kPhoto)) {
        // The twin is named once, from the page's location; decoding either location names its file.
        const auto page = Encoded(location.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment));
        const auto twin = QUrl::fromEncoded(QByteArray::fromStdString(Vocabulary::SlideShowTwin(page)));
        photoPage_.emplace();
        photoPage_->file = PageFile::PathOfLocation(page);
        photoPage_->twinFile = PageFile::PathOfLocation(Encoded(twin));
        if (photoPage_->file) photoPage_->fileOnDisk = PageFile::ReadOnDisk(*photoPage_->file);
        if (photoPage_->twinFile) photoPage_->twinOnDisk = PageFile::ReadOnDisk(*photoPage_->twinFile);
        hiddenNavigationAllowed_ = true;
        twinLoading_ = true;
        twin_->Navigate(twin);
        hiddenNavigationAllowed_ = false;
    }
    emit pageShown(location);
    RunHeldRequests();
}

void EditorSession::Caption(TextThen then)
{
    if (HeldUntilTakenIn([this, then] { Caption(then); })) return;
    Read(kCaption, Change::Caption, &PhotoPage::captionAsRead, std::move(then));
}

void EditorSession::Title(TextThen then)
{
    if (HeldUntilTakenIn([this, then] { Title(then); })) return;
    Read(kPhotoName, Change::Title, &PhotoPage::titleAsRead, std::move(then));
}

void EditorSession::Read(const QString& element, Change change, std::optional<QString> PhotoPage::*asRead,
                         TextThen then)
{
    if (!photoPage_) {
        emit notOnPhotoPage(change);
        return;
    }
    shown_->InnerText(element, [this, asRead, then = std::move(then)](const std::optional<QString>& text) {
        if (photoPage_) (*photoPage_).*asRead = text;
        Later([then, text] { then(text); });
    });
}

void EditorSession::SetCaption(const QString& text)
{
    if (!photoPage_) return;
    if (text != photoPage_->captionAsRead) changed_ = true;
    shown_->SetInnerText(kCaption, text, [](bool) {});
}

void EditorSession::SetTitle(const QString& text)
{
    // A title cannot be emptied.
    if (!photoPage_ || text.isEmpty()) return;
    if (text != photoPage_->titleAsRead.value_or(QString())) changed_ = true;
    photoPage_->titleTyped = text;
    shown_->SetInnerText(kPhotoName, text, [](bool) {});
}

void EditorSession::Save()
{
    if (HeldUntilTakenIn([this] { Save(); })) return;
    SaveThen([this](bool saved) { emit saveFinished(saved); });
}

void EditorSession::SaveThen(const std::function<void(bool saved)>& done)
{
    if (!photoPage_) {
        emit notOnPhotoPage(Change::Save);
        done(false);
        return;
    }
    // What the steps hand on; the files are those the photo page was taken in with.
    struct Texts {
        PhotoPage photoPage;
        QString caption;
        QString title;
        QString page;
        std::optional<QString> twin;
        bool overwriteRefused = false;
    };
    const auto texts = std::make_shared<Texts>();
    texts->photoPage = *photoPage_;
    using StepChain::Next;
    StepChain::Run(
        {// The twin's page must hold this page's twin, not still another's.
         [this, texts](const Next& next) {
             const auto& files = texts->photoPage;
             next(files.file && PageFile::PathOfLocation(Encoded(twin_->Url())) == files.twinFile);
         },
         // What another program wrote since is written over only when the user says so.
         [this, texts](const Next& next) {
             const auto& files = texts->photoPage;
             QStringList changed;
             const auto note = [&](const std::optional<std::string>& path, const PageFile::OnDisk& asNoted) {
                 if (path && PageFile::ReadOnDisk(*path) != asNoted) changed << QString::fromStdString(*path);
             };
             note(files.file, files.fileOnDisk);
             note(files.twinFile, files.twinOnDisk);
             if (changed.isEmpty()) return next(true);
             afterOverwriteAnswer_ = [texts, next](bool overwrite) {
                 texts->overwriteRefused = !overwrite;
                 next(overwrite);
             };
             Later([this, changed] { emit askToOverwrite(changed); });
         },
         [this, texts](const Next& next) {
             shown_->InnerText(kCaption, [texts, next](const std::optional<QString>& caption) {
                 texts->caption = caption.value_or(QString());
                 next(caption.has_value());
             });
         },
         // The twin takes the caption as the photo page shows it (blanks collapsed), and the title
         // as it was typed.
         [this, texts](const Next& next) {
             if (texts->photoPage.titleTyped)
                 twin_->SetInnerText(kPhotoName, *texts->photoPage.titleTyped, [](bool) {});
             twin_->SetInnerText(kCaption, texts->caption, next);
         },
         [this, texts](const Next& next) {
             shown_->RootOuterHtml([texts, next](const std::optional<QString>& page) {
                 texts->page = page.value_or(QString());
                 next(page.has_value());
             });
         },
         [this, texts](const Next& next) {
             twin_->RootOuterHtml([texts, next](const std::optional<QString>& twin) {
                 texts->twin = twin;
                 next(true);
             });
         },
         // The photo page first: a twin that can't be read or written leaves it saved.
         [this, texts](const Next& next) { next(Write(*texts->photoPage.file, texts->page)); },
         [this, texts](const Next& next) { next(texts->twin && Write(*texts->photoPage.twinFile, *texts->twin)); },
         [this, texts](const Next& next) {
             shown_->InnerText(kPhotoName, [texts, next](const std::optional<QString>& title) {
                 texts->title = texts->photoPage.titleTyped.value_or(title.value_or(QString()));
                 next(true);
             });
         },
         // The album's record keeps what was saved, so that making the album again keeps it.
         [texts](const Next& next) {
             next(Recorded(*texts->photoPage.file, *texts->photoPage.twinFile, texts->caption, texts->title));
         }},
        [this, texts, done](bool saved) {
            // The user kept the other program's files: nothing failed.
            if (!saved && texts->overwriteRefused) return done(false);
            if (!saved) {
                Later([this, done] {
                    emit saveFailed();
                    done(false);
                });
                return;
            }
            changed_ = false;
            done(true);
        });
}

void EditorSession::AnswerOverwrite(bool overwrite)
{
    if (const auto next = std::exchange(afterOverwriteAnswer_, nullptr)) next(overwrite);
}

bool EditorSession::Write(const std::string& path, const QString& rootHtml)
{
    if (!Written(path, rootHtml)) return false;
    if (photoPage_ && photoPage_->file == path) photoPage_->fileOnDisk = PageFile::ReadOnDisk(path);
    if (photoPage_ && photoPage_->twinFile == path) photoPage_->twinOnDisk = PageFile::ReadOnDisk(path);
    return true;
}

bool EditorSession::RequestClose()
{
    if (!changed_) return true;
    // Asked once the close has been refused: the window closes anew when it may.
    Later([this] { LeaveThen([this] { Later([this] { emit closeAllowed(); }); }); });
    return false;
}

void EditorSession::LeaveThen(std::function<void()> next)
{
    if (!changed_) {
        next();
        return;
    }
    afterLeaving_ = std::move(next);
    emit askToLeave();
}

void EditorSession::AnswerLeave(Leave answer)
{
    const auto next = std::exchange(afterLeaving_, nullptr);
    if (!next) return;
    switch (answer) {
    case Leave::Save:
        SaveThen([next](bool saved) {
            if (saved) next();
        });
        break;
    case Leave::Drop:
        changed_ = false;
        next();
        break;
    case Leave::Stay: break;
    }
}

void EditorSession::Later(std::function<void()> step) { QTimer::singleShot(0, this, std::move(step)); }

}  // namespace pictavelo
