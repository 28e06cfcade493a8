#include "ui/Main.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

#include "editor/Edit.h"
#include "generator/AlbumRecord.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"
#include "platform/PathText.h"
#include "preview/ShowDesignPreview.h"
#include "ui/About.h"
#include "ui/AlbumForm.h"
#include "ui/CreateAlbumRunner.h"
#include "ui/NamedControls.h"
#include "ui/PositionToolbar.h"
#include "ui/Tips.h"

namespace pictavelo {

namespace {

constexpr char kHelpFile[] = "Pictavelo.chm";
constexpr char kTutorialTopic[] = "Pictavelo.chm::/tutorial.htm";

// Toolbar positions; 3 and 5 are separators.
constexpr int kCreateAlbumButton = 1;
constexpr int kEditAlbumButton = 2;
constexpr int kPreviewButton = 4;
constexpr int kSaveDefaultsButton = 6;
constexpr int kHelpButton = 7;

constexpr int kClientWidth = 542;

constexpr char kProgressCaption[] = "Processing:";
// The room the time left gets, so that the bar keeps its width as it changes; only an album of
// hours takes more, and the bar gives way to it.
constexpr char kWidestTimeLeft[] = "About 55 minutes left";
// What the path box's frame and margins take of its width.
constexpr int kBoxPadding = 10;

// The one local path a drop brings, when it is a folder or an album page: what the window takes.
struct DroppedPath {
    std::string path;
    bool folder = false;  // else a page
};

std::optional<DroppedPath> WhatIsDropped(const QMimeData& data)
{
    const auto urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    const QFileInfo dropped(urls.front().toLocalFile());
    const bool page = dropped.isFile() && (dropped.suffix().compare("htm", Qt::CaseInsensitive) == 0 ||
                                           dropped.suffix().compare("html", Qt::CaseInsensitive) == 0);
    if (!dropped.isDir() && !page) return std::nullopt;
    return DroppedPath{QDir::toNativeSeparators(dropped.filePath()).toStdString(), dropped.isDir()};
}

constexpr char kStoppedMessage[] = "Making the album was stopped. Create Album again to complete it.";
constexpr char kStopQuestion[] = "Stop making the album?";

}  // namespace

Main::Main(MainServices services, QWidget* parent)
    : QMainWindow(parent),
      services_(std::move(services)),
      recentAlbums_(services_.store),
      commonDialog_(services_.dialogs, this),
      pickers_(settings_, commonDialog_, services_.dialogs, services_.messages, this, services_.programFolder),
      help_(services_.programFolder),
      runner_(new CreateAlbumRunner(services_.messages, services_.desktop, services_.programFolder,
                                    services_.workerProgress, services_.clock, this))
{
    setObjectName("Main");
    setWindowTitle("Pictavelo");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QIcon icon(":/pictavelo.png");
    icon.addFile(":/pictavelo-32.png");
    setWindowIcon(icon);

    BuildMenus();
    BuildToolbar();
    setCentralWidget(BuildCentralWidget());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setAcceptDrops(true);

    connect(runner_, &CreateAlbumRunner::progressDisplayChanged, this, &Main::ShowProgressRow);
    connect(runner_, &CreateAlbumRunner::progressChanged, this, &Main::ShowProgress);
    connect(runner_, &CreateAlbumRunner::finished, this, &Main::OnCreateAlbumFinished);

    SetEditAvailable(false);
}

Main::~Main()
{
    // A run still going is waited for while the window's parts are all there.
    delete runner_;
}

bool Main::IsCreatingAlbum() const { return runner_->IsRunning(); }

void Main::BuildMenus()
{
    const auto addMenu = [this](const char* name, const char* caption) {
        auto* menu = menuBar()->addMenu(caption);
        menu->setObjectName(name);
        return menu;
    };
    // A null command leaves the item for a later window to connect.
    const auto addItem = [this](QMenu* menu, const char* name, const char* caption, void (Main::*command)()) {
        auto* item = menu->addAction(caption);
        item->setObjectName(name);
        if (command) connect(item, &QAction::triggered, this, command);
        return item;
    };
    const auto addSeparator = [](QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(name); };

    fileMenu_ = addMenu("mnuFile", "&File");
    addItem(fileMenu_, "mnuFileNew", "&New", &Main::NewAlbum)->setShortcut(Qt::CTRL | Qt::Key_N);
    addItem(fileMenu_, "mnuFileOpenAlbum", "Open &Album...", &Main::ChooseAlbumToOpen);
    addItem(fileMenu_, "mnuFileOpen", "&Open for Edit...", &Main::ChooseAlbumToEdit)->setShortcut(Qt::CTRL | Qt::Key_O);
    addSeparator(fileMenu_, "mnuS1");
    exitSeparator_ = fileMenu_->addSeparator();
    exitSeparator_->setObjectName("mnuS2");
    addItem(fileMenu_, "mnuExit", "E&xit", &Main::Exit)->setShortcut(Qt::CTRL | Qt::Key_Q);
    // Listed as the menu opens, from the store as it is then.
    connect(fileMenu_, &QMenu::aboutToShow, this, &Main::ListRecentAlbums);
    exitSeparator_->setVisible(false);

    editMenu_ = addMenu("mnuEdit", "&Edit");
    editAlbumItem_ = addItem(editMenu_, "mnuEditAlbum", "&Album...", &Main::EditAlbum);

    auto* actions = addMenu("mnuOptions", "&Actions");
    createAlbumItem_ = addItem(actions, "mnuMake", "&Create Album", &Main::CreateAlbum);
    createAlbumItem_->setShortcut(Qt::CTRL | Qt::Key_R);
    previewItem_ = addItem(actions, "mnuPreview", "&Preview", &Main::ShowPreview);
    previewItem_->setShortcut(Qt::CTRL | Qt::Key_P);

    auto* settings = addMenu("mnuSettings", "&Settings");
    saveDefaultsItem_ = addItem(settings, "mnuDefault", "Save &Current Settings As Default", &Main::SaveDefaults);
    addItem(settings, "mnuRestore", "&Restore Original Defaults", &Main::RestoreDefaults);

    auto* help = addMenu("mnuHelp", "&Help");
    helpTopicsItem_ = addItem(help, "mnuTopics", "&Help Topics...", &Main::ShowHelpTopics);
    helpTopicsItem_->setShortcut(Qt::Key_F1);
    addItem(help, "mnuTutorial", "&Quick Tutorial...", &Main::ShowQuickTutorial);
    addItem(help, "mnuTips", "&Tip of the Day...", &Main::ShowTipOfTheDay);
    addSeparator(help, "mnuS4");
    addItem(help, "mnuAbout", "A&bout Pictavelo...", &Main::ShowAbout);
    addSeparator(help, "mnuS3");
    addItem(help, "mnuInternet", "&Orvelmark on the Web...", &Main::OpenWebSite);
}

void Main::BuildToolbar()
{
    toolbar_ = new PositionToolbar(this);
    toolbar_->setObjectName("Toolbar1");
    toolbar_->setMinimumHeight(40);
    toolbar_->AddButton(QIcon(":/icons/create.png"), "Create album");
    toolbar_->AddButton(QIcon(":/icons/edit.png"), "Edit Album");
    toolbar_->AddSeparator();
    toolbar_->AddButton(QIcon(":/icons/preview.png"), "Preview");
    toolbar_->AddSeparator();
    toolbar_->AddButton(QIcon(":/icons/save-defaults.png"), "Save current settings as default");
    toolbar_->AddButton(QIcon(":/icons/help.png"), "Help");
    addToolBar(Qt::TopToolBarArea, toolbar_);
    connect(toolbar_, &PositionToolbar::buttonClick, this, &Main::OnToolbarButtonClick);
}

QWidget* Main::BuildCentralWidget()
{
    auto* central = new QWidget(this);
    central->setFixedWidth(kClientWidth);
    form_ = new AlbumForm(settings_, pickers_, {kProgressCaption}, central);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(2);
    layout->addWidget(form_);
    layout->addWidget(BuildProgressRow(central));
    return central;
}

QWidget* Main::BuildProgressRow(QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(form_->RowMargins());
    grid->setHorizontalSpacing(6);
    grid->setColumnMinimumWidth(0, form_->LabelColumnWidth());
    progressLabel_ = NamedControls::Label("Label2", kProgressCaption, row);
    progressBox_ = NamedControls::LockedBox("txtProcessing", row);
    progressBox_->setFocusPolicy(Qt::NoFocus);
    progressBar_ = new QProgressBar(row);
    progressBar_->setObjectName("barProgress");
    progressBar_->setFormat("%v of %m photos");
    timeLeftLabel_ = new QLabel(row);
    timeLeftLabel_->setObjectName("lblTimeLeft");
    timeLeftLabel_->setMinimumWidth(timeLeftLabel_->fontMetrics().horizontalAdvance(kWidestTimeLeft));
    timeLeftLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cancelButton_ = new QPushButton("Cancel", row);
    cancelButton_->setObjectName("btnCancel");
    cancelButton_->setToolTip("Stop making the album after the photo at hand (Esc).");
    connect(cancelButton_, &QPushButton::clicked, this, &Main::CancelCreateAlbum);
    cancelKey_ = new QShortcut(Qt::Key_Escape, this);
    cancelKey_->setEnabled(false);
    connect(cancelKey_, &QShortcut::activated, this, &Main::CancelCreateAlbum);

    auto* counts = new QHBoxLayout();
    counts->addWidget(progressBar_, 1);
    counts->addWidget(timeLeftLabel_);
    counts->addWidget(cancelButton_);
    grid->addWidget(progressLabel_, 0, 0);
    grid->addWidget(progressBox_, 0, 1);
    grid->addLayout(counts, 1, 1);
    // Hidden, the row keeps its place: the window does not change size while an album is made.
    for (QWidget* widget : {static_cast<QWidget*>(progressLabel_), static_cast<QWidget*>(progressBox_),
                            static_cast<QWidget*>(progressBar_), static_cast<QWidget*>(timeLeftLabel_),
                            static_cast<QWidget*>(cancelButton_)}) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
        widget->hide();
    }
    return row;
}

