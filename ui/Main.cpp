#include "ui/Main.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/About.h"
#include "ui/ColourBox.h"
#include "ui/CreateAlbumRunner.h"
#include "ui/PositionToolbar.h"
#include "ui/Tips.h"

namespace pictavelo {

namespace {

// The maker's web site, opened by the Help menu.
constexpr char kMakerWebAddress[] = "https://www.orvelmark.example/";

constexpr char kHelpFile[] = "Pictavelo.chm";
constexpr char kTutorialTopic[] = "Pictavelo.chm::/tutorial.htm";

// Toolbar positions; 3 and 5 are separators.
constexpr int kCreateAlbumButton = 1;
constexpr int kEditAlbumButton = 2;
constexpr int kPreviewButton = 4;
constexpr int kSaveDefaultsButton = 6;
constexpr int kHelpButton = 7;

constexpr int kClientWidth = 542;
constexpr int kBrowseButtonWidth = 28;

// A row of a label, a locked box showing a path and a "..." button that picks it.
struct PathRow {
    const char* labelName;
    const char* caption;
    const char* labelTip;
    const char* boxName;
    const char* boxTip;
    const char* buttonName;
    const char* buttonTip;
    void (Pickers::*pick)();
    std::string (*shown)(const AlbumSettings&);
};

constexpr std::array<PathRow, 4> kPathRows = {{
    {"Label1", "Photos Folder:", "The Photos Folder is the folder where your images are organised.",
     "txtImagesFolder", "The Photos Folder is the folder where your image files are organised.", "btnImagesFolder",
     "Navigate to the photos folder.", &Pickers::ChoosePhotosFolder,
     [](const AlbumSettings& settings) { return settings.PhotosFolder; }},
    {"Label3", "Save Album As:",
     "The folder and file name for where you want your album to be created. This should be an empty folder.",
     "txtDestPath",
     "The folder and file name for where you want your album to be created. This should be an empty folder.",
     "btnDestPath", "Navigate to the save album as folder.", &Pickers::ChooseAlbumFile,
     [](const AlbumSettings& settings) { return settings.AlbumPath(); }},
    {"Label4", "Cover Photo:", "The photo you want to appear on the album's home page. You can leave this blank.",
     "txtCoverPhoto", "The photo you want to appear on the album's home page. You can leave this blank.",
     "btnCoverPhoto", "Navigate to the cover folder photo.", &Pickers::ChooseCoverPhoto,
     [](const AlbumSettings& settings) { return settings.CoverPhotoPath(); }},
    {"Label12", "Background Image", "The pattern you want to appear on photo pages. You can leave this blank.",
     "txtBackImage", "The backgound image you want to appear on photo pages. You can leave this blank.",
     "btnBackImage", "Navigate to the backgound image file.", &Pickers::ChooseBackgroundImage,
     [](const AlbumSettings& settings) { return settings.Design.BackImage; }},
}};

constexpr PathRow kAudioRow = {"Label15", "Audio File:", nullptr, "txtMP3", nullptr, "btnAudioFile", nullptr,
                               &Pickers::ChooseAudioFile,
                               [](const AlbumSettings& settings) { return settings.AudioFilePath(); }};

// A colour row of the Format frame; the first four stand in the left column.
struct ColourRow {
    const char* labelName;
    const char* caption;
    const char* boxName;
    const char* buttonName;
    const char* tip;  // of the label and the box
    const char* buttonTip;
    const char* dialogTitle;
    ColourNumber DesignSettings::*colour;
};

constexpr std::array<ColourRow, 7> kColourRows = {{
    {"Label6", "Page Background:", "txtBackColour", "btnBackColour",
     "Click the button on the right to select the colour of the page background.",
     "Select the page backgound colour from the Windows pallette.", "Select Background Colour",
     &DesignSettings::BackColour},
    {"Label14", "Title Font Colour:", "txtTitleForeground", "btnTitleForeground",
     "Click the button on the right to select the colour of the title font.",
     "Select the title font colour from the Windows pallette.", "Select Title Foreground Colour",
     &DesignSettings::TitleForeground},
    {"Label8", "Section Font Colour:", "txtSectionForeground", "btnSectionForeground",
     "Click the button on the right to select the section font colour.",
     "Select the section font colour from the Windows pallette.", "Select Section Foreground Colour",
     &DesignSettings::SectionForeground},
    {"Label9", "Section Background:", "txtSectionBackground", "btnSectionBackColour",
     "Click the button on the right to select the section background colour.",
     "Select the section background colour from the Windows pallette.", "Select Section Background Colour",
     &DesignSettings::SectionBackground},
    {"Label10", "Content Font Colour:", "txtContentForeground", "btnContentForeground",
     "Click the button on the right to select the content font colour.",
     "Select the content font colour from the Windows pallette.", "Select Content Foreground Colour",
     &DesignSettings::ContentForeground},
    {"Label11", "Content Background:", "txtContentBackground", "btnContentBackground",
     "Click the button on the right to select the content background colour.",
     "Select the content background colour from the Windows pallette.", "Select Content Background Colour",
     &DesignSettings::ContentBackground},
    {"Label13", "Link Font Colour:", "txtLinkColour", "btnLinkColour",
     "Click the button on the right to select the  link font colour.",
     "Select the link font colour from the Windows pallette.", "Select Link Colour", &DesignSettings::LinkColour},
}};
constexpr int kColourRowsPerColumn = 4;

constexpr char kTitleTip[] = "The Album Title will appear in the title bar of the album and at the top of each page.";
constexpr char kFontTip[] = "Click the combo box to select the font style.";

void SetTip(QWidget* widget, const char* tip)
{
    if (tip) widget->setToolTip(tip);
}

QLabel* MakeLabel(const char* name, const char* caption, const char* tip, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    SetTip(label, tip);
    return label;
}

// A box the user cannot type into; the pickers fill it.
QLineEdit* MakeLockedBox(const char* name, const char* tip, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    SetTip(box, tip);
    return box;
}

QPushButton* MakeBrowseButton(const char* name, const char* tip, QWidget* parent)
{
    auto* button = new QPushButton("...", parent);
    button->setObjectName(name);
    button->setFixedWidth(kBrowseButtonWidth);
    SetTip(button, tip);
    return button;
}

QGridLayout* MakeRowsLayout(QWidget* parent)
{
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(8, 2, 8, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    return grid;
}

QGroupBox* MakeFrame(const char* title, QWidget* parent)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(title);
    return frame;
}

}  // namespace

Main::Main(MainServices services, QWidget* parent)
    : QMainWindow(parent),
      services_(std::move(services)),
      commonDialog_(services_.dialogs, this),
      pickers_(settings_, commonDialog_, services_.dialogs, this, services_.programFolder),
      help_(services_.programFolder),
      runner_(new CreateAlbumRunner(services_.messages, services_.programFolder, services_.workerProgress, this))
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
    setCentralWidget(BuildForm());
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(runner_, &CreateAlbumRunner::progressDisplayChanged, this, &Main::ShowProgressRow);
    connect(runner_, &CreateAlbumRunner::progressTextChanged, this, [this](const QString& text) {
        txtProcessing_->setText(text);
        txtProcessing_->setCursorPosition(0);
    });
    connect(runner_, &CreateAlbumRunner::finished, this, &Main::OnCreateAlbumFinished);

