#include "editor/Edit.h"

#include <QAction>
#include <QCloseEvent>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "browser/WebBrowser.h"
#include "editor/PageFile.h"
#include "generator/PageVocabulary.h"
#include "platform/FileError.h"

namespace pictavelo {

namespace {

namespace Vocabulary = PageVocabulary;

constexpr char kSlideShowDisabled[] = "Slide Show is disabled in edit mode.";
constexpr char kNoAlbumPage[] = "You have not selected a Pictavelo album page.";
constexpr char kCaptionOnPhotoPageOnly[] = "You can only change the caption on a photo page.";
constexpr char kTitleOnPhotoPageOnly[] = "You can only change the title on a photo page.";
constexpr char kCannotSave[] = "Sorry, the file can't be saved\r\nto this destination.";
constexpr char kSaveChanges[] = "Save the changes to this photo page?";
constexpr char kTitlePrompt[] = "Photograph Title";

QString Name(std::string_view name) { return QString::fromUtf8(name.data(), qsizetype(name.size())); }

const QString kCaption = Name(Vocabulary::ElementId::kCaption);
const QString kPhotoName = Name(Vocabulary::ElementId::kPhotoName);

// The location as the browser gives it, every escape kept, so that decoding it names the file.
std::string Encoded(const QUrl& location) { return location.toEncoded().toStdString(); }

}  // namespace

Edit::Edit(std::string page, UserMessages& messages, EditorDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      page_(std::move(page)),
      messages_(messages),
      dialogs_(dialogs),
      browser1_(new WebBrowser(this)),
      browser2_(new WebBrowser(this))
{
    setObjectName("Edit");
    setWindowTitle("Pictavelo Page Design Edit");
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(719, 455);

    browser1_->setObjectName("WebBrowser1");
    // The hidden browser only holds a document; the user never sees it.
    browser2_->setObjectName("WebBrowser2");
    browser2_->setGeometry(0, 0, 2, 2);
    browser2_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BuildToolbar());
    layout->addWidget(browser1_, 1);

    connect(&browser1_->Page(), &BrowserPage::beforeNavigate2, this, &Edit::BeforeNavigate);
    connect(&browser1_->Page(), &BrowserPage::navigateComplete2, this, &Edit::OnNavigateComplete);
    connect(&browser2_->Page(), &BrowserPage::beforeNavigate2, this, &Edit::BeforeHiddenNavigate);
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
    addButton("btnClose", "edit-close.png", "C&lose", "", &QWidget::close);
    return toolbar;
}

void Edit::Start()
{
    hiddenNavigationAllowed_ = false;
    showMaximized();
    browser1_->Page().Navigate(std::filesystem::path(page_));
}

void Edit::BeforeNavigate(BeforeNavigation& navigation)
{
    if (Vocabulary::IsSlideShowPage(navigation.target.path().toStdString())) {
        navigation.cancel = true;
        Later([this] { messages_.Show({kSlideShowDisabled, "Pictavelo", MessageIcon::Information}); });
        return;
    }
    if (changed_) {
        // Asked once the browser has its answer; the page is left again when the user says so.
        navigation.cancel = true;
        Later([this, target = navigation.target] {
            LeavePhotoPage([this, target] { browser1_->Page().Navigate(target); });
        });
        return;
    }
    photoPageShown_ = false;
}

void Edit::OnNavigateComplete(const QUrl& location, bool loaded)
{
    if (!loaded) {
        TakeInPage(location, std::nullopt);
        return;
    }
    browser1_->Page().Content(
        Name(Vocabulary::kPageTypeMeta),
        [this, location](const std::optional<QString>& pageType) { TakeInPage(location, pageType); });
}

void Edit::TakeInPage(const QUrl& location, const std::optional<QString>& pageType)
{
    changed_ = false;
    if (!pageType) {
        photoPageShown_ = false;
        Later([this] {
            hide();
            messages_.Show({kNoAlbumPage});
            close();
        });
        return;
    }
    photoPageShown_ = *pageType == Name(Vocabulary::PageType::kPhoto);
    if (photoPageShown_) {
        hiddenNavigationAllowed_ = true;
        const auto page = Encoded(location.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment));
        browser2_->Page().Navigate(QUrl::fromEncoded(QByteArray::fromStdString(Vocabulary::SlideShowTwin(page))));
        hiddenNavigationAllowed_ = false;
    }
    emit pageShown(location);
}