void Main::Start(const std::string& pageToEdit)
{
    services_.store.LoadDefaultSettings(settings_);
    form_->ShowSettings();
    // Placed first, so that the tip of the day stands centred over where the window will be.
    adjustSize();
    move(screen()->availableGeometry().center() - rect().center());
    if (pageToEdit.empty() && services_.store.ShowTipsAtStartup() == 1) ShowTipOfTheDay();
    // Where the user types first.
    form_->FieldWidget(InputField::AlbumTitle)->setFocus();
    show();
    if (!pageToEdit.empty()) OpenForEdit(pageToEdit);
}

void Main::ShowStatus(const std::string& notice) { statusBar()->showMessage(QString::fromStdString(notice)); }

void Main::NewAlbum()
{
    albumToEdit_.clear();
    SetEditAvailable(false);
    // No title, folder, cover photo or sound of the last album reaches the next one.
    form_->ClearAlbumTitle();
    settings_.PhotosFolder.clear();
    settings_.SetAlbumPath({});
    settings_.SetCoverPhoto({});
    settings_.SetAudioFile({});
    services_.store.LoadDefaultSettings(settings_);
    form_->ShowSettings();
}

void Main::ChooseAlbumToOpen()
{
    if (const auto page = pickers_.ChooseAlbumToEdit()) OpenAlbum(*page);
}