    SetEditAvailable(false);
    ShowSettings();
}

Main::~Main() = default;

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
    addItem(file, "mnuFileNew", "&New", &Main::NewAlbum);
    addItem(file, "mnuFileOpen", "&Open for Edit...", nullptr);
    addSeparator(file, "mnuS1");
    addItem(file, "mnuExit", "E&xit", &Main::Exit);

    mnuEdit_ = addMenu("mnuEdit", "&Edit");
    mnuEditAlbum_ = addItem(mnuEdit_, "mnuEditAlbum", "&Album...", nullptr);

    auto* actions = addMenu("mnuOptions", "&Actions");
    mnuMake_ = addItem(actions, "mnuMake", "&Create Album", &Main::CreateAlbum);
    mnuPreview_ = addItem(actions, "mnuPreview", "&Preview", nullptr);

    auto* settings = addMenu("mnuSettings", "&Settings");
    mnuDefault_ = addItem(settings, "mnuDefault", "Save &Current Settings As Default", &Main::SaveDefaults);
    addItem(settings, "mnuRestore", "&Restore Original Defaults", &Main::RestoreDefaults);

    auto* help = addMenu("mnuHelp", "&Help");
    mnuTopics_ = addItem(help, "mnuTopics", "&Help Topics...", &Main::ShowHelpTopics);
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

