#include "ui/Main.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>

#include "editor/Edit.h"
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

}  // namespace

Main::Main(MainServices services, QWidget* parent)
    : QMainWindow(parent),
      services_(std::move(services)),
      commonDialog_(services_.dialogs, this),
      pickers_(settings_, commonDialog_, services_.dialogs, this, services_.programFolder),
      help_(services_.programFolder),
      runner_(new CreateAlbumRunner(services_.messages, services_.desktop, services_.programFolder,
                                    services_.workerProgress, this))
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

    connect(runner_, &CreateAlbumRunner::progressDisplayChanged, this, &Main::ShowProgressRow);
    connect(runner_, &CreateAlbumRunner::progressTextChanged, this, [this](const QString& text) {
        progressBox_->setText(text);
        progressBox_->setCursorPosition(0);
    });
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

    auto* file = addMenu("mnuFile", "&File");
    addItem(file, "mnuFileNew", "&New", &Main::NewAlbum)->setShortcut(Qt::CTRL | Qt::Key_N);
    addItem(file, "mnuFileOpen", "&Open for Edit...", &Main::ChooseAlbumToEdit)->setShortcut(Qt::CTRL | Qt::Key_O);
    addSeparator(file, "mnuS1");
    addItem(file, "mnuExit", "E&xit", &Main::Exit)->setShortcut(Qt::CTRL | Qt::Key_Q);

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
    grid->addWidget(progressLabel_, 0, 0);
    grid->addWidget(progressBox_, 0, 1);
    // Hidden, the row keeps its place: the window does not change size while an album is made.
    for (QWidget* widget : {static_cast<QWidget*>(progressLabel_), static_cast<QWidget*>(progressBox_)}) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
        widget->hide();
    }
    return row;
}

void Main::Start()
{
    services_.store.LoadDefaultSettings(settings_);
    form_->ShowSettings();
    // Placed first, so that the tip of the day stands centred over where the window will be.
    adjustSize();
    move(screen()->availableGeometry().center() - rect().center());
    if (services_.store.ShowTipsAtStartup() == 1) ShowTipOfTheDay();
    // Where the user types first.
    form_->FieldWidget(InputField::AlbumTitle)->setFocus();
    show();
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
    if (IsCreatingAlbum()) return;
    // The window takes no input until the command ends, but keeps painting.
    SetInputEnabled(false);
    runner_->Start(settings_);
}

void Main::OnCreateAlbumFinished(const CreateAlbumResult& result)
{
    SetInputEnabled(true);
    if (result.outcome == CreateAlbumResult::Outcome::Created) {
        albumToEdit_ = result.albumPath;
        SetEditAvailable(true);
    }
    if (auto* field = form_->FieldWidget(result.focus)) field->setFocus();
    emit createAlbumFinished(result.outcome);
}

void Main::ShowProgressRow(bool shown)
{
    if (shown) {
        progressLabel_->show();
        progressLabel_->repaint();
        progressBox_->show();
    } else {
        progressBox_->hide();
        progressLabel_->hide();
    }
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
    // An album half written cannot be left: the window stays until the command ends.
    if (IsCreatingAlbum()) event->ignore();
    else QMainWindow::closeEvent(event);
}

}  // namespace pictavelo