bool Main::OpenAlbum(const std::string& homePage)
{
    std::optional<AlbumSettings> recorded;
    try {
        recorded = AlbumRecordFile::ReadSettings(homePage);
    } catch (const FileError& error) {
        services_.messages.Show({.text = std::string("The album could not be opened.\r\n") + error.what()});
        return false;
    }
    if (!recorded) {
        services_.messages.Show(
            {.text = "The folder of \"" + homePage + "\" holds no album that Pictavelo can open again: it has no " +
                     std::string(AlbumRecordFile::kName) +
                     ", which an album gets each time Pictavelo makes it.\r\nCreate the album once more to open it "
                     "later."});
        return false;
    }
    settings_ = *std::move(recorded);
    form_->ShowWholeAlbum();
    albumToEdit_ = settings_.AlbumPath();
    SetEditAvailable(FileSystem::StampOf(albumToEdit_).has_value());
    recentAlbums_.Add({settings_.AlbumPath(), settings_.AlbumTitle});
    return true;
}

void Main::OpenRecentAlbum(const RecentAlbum& album)
{
    const auto albumFolder = PathText::FolderPart(album.homePage);
    if (!FileSystem::StampOf(PathText::Join(albumFolder, AlbumRecordFile::kName))) {
        recentAlbums_.Remove(album.homePage);
        services_.messages.Show({.text = "The album \"" + album.homePage +
                                         "\" is no longer there, or no longer has its record; it is taken off the "
                                         "list of recent albums."});
        return;
    }
    OpenAlbum(album.homePage);
}