QWidget* Main::BuildForm()
{
    // One width for the labels of every row that holds a long box, so that the boxes of
    // the title row, the frames and the progress row start in one line.
    std::vector<const char*> captions = {"Album Title:", kAudioRow.caption, "Processing:"};
    for (const auto& row : kPathRows) captions.push_back(row.caption);
    for (std::size_t i = 0; i < kColourRowsPerColumn; ++i) captions.push_back(kColourRows[i].caption);
    for (const auto* caption : captions)
        labelColumnWidth_ = std::max(labelColumnWidth_, fontMetrics().horizontalAdvance(caption) + 4);

    auto* central = new QWidget(this);
    central->setFixedWidth(kClientWidth);
    form_ = new QWidget(central);
    auto* paths = BuildPathsFrame();

    // The rows outside the frames line up with the rows inside them.
    paths->ensurePolished();
    const int inset = paths->contentsMargins().left() + paths->layout()->contentsMargins().left();
    const int rightInset = paths->contentsMargins().right() + paths->layout()->contentsMargins().right();

    auto* titleRow = new QGridLayout;
    titleRow->setContentsMargins(inset, 2, rightInset, 2);
    titleRow->setHorizontalSpacing(6);
    titleRow->setColumnMinimumWidth(0, labelColumnWidth_);
    // Where the rows below have their "..." buttons, so that the title box ends where their
    // boxes end. The column stays empty, and a grid puts no spacing before an empty column.
    titleRow->setColumnMinimumWidth(2, kBrowseButtonWidth + titleRow->horizontalSpacing());
    titleRow->addWidget(MakeLabel("Label5", "Album Title:", kTitleTip, form_), 0, 0);
    txtAlbumName_ = new QLineEdit(form_);
    txtAlbumName_->setObjectName("txtAlbumName");
    txtAlbumName_->setToolTip(kTitleTip);
    titleRow->addWidget(txtAlbumName_, 0, 1);
    connect(txtAlbumName_, &QLineEdit::textChanged, this,
            [this](const QString& title) { settings_.AlbumTitle = title.toStdString(); });

    auto* formLayout = new QVBoxLayout(form_);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(4);
    formLayout->addLayout(titleRow);
    formLayout->addWidget(paths);
    formLayout->addWidget(BuildFormatFrame());
    formLayout->addWidget(BuildSoundsFrame());

    auto* progressRow = BuildProgressRow(central);
    progressRow->layout()->setContentsMargins(inset, 2, rightInset, 2);

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(2);
    layout->addWidget(form_);
    layout->addWidget(progressRow);
    return central;
}

QWidget* Main::BuildPathsFrame()
{
    auto* frame = MakeFrame("Paths", form_);
    auto* grid = MakeRowsLayout(frame);
    grid->setColumnMinimumWidth(0, labelColumnWidth_);
    for (std::size_t i = 0; i < kPathRows.size(); ++i) {
        const auto& row = kPathRows[i];
        const int line = int(i);
        grid->addWidget(MakeLabel(row.labelName, row.caption, row.labelTip, frame), line, 0);
        pathBoxes_[i] = MakeLockedBox(row.boxName, row.boxTip, frame);
        grid->addWidget(pathBoxes_[i], line, 1);
        auto* button = MakeBrowseButton(row.buttonName, row.buttonTip, frame);
        grid->addWidget(button, line, 2);
        connect(button, &QPushButton::clicked, this, [this, pick = row.pick] {
            (pickers_.*pick)();
            ShowSettings();
        });
    }
    return frame;
}