void Edit::BeforeHiddenNavigate(BeforeNavigation& navigation) const { navigation.cancel = !hiddenNavigationAllowed_; }

void Edit::Save()
{
    SaveThen([this](bool saved) { emit saveFinished(saved); });
}

void Edit::SaveThen(const std::function<void(bool saved)>& done)
{
    if (!photoPageShown_) {
        done(false);
        return;
    }
    const auto path = PageFile::PathOfLocation(Encoded(browser1_->Page().Url()));
    // The hidden browser must hold this page's twin, not still another's.
    const auto twinPath = path ? std::optional(Vocabulary::SlideShowTwin(*path)) : std::nullopt;
    if (!path || PageFile::PathOfLocation(Encoded(browser2_->Page().Url())) != twinPath) {
        SaveFailed(done);
        return;
    }
    // The twin takes the caption the photo page shows; then both are read and written.
    browser1_->Page().InnerText(kCaption, [this, path, twinPath, done](const std::optional<QString>& caption) {
        if (!caption) return SaveFailed(done);
        browser2_->Page().SetInnerText(kCaption, *caption, [this, path, twinPath, done](bool found) {
            if (!found) return SaveFailed(done);
            browser1_->Page().RootOuterHtml([this, path, twinPath, done](const std::optional<QString>& page) {
                if (!page) return SaveFailed(done);
                browser2_->Page().RootOuterHtml([this, path, twinPath, page, done](const std::optional<QString>& twin) {
                    try {
                        // The photo page first: a twin that can't be written leaves it saved.
                        PageFile::Save(*path, page->toStdString());
                        if (!twin) return SaveFailed(done);
                        PageFile::Save(*twinPath, twin->toStdString());
                    } catch (const FileError&) {
                        return SaveFailed(done);
                    }
                    changed_ = false;
                    done(true);
                });
            });
        });
    });
}

void Edit::SaveFailed(const std::function<void(bool)>& done)
{
    Later([this, done] {
        messages_.Show({kCannotSave});
        done(false);
    });
}

void Edit::EditCaption()
{
    if (!photoPageShown_) {
        messages_.Show({kCaptionOnPhotoPageOnly, "Pictavelo", MessageIcon::Information});
        return;
    }
    browser1_->Page().InnerText(kCaption, [this](const std::optional<QString>& caption) {
        if (!caption) return;
        Later([this, caption = *caption] {
            const auto edited = dialogs_.EditCaption(this, caption.toStdString());
            const auto text = edited ? QString::fromStdString(*edited) : caption;
            if (text != caption) changed_ = true;
            browser1_->Page().SetInnerText(kCaption, text, [](bool) {});
        });
    });
}

void Edit::EditTitle()
{
    if (!photoPageShown_) {
        messages_.Show({kTitleOnPhotoPageOnly, "Pictavelo", MessageIcon::Information});
        return;
    }
    browser1_->Page().InnerText(kPhotoName, [this](const std::optional<QString>& title) {
        Later([this, title = title.value_or(QString())] {
            const auto answer = dialogs_.InputBox(this, kTitlePrompt, "Pictavelo", title.toStdString());
            // A title cannot be emptied.
            if (!answer || answer->empty()) return;
            const auto text = QString::fromStdString(*answer);
            if (text != title) changed_ = true;
            browser1_->Page().SetInnerText(kPhotoName, text, [](bool) {});
            browser2_->Page().SetInnerText(kPhotoName, text, [](bool) {});
        });
    });
}

void Edit::LeavePhotoPage(const std::function<void()>& next)
{
    if (!changed_) {
        next();
        return;
    }
    switch (messages_.AskYesNoCancel({kSaveChanges, "Pictavelo", MessageIcon::Information})) {
    case Answer::Yes:
        SaveThen([next](bool saved) {
            if (saved) next();
        });
        break;
    case Answer::No:
        changed_ = false;
        next();
        break;
    case Answer::Cancel: break;
    }
}

void Edit::closeEvent(QCloseEvent* event)
{
    if (changed_) {
        // Asked once the close has been refused: the window closes anew when it may.
        event->ignore();
        Later([this] { LeavePhotoPage([this] { Later([this] { close(); }); }); });
        return;
    }
    event->accept();
    emit closed();
}

void Edit::Later(std::function<void()> step) { QTimer::singleShot(0, this, std::move(step)); }

}  // namespace pictavelo