void Main::ListRecentAlbums()
{
    for (auto* item : recentItems_) delete item;
    recentItems_.clear();
    const auto albums = recentAlbums_.List();
    for (std::size_t place = 0; place < albums.size(); ++place) {
        const auto& album = albums[place];
        // "&" marks the key of the item; an "&" of the title itself is doubled.
        auto text = QString::fromStdString(album.title).replace("&", "&&");
        auto* item = new QAction(
            QString("&%1 %2 (%3)").arg(place + 1).arg(text, QString::fromStdString(album.homePage).replace("&", "&&")),
            fileMenu_);
        item->setObjectName(QString("mnuRecent%1").arg(place + 1));
        connect(item, &QAction::triggered, this, [this, album] { OpenRecentAlbum(album); });
        fileMenu_->insertAction(exitSeparator_, item);
        recentItems_.push_back(item);
    }
    // The list stands between two separators, and without albums there is one.
    exitSeparator_->setVisible(!albums.empty());
}

void Main::ChooseAlbumToEdit()
{
    if (const auto page = pickers_.ChooseAlbumToEdit()) OpenForEdit(*page);
}

void Main::OpenForEdit(const std::string& page)
{
    settings_.SetAlbumPath(page);
    form_->ShowSettings();
    ShowEditor(page, &Main::NewAlbum);
}

void Main::EditAlbum()
{
    // Unavailable until an album has been created.
    if (!albumToEdit_.empty()) ShowEditor(albumToEdit_, nullptr);
}

void Main::ShowEditor(const std::string& page, void (Main::*after)())
{
    auto* editor = new Edit(page, services_.messages, services_.dialogs, this);
    if (after) connect(editor, &Edit::closed, this, after);
    editor->Start();
}

void Main::Exit()
{
    // Ends at once: no window is asked to close and nothing is saved.
    QCoreApplication::exit(0);
}

void Main::CreateAlbum()
{
    if (IsCreatingAlbum() || !form_->TakeTypedPaths()) return;
    // The window takes no input until the command ends, but keeps painting.
    SetInputEnabled(false);
    runner_->Start(settings_);
}

void Main::CancelCreateAlbum()
{
    if (!IsCreatingAlbum()) return;
    runner_->Cancel();
    cancelButton_->setEnabled(false);
    cancelKey_->setEnabled(false);
}

void Main::OnCreateAlbumFinished(const CreateAlbumResult& result)
{
    SetInputEnabled(true);
    if (result.outcome == CreateAlbumResult::Outcome::Created) {
        albumToEdit_ = result.albumPath;
        SetEditAvailable(true);
        recentAlbums_.Add({result.albumPath, settings_.AlbumTitle});
    }
    const bool closing = std::exchange(closeAfterRun_, false);
    // The album record lets the next run complete what this one left.
    if (result.outcome == CreateAlbumResult::Outcome::Cancelled && !closing)
        services_.messages.Show({.text = kStoppedMessage, .icon = MessageIcon::Information});
    if (auto* field = form_->FieldWidget(result.focus)) field->setFocus();
    emit createAlbumFinished(result.outcome);
    if (closing) close();
}

void Main::ShowProgressRow(bool shown)
{
    const std::initializer_list<QWidget*> counts = {progressBar_, timeLeftLabel_, cancelButton_};
    if (shown) {
        progressBar_->setRange(0, 0);
        timeLeftLabel_->clear();
        cancelButton_->setEnabled(true);
        cancelKey_->setEnabled(true);
        progressLabel_->show();
        progressLabel_->repaint();
        progressBox_->show();
        for (auto* widget : counts) widget->show();
    } else {
        cancelKey_->setEnabled(false);
        for (auto* widget : counts) widget->hide();
        progressBox_->hide();
        progressLabel_->hide();
    }
}