QWidget* Main::BuildFormatFrame()
{
    auto* frame = MakeFrame("Format", form_);
    auto* grid = MakeRowsLayout(frame);
    // Columns: label, box, button, a gap, and the same again for the right half.
    constexpr int kRightColumn = 4;
    grid->setColumnMinimumWidth(0, labelColumnWidth_);
    grid->setColumnMinimumWidth(3, 10);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(kRightColumn + 1, 1);
    const int boxHeight = QLineEdit().sizeHint().height();

    for (std::size_t i = 0; i < kColourRows.size(); ++i) {
        const auto& row = kColourRows[i];
        const int line = int(i % kColourRowsPerColumn);
        const int column = i < kColourRowsPerColumn ? 0 : kRightColumn;
        grid->addWidget(MakeLabel(row.labelName, row.caption, row.tip, frame), line, column);
        colourBoxes_[i] = new ColourBox(frame);
        colourBoxes_[i]->setObjectName(row.boxName);
        colourBoxes_[i]->setToolTip(row.tip);
        colourBoxes_[i]->setFixedHeight(boxHeight);
        colourBoxes_[i]->setMinimumWidth(60);
        grid->addWidget(colourBoxes_[i], line, column + 1);
        auto* button = MakeBrowseButton(row.buttonName, row.buttonTip, frame);
        grid->addWidget(button, line, column + 2);
        connect(button, &QPushButton::clicked, this, [this, &row, box = colourBoxes_[i]] {
            pickers_.ChooseColour(settings_.Design.*row.colour, row.dialogTitle);
            box->SetColour(settings_.Design.*row.colour);
        });
    }

    grid->addWidget(MakeLabel("Label7", "Font Style:", kFontTip, frame), kColourRowsPerColumn - 1, kRightColumn);
    txtFont_ = new QComboBox(frame);
    txtFont_->setObjectName("txtFont");
    txtFont_->setToolTip(kFontTip);
    for (const auto style : kFontStyles) txtFont_->addItem(QString::fromLatin1(style.data(), qsizetype(style.size())));
    txtFont_->setCurrentIndex(-1);
    grid->addWidget(txtFont_, kColourRowsPerColumn - 1, kRightColumn + 1, 1, 2);
    connect(txtFont_, &QComboBox::currentIndexChanged, this,
            [this] { settings_.Design.Font = txtFont_->currentText().toStdString(); });
    return frame;
}

QWidget* Main::BuildSoundsFrame()
{
    auto* frame = MakeFrame("Sounds", form_);
    auto* grid = MakeRowsLayout(frame);
    grid->setColumnMinimumWidth(0, labelColumnWidth_);
    grid->addWidget(MakeLabel(kAudioRow.labelName, kAudioRow.caption, kAudioRow.labelTip, frame), 0, 0);
    txtMP3_ = MakeLockedBox(kAudioRow.boxName, kAudioRow.boxTip, frame);
    grid->addWidget(txtMP3_, 0, 1);
    auto* button = MakeBrowseButton(kAudioRow.buttonName, kAudioRow.buttonTip, frame);
    grid->addWidget(button, 0, 2);
    connect(button, &QPushButton::clicked, this, [this] {
        (pickers_.*kAudioRow.pick)();
        ShowSettings();
    });

    chkLoop_ = new QCheckBox("Loop", frame);
    chkLoop_->setObjectName("chkLoop");
    chkLoop_->setChecked(settings_.LoopSound);
    chkCover_ = new QCheckBox("Cover Page Only", frame);
    chkCover_->setObjectName("chkCover");
    chkCover_->setChecked(settings_.SoundOnCoverOnly);
    auto* checks = new QHBoxLayout;
    checks->setSpacing(16);
    checks->addWidget(chkLoop_);
    checks->addWidget(chkCover_);
    checks->addStretch();
    grid->addLayout(checks, 1, 1, 1, 2);
    connect(chkLoop_, &QCheckBox::toggled, this, [this](bool ticked) { settings_.LoopSound = ticked; });
    connect(chkCover_, &QCheckBox::toggled, this, [this](bool ticked) { settings_.SoundOnCoverOnly = ticked; });

    // The sound options mean something only while there is a sound; they keep their ticks.
    const auto applyAudioRule = [this](const QString& audioFile) {
        chkLoop_->setEnabled(!audioFile.isEmpty());
        chkCover_->setEnabled(!audioFile.isEmpty());
    };
    connect(txtMP3_, &QLineEdit::textChanged, this, applyAudioRule);
    applyAudioRule(txtMP3_->text());
    return frame;
}

QWidget* Main::BuildProgressRow(QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* grid = new QGridLayout(row);
    grid->setHorizontalSpacing(6);
    grid->setColumnMinimumWidth(0, labelColumnWidth_);
    label2_ = MakeLabel("Label2", "Processing:", nullptr, row);
    txtProcessing_ = MakeLockedBox("txtProcessing", nullptr, row);
    txtProcessing_->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(label2_, 0, 0);
    grid->addWidget(txtProcessing_, 0, 1);
    // Hidden, the row keeps its place: the window does not change size while an album is made.
    for (QWidget* widget : {static_cast<QWidget*>(label2_), static_cast<QWidget*>(txtProcessing_)}) {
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
    ShowSettings();
    // Placed first, so that the tip of the day stands centred over where the window will be.
    adjustSize();
    move(screen()->availableGeometry().center() - rect().center());
    if (services_.store.ShowTipsAtStartup() == 1) ShowTipOfTheDay();
    show();
}

void Main::NewAlbum()
{
    albumToEdit_.clear();
    SetEditAvailable(false);
    // No title, folder, cover photo or sound of the last album reaches the next one.
    txtAlbumName_->clear();
    settings_.PhotosFolder.clear();
    settings_.SetAlbumPath({});
    settings_.SetCoverPhoto({});
    settings_.SetAudioFile({});
    services_.store.LoadDefaultSettings(settings_);
    ShowSettings();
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
    if (auto* field = FieldWidget(result.focus)) field->setFocus();
    emit createAlbumFinished(result.outcome);
}

void Main::ShowProgressRow(bool shown)
{
    if (shown) {
        label2_->show();
        label2_->repaint();
        txtProcessing_->show();
    } else {
        txtProcessing_->hide();
        label2_->hide();
    }
}

void Main::SaveDefaults() { services_.store.SaveCurrentSettingsAsDefault(settings_); }

void Main::RestoreDefaults()
{
    services_.store.PutOriginalDefaults(settings_);
    ShowSettings();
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

void Main::OpenWebSite() { QDesktopServices::openUrl(QUrl(kMakerWebAddress)); }

void Main::OnToolbarButtonClick(int position)
{
    switch (position) {
    case kCreateAlbumButton: mnuMake_->trigger(); break;
    case kEditAlbumButton: mnuEditAlbum_->trigger(); break;
    case kPreviewButton: mnuPreview_->trigger(); break;
    case kSaveDefaultsButton: mnuDefault_->trigger(); break;
    case kHelpButton: mnuTopics_->trigger(); break;
    default: break;
    }
}

void Main::SetEditAvailable(bool available)
{
    // The menu itself, not only its entry in the menu bar: a menu follows the menu bar when
    // that is enabled again after Create Album, unless it was disabled on its own.
    mnuEdit_->setEnabled(available);
    toolbar_->SetButtonVisible(kEditAlbumButton, available);
}

void Main::SetInputEnabled(bool enabled)
{
    menuBar()->setEnabled(enabled);
    toolbar_->setEnabled(enabled);
    form_->setEnabled(enabled);
}

void Main::ShowSettings()
{
    for (std::size_t i = 0; i < kPathRows.size(); ++i)
        pathBoxes_[i]->setText(QString::fromStdString(kPathRows[i].shown(settings_)));
    txtMP3_->setText(QString::fromStdString(kAudioRow.shown(settings_)));
    for (std::size_t i = 0; i < kColourRows.size(); ++i)
        colourBoxes_[i]->SetColour(settings_.Design.*kColourRows[i].colour);
    txtFont_->setCurrentIndex(txtFont_->findText(QString::fromStdString(settings_.Design.Font)));
}

QWidget* Main::FieldWidget(InputField field) const
{
    switch (field) {
    case InputField::AlbumTitle: return txtAlbumName_;
    case InputField::PhotosFolder: return findChild<QLineEdit*>("txtImagesFolder");
    case InputField::AlbumPath: return findChild<QLineEdit*>("txtDestPath");
    case InputField::None: break;
    }
    return nullptr;
}

void Main::closeEvent(QCloseEvent* event)
{
    // An album half written cannot be left: the window stays until the command ends.
    if (IsCreatingAlbum()) event->ignore();
    else QMainWindow::closeEvent(event);
}

}  // namespace pictavelo