void Main::ShowProgress(const QString& text, int photo, int photoCount, const QString& timeLeft)
{
    // A long path keeps the pass and the file name in sight; the tooltip holds it whole.
    const int room = progressBox_->width() - kBoxPadding;
    progressBox_->setText(progressBox_->fontMetrics().elidedText(text, Qt::ElideMiddle, room));
    progressBox_->setToolTip(text);
    progressBox_->setCursorPosition(0);
    // Until the first pass has counted the photos, the bar only shows that work goes on.
    progressBar_->setRange(0, photoCount);
    progressBar_->setValue(photoCount > 0 ? photo : 0);
    timeLeftLabel_->setText(timeLeft);
}

void Main::ShowPreview()
{
    pickers_.RememberBackImage();
    ShowDesignPreview(settings_, services_.programFolder, services_.messages, services_.dialogRunner, this);
}

void Main::SaveDefaults() { services_.store.SaveCurrentSettingsAsDefault(settings_); }

void Main::RestoreDefaults()
{
    services_.store.PutOriginalDefaults(settings_);
    form_->ShowSettings();
    services_.store.SaveCurrentSettingsAsDefault(settings_);
}

void Main::ShowHelpTopics() { help_.DisplayTopic(this, kHelpFile); }

void Main::ShowQuickTutorial() { help_.DisplayTopic(this, kTutorialTopic); }

void Main::ShowTipOfTheDay()
{
    Tips tips(services_.store, services_.programFolder, this);
    services_.dialogRunner.Run(tips);
}

void Main::ShowAbout()
{
    About about(this);
    services_.dialogRunner.Run(about);
}

// The program has no web site yet; its help, in the system's browser, stands in for one.
void Main::OpenWebSite() { services_.desktop.Open(QUrl::fromLocalFile(QString::fromStdString(help_.ContentsPath()))); }

void Main::OnToolbarButtonClick(int position)
{
    switch (position) {
    case kCreateAlbumButton: createAlbumItem_->trigger(); break;
    case kEditAlbumButton: editAlbumItem_->trigger(); break;
    case kPreviewButton: previewItem_->trigger(); break;
    case kSaveDefaultsButton: saveDefaultsItem_->trigger(); break;
    case kHelpButton: helpTopicsItem_->trigger(); break;
    default: break;
    }
}

void Main::dragEnterEvent(QDragEnterEvent* event)
{
    // While an album is made the window takes no input, drops included.
    if (!IsCreatingAlbum() && WhatIsDropped(*event->mimeData())) event->acceptProposedAction();
    else event->ignore();
}

void Main::dropEvent(QDropEvent* event)
{
    const auto dropped = WhatIsDropped(*event->mimeData());
    if (!dropped || IsCreatingAlbum()) return event->ignore();
    event->acceptProposedAction();
    // After the drop has ended: the program it came from waits for its end, and a message or
    // the editor would hold it.
    QMetaObject::invokeMethod(
        this,
        [this, dropped = *dropped] {
            if (!dropped.folder) OpenForEdit(dropped.path);
            else if (pickers_.TakePhotosFolder(dropped.path)) form_->ShowSettings();
        },
        Qt::QueuedConnection);
}

void Main::SetEditAvailable(bool available)
{
    // The menu itself, not only its entry in the menu bar: a menu follows the menu bar when
    // that is enabled again after Create Album, unless it was disabled on its own.
    editMenu_->setEnabled(available);
    toolbar_->SetButtonVisible(kEditAlbumButton, available);
}

void Main::SetInputEnabled(bool enabled)
{
    menuBar()->setEnabled(enabled);
    toolbar_->setEnabled(enabled);
    form_->setEnabled(enabled);
}

void Main::closeEvent(QCloseEvent* event)
{
    if (IsCreatingAlbum()) {
        // The window stays until the run has stopped: its worker writes into the album until then.
        event->ignore();
        if (closeAfterRun_ || !services_.messages.AskYesNo({.text = kStopQuestion, .icon = MessageIcon::Warning}))
            return;
        // The run may have ended while the question was up.
        if (IsCreatingAlbum()) {
            closeAfterRun_ = true;
            CancelCreateAlbum();
            return;
        }
        event->accept();
    }
    QMainWindow::closeEvent(event);
}

}  // namespace pictavelo
