/*
 * Builds the album form from tables of rows and keeps its boxes in step with one shared settings
 * object. The Build methods walk the tables to make the controls and tie them to the setting that
 * the row names. Signals write what the user enters into the settings, and ShowSettings reads the
 * settings back into the boxes. Paths go through the pickers, which can refuse a typed one, so
 * TakeTypedPaths has to run before a command uses them. The constructor measures the labels first,
 * then builds the frames, then fills them.
 */
#include "ui/AlbumForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "settings/StoredSettings.h"
#include "ui/ColourBox.h"
#include "ui/NamedControls.h"
#include "ui/Pickers.h"

namespace pictavelo {

namespace {

constexpr int kBrowseButtonWidth = 28;

// A row of a label, a box showing a path and a "..." button that picks it. The box takes
// typing when the row can take a path that no chooser gave; else it is locked.
struct PathRow {
    const char* labelName;
    const char* caption;
    const char* labelTip;
    const char* boxName;
    const char* boxTip;
    const char* buttonName;
    const char* buttonTip;
    void (Pickers::*pick)();
    // Reads the path from the settings. It fills the box, and TakeTypedPath compares the typed
    // text with it to see whether there is anything new to take.
    std::string (*shown)(const AlbumSettings&);
    // Null, as in the rows that leave it out, makes BuildPathsFrame lock the box and
    // TakeTypedPaths pass the row by. A take that returns false has refused the path.
    bool (Pickers::*take)(const std::string&) = nullptr;
};

// The rows of the fields that a refused command can hand the focus to.
constexpr std::size_t kPhotosFolderRow = 0;
// This and kPhotosFolderRow are places in kPathRows, and FieldWidget looks the boxes up by them.
// Moving a row in the table means changing these numbers too, or the focus goes to the wrong box.
constexpr std::size_t kAlbumFileRow = 1;
// The order here is the order on the screen, from the top down, and also the index into
// pathBoxes_. That array has a fixed size of 4 in the class, so another row needs a larger array
// there.
constexpr std::array<PathRow, 4> kPathRows = {{
    {"Label1", "Photos Folder:", "The Photos Folder is the folder where your images are organised.", "txtImagesFolder",
     "The Photos Folder is the folder where your image files are organised.", "btnImagesFolder",
     "Navigate to the photos folder.", &Pickers::ChoosePhotosFolder,
     [](const AlbumSettings& settings) { return settings.PhotosFolder; }, &Pickers::TakePhotosFolder},
    {"Label3", "Save Album As:",
     "The folder and file name for where you want your album to be created. This should be an empty folder.",
     "txtDestPath",
     "The folder and file name for where you want your album to be created. This should be an empty folder.",
     "btnDestPath", "Navigate to the save album as folder.", &Pickers::ChooseAlbumFile,
     [](const AlbumSettings& settings) { return settings.AlbumPath(); }, &Pickers::TakeAlbumFile},
    {"Label4", "Cover Photo:", "The photo you want to appear on the album's home page. You can leave this blank.",
     "txtCoverPhoto", "The photo you want to appear on the album's home page. You can leave this blank.",
     "btnCoverPhoto", "Navigate to the cover folder photo.", &Pickers::ChooseCoverPhoto,
     [](const AlbumSettings& settings) { return settings.CoverPhotoPath(); }},
    {"Label12", "Background Image", "The pattern you want to appear on photo pages. You can leave this blank.",
     "txtBackImage", "The background image you want to appear on photo pages. You can leave this blank.",
     "btnBackImage", "Navigate to the background image file.", &Pickers::ChooseBackgroundImage,
     [](const AlbumSettings& settings) { return settings.Design.BackImage; }},
}};

// Stands apart from kPathRows because its row belongs to the Sounds frame. Its caption is still
// measured with the others, so that its box starts in the same line.
constexpr PathRow kAudioRow = {"Label15",
                               "Audio File:",
                               nullptr,
                               "txtMP3",
                               nullptr,
                               "btnAudioFile",
                               nullptr,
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
    // A pointer to the member of DesignSettings, so that one loop and one click handler can read
    // and change whichever colour the row stands for.
    ColourNumber DesignSettings::*colour;
};

constexpr std::array<ColourRow, 7> kColourRows = {{
    {"Label6", "Page Background:", "txtBackColour", "btnBackColour",
     "Click the button on the right to select the colour of the page background.",
     "Select the page background colour from the colour chooser.", "Select Background Colour",
     &DesignSettings::BackColour},
    {"Label14", "Title Font Colour:", "txtTitleForeground", "btnTitleForeground",
     "Click the button on the right to select the colour of the title font.",
     "Select the title font colour from the colour chooser.", "Select Title Foreground Colour",
     &DesignSettings::TitleForeground},
    {"Label8", "Section Font Colour:", "txtSectionForeground", "btnSectionForeground",
     "Click the button on the right to select the section font colour.",
     "Select the section font colour from the colour chooser.", "Select Section Foreground Colour",
     &DesignSettings::SectionForeground},
    {"Label9", "Section Background:", "txtSectionBackground", "btnSectionBackColour",
     "Click the button on the right to select the section background colour.",
     "Select the section background colour from the colour chooser.", "Select Section Background Colour",
     &DesignSettings::SectionBackground},
    {"Label10", "Content Font Colour:", "txtContentForeground", "btnContentForeground",
     "Click the button on the right to select the content font colour.",
     "Select the content font colour from the colour chooser.", "Select Content Foreground Colour",
     &DesignSettings::ContentForeground},
    {"Label11", "Content Background:", "txtContentBackground", "btnContentBackground",
     "Click the button on the right to select the content background colour.",
     "Select the content background colour from the colour chooser.", "Select Content Background Colour",
     &DesignSettings::ContentBackground},
    {"Label13", "Link Font Colour:", "txtLinkColour", "btnLinkColour",
     "Click the button on the right to select the  link font colour.",
     "Select the link font colour from the colour chooser.", "Select Link Colour", &DesignSettings::LinkColour},
}};
// Also the line at which the switches start, and the number of colour captions that count for the
// label column's width, as only the left half shares that column.
constexpr int kColourRowsPerColumn = 4;

// The design's switches, each a check box in a row of its own below the colours.
struct SwitchRow {
    const char* boxName;
    const char* caption;
    const char* tip;
    bool DesignSettings::*value;
};

// The index here is also the index into switchBoxes_, whose size of 4 in the class has to grow
// with the table.
constexpr std::array<SwitchRow, 4> kSwitchRows = {{
    {"chkThumbnails", "Small thumbnails",
     "Tick to give the thumbnail pages small copies of the photos, so that they load fast.",
     &DesignSettings::Thumbnails},
    {"chkPhotoCaptions", "Captions from photos",
     "Tick to start each photo's caption and title as the description and title stored in the photo "
     "(a caption or title set in the editor stays).",
     &DesignSettings::PhotoCaptions},
    {"chkRemoveLocation", "Remove location from copied photos",
     "Tick to leave out of the album's copies of the photos the place they were taken (their GPS data); "
     "the photos themselves are not changed.",
     &DesignSettings::RemoveLocation},
    {"chkWebCopies", "Photos for the web",
     "Tick to give the album copies of the photos made for the web: turned upright, at most 2048 pixels on "
     "their longest side (pictavelo-cli --web-size sets another size), without the photos' metadata, their "
     "location with it. The photos themselves are not changed.",
     &DesignSettings::WebCopies},
}};

constexpr char kTitleTip[] = "The Album Title will appear in the title bar of the album and at the top of each page.";
constexpr char kFontTip[] = "Click the combo box to select the font style.";

QPushButton* MakeBrowseButton(const char* name, const char* tip, QWidget* parent)
{
    auto* button = NamedControls::Button(name, "...", parent, tip);
    // The title row reserves this same width for a button it does not have, so the buttons must
    // not size themselves by their text or style.
    button->setFixedWidth(kBrowseButtonWidth);
    return button;
}

// The frames' rows line up with each other because they share these numbers. The title row copies
// the horizontal spacing of 6 by hand and reads the side margins from the Paths frame, so a new
// spacing here has to be repeated there.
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
    // The title serves as the object name too, so changing the words on the screen also changes
    // the name that findChild looks for.
    frame->setObjectName(title);
    return frame;
}

}  // namespace

// Keeps references to the settings and the pickers, and its signal handlers use them for as long
// as the form lives, so both must outlive it.
AlbumForm::AlbumForm(AlbumSettings& settings, Pickers& pickers, std::initializer_list<const char*> alignedCaptions,
                     QWidget* parent)
    : QWidget(parent), settings_(settings), pickers_(pickers)
{
    setObjectName("AlbumForm");
    // One width for the labels of every row that holds a long box, so that the boxes of
    // the title row, the frames and the rows outside the form start in one line.
    std::vector<const char*> captions = {"Album Title:", kAudioRow.caption};
    captions.insert(captions.end(), alignedCaptions);
    for (const auto& row : kPathRows) captions.push_back(row.caption);
    for (std::size_t i = 0; i < kColourRowsPerColumn; ++i) captions.push_back(kColourRows[i].caption);
    // The widest caption wins, with 4 pixels to spare: captions 80, 131 and 95 pixels wide give a
    // column of 135. The Build methods read this width, so it has to be final before the first of
    // them runs.
    for (const auto* caption : captions)
        labelColumnWidth_ = std::max(labelColumnWidth_, fontMetrics().horizontalAdvance(caption) + 4);

    // Made first, so that the focus starts in it and Tab goes on from it down the form.
    albumTitleBox_ = new QLineEdit(this);
    // Built ahead of the title row, which stands above it, because that row takes its margins from
    // this frame. The frame is polished before they are read, since a style can still change them
    // until then.
    auto* paths = BuildPathsFrame();
    // The title row lines up with the rows inside the frames.
    paths->ensurePolished();
    // The frame's own margin and that of the layout inside it add up: a frame margin of 3 and the
    // layout's 8 put the title label 11 pixels in.
    rowMargins_ = {paths->contentsMargins().left() + paths->layout()->contentsMargins().left(), 2,
                   paths->contentsMargins().right() + paths->layout()->contentsMargins().right(), 2};

    auto* titleRow = new QGridLayout;
    titleRow->setContentsMargins(rowMargins_);
    titleRow->setHorizontalSpacing(6);
    titleRow->setColumnMinimumWidth(0, labelColumnWidth_);
    // Where the rows below have their "..." buttons, so that the title box ends where their
    // boxes end. The column stays empty, and a grid puts no spacing before an empty column.
    titleRow->setColumnMinimumWidth(2, kBrowseButtonWidth + titleRow->horizontalSpacing());
    titleRow->addWidget(NamedControls::Label("Label5", "Album Title:", this, kTitleTip), 0, 0);
    albumTitleBox_->setObjectName("txtAlbumName");
    albumTitleBox_->setToolTip(kTitleTip);
    titleRow->addWidget(albumTitleBox_, 0, 1);
    // textChanged also comes when the program sets the text. ShowWholeAlbum thus writes back the
    // title it has just read, which changes nothing, and ClearAlbumTitle empties the setting along
    // with the box.
    connect(albumTitleBox_, &QLineEdit::textChanged, this,
            [this](const QString& title) { settings_.AlbumTitle = title.toStdString(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(titleRow);
    layout->addWidget(paths);
    layout->addWidget(BuildFormatFrame());
    layout->addWidget(BuildSoundsFrame());
    // Comes last, as it writes into boxes that the three Build methods have to make first. It
    // leaves out the album title.
    ShowSettings();
}

QGroupBox* AlbumForm::BuildPathsFrame()
{
    auto* frame = MakeFrame("Paths", this);
    auto* grid = MakeRowsLayout(frame);
    grid->setColumnMinimumWidth(0, labelColumnWidth_);
    for (std::size_t i = 0; i < kPathRows.size(); ++i) {
        const auto& row = kPathRows[i];
        const int line = int(i);
        grid->addWidget(NamedControls::Label(row.labelName, row.caption, frame, row.labelTip), line, 0);
        // Only a row with a take function gets a box that can be edited and a handler for the end
        // of typing, so TakeTypedPath is never called from here with a null take.
        if (row.take) {
            pathBoxes_[i] = NamedControls::Box(row.boxName, frame, row.boxTip);
            // A folder or page dropped on the box goes to the window, which takes it as a path.
            pathBoxes_[i]->setAcceptDrops(false);
            // Once the key or the focus change that ended the typing is through: the box is still
            // at work on it when it tells, and a box that goes with the window takes nothing.
            connect(
                pathBoxes_[i], &QLineEdit::editingFinished, this, [this, i] { TakeTypedPath(i); },
                Qt::QueuedConnection);
        } else {
            pathBoxes_[i] = NamedControls::LockedBox(row.boxName, frame, row.boxTip);
        }
        grid->addWidget(pathBoxes_[i], line, 1);
        auto* button = MakeBrowseButton(row.buttonName, row.buttonTip, frame);
        grid->addWidget(button, line, 2);
        connect(button, &QPushButton::clicked, this, [this, pick = row.pick] {
            (pickers_.*pick)();
            // Shows all the settings again and not just this row, so that whatever the picker
            // changed comes into sight. After a pick that changed nothing, the boxes get the texts
            // they should already show.
            ShowSettings();
        });
    }
    return frame;
}

QGroupBox* AlbumForm::BuildFormatFrame()
{
    auto* frame = MakeFrame("Format", this);
    auto* grid = MakeRowsLayout(frame);
    // Columns: label, box, button, a gap, and the same again for the right half.
    constexpr int kRightColumn = 4;
    grid->setColumnMinimumWidth(0, labelColumnWidth_);
    grid->setColumnMinimumWidth(3, 10);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(kRightColumn + 1, 1);
    // A line edit made only to be measured gives the colour boxes, which have no text to size
    // them, the height of the text boxes.
    const int boxHeight = QLineEdit().sizeHint().height();

    for (std::size_t i = 0; i < kColourRows.size(); ++i) {
        const auto& row = kColourRows[i];
        const int line = int(i % kColourRowsPerColumn);
        const int column = i < kColourRowsPerColumn ? 0 : kRightColumn;
        grid->addWidget(NamedControls::Label(row.labelName, row.caption, frame, row.tip), line, column);
        colourBoxes_[i] = new ColourBox(frame);
        colourBoxes_[i]->setObjectName(row.boxName);
        colourBoxes_[i]->setToolTip(row.tip);
        colourBoxes_[i]->setFixedHeight(boxHeight);
        colourBoxes_[i]->setMinimumWidth(60);
        grid->addWidget(colourBoxes_[i], line, column + 1);
        auto* button = MakeBrowseButton(row.buttonName, row.buttonTip, frame);
        grid->addWidget(button, line, column + 2);
        // The handler may keep a reference to the row, because the table is a constant that lasts
        // as long as the program. The box is captured by value, as the loop's index will be gone.
        connect(button, &QPushButton::clicked, this, [this, &row, box = colourBoxes_[i]] {
            pickers_.ChooseColour(settings_.Design.*row.colour, row.dialogTitle);
            box->SetColour(settings_.Design.*row.colour);
        });
    }

    grid->addWidget(NamedControls::Label("Label7", "Font Style:", frame, kFontTip), kColourRowsPerColumn - 1,
                    kRightColumn);
    fontList_ = new QComboBox(frame);
    fontList_->setObjectName("txtFont");
    fontList_->setToolTip(kFontTip);
    for (const auto style : kFontStyles) fontList_->addItem(QString::fromLatin1(style.data(), qsizetype(style.size())));
    // Adding the first item to an empty list selects it. The choice is undone before the signal is
    // connected, so that filling the list does not write a font into the settings.
    fontList_->setCurrentIndex(-1);
    // Spans the box and button columns, as the list needs no "..." button.
    grid->addWidget(fontList_, kColourRowsPerColumn - 1, kRightColumn + 1, 1, 2);
    connect(fontList_, &QComboBox::currentIndexChanged, this,
            [this] { settings_.Design.Font = fontList_->currentText().toStdString(); });

    for (std::size_t i = 0; i < kSwitchRows.size(); ++i) {
        const auto& row = kSwitchRows[i];
        switchBoxes_[i] = new QCheckBox(row.caption, frame);
        switchBoxes_[i]->setObjectName(row.boxName);
        switchBoxes_[i]->setToolTip(row.tip);
        grid->addWidget(switchBoxes_[i], kColourRowsPerColumn + int(i), 1, 1, -1);
        connect(switchBoxes_[i], &QCheckBox::toggled, this,
                [this, &row](bool ticked) { settings_.Design.*row.value = ticked; });
    }
    return frame;
}

QGroupBox* AlbumForm::BuildSoundsFrame()
{
    auto* frame = MakeFrame("Sounds", this);
    auto* grid = MakeRowsLayout(frame);
    grid->setColumnMinimumWidth(0, labelColumnWidth_);
    grid->addWidget(NamedControls::Label(kAudioRow.labelName, kAudioRow.caption, frame, kAudioRow.labelTip), 0, 0);
    audioFileBox_ = NamedControls::LockedBox(kAudioRow.boxName, frame, kAudioRow.boxTip);
    grid->addWidget(audioFileBox_, 0, 1);
    auto* button = MakeBrowseButton(kAudioRow.buttonName, kAudioRow.buttonTip, frame);
    grid->addWidget(button, 0, 2);
    connect(button, &QPushButton::clicked, this, [this] {
        (pickers_.*kAudioRow.pick)();
        ShowSettings();
    });

    loopBox_ = new QCheckBox("Loop", frame);
    loopBox_->setObjectName("chkLoop");
    // ShowSettings leaves the two sound ticks alone, so they get their first state here and a new
    // one in ShowWholeAlbum. They are set before their signals are connected.
    loopBox_->setChecked(settings_.LoopSound);
    coverOnlyBox_ = new QCheckBox("Cover Page Only", frame);
    coverOnlyBox_->setObjectName("chkCover");
    coverOnlyBox_->setChecked(settings_.SoundOnCoverOnly);
    auto* checks = new QHBoxLayout;
    checks->setSpacing(16);
    checks->addWidget(loopBox_);
    checks->addWidget(coverOnlyBox_);
    checks->addStretch();
    grid->addLayout(checks, 1, 1, 1, 2);
    connect(loopBox_, &QCheckBox::toggled, this, [this](bool ticked) { settings_.LoopSound = ticked; });
    connect(coverOnlyBox_, &QCheckBox::toggled, this, [this](bool ticked) { settings_.SoundOnCoverOnly = ticked; });

    // The sound options mean something only while there is a sound; they keep their ticks.
    const auto applyAudioRule = [this](const QString& audioFile) {
        loopBox_->setEnabled(!audioFile.isEmpty());
        coverOnlyBox_->setEnabled(!audioFile.isEmpty());
    };
    connect(audioFileBox_, &QLineEdit::textChanged, this, applyAudioRule);
    // Called once by hand, because a box that starts empty and is then given an empty path sends
    // no textChanged, and the two options would stay enabled without a sound.
    applyAudioRule(audioFileBox_->text());
    return frame;
}

// Replaces text typed into a path box but not yet taken, so a caller that wants to keep it has to
// run TakeTypedPaths first. Filling a box with setText does not send editingFinished, so no path
// is checked again because of it.
void AlbumForm::ShowSettings()
{
    for (std::size_t i = 0; i < kPathRows.size(); ++i)
        pathBoxes_[i]->setText(QString::fromStdString(kPathRows[i].shown(settings_)));
    audioFileBox_->setText(QString::fromStdString(kAudioRow.shown(settings_)));
    for (std::size_t i = 0; i < kColourRows.size(); ++i)
        colourBoxes_[i]->SetColour(settings_.Design.*kColourRows[i].colour);
    fontList_->setCurrentIndex(fontList_->findText(QString::fromStdString(settings_.Design.Font)));
    // A tick that changes here sends toggled, whose handler stores the value just read from the
    // same setting.
    for (std::size_t i = 0; i < kSwitchRows.size(); ++i)
        switchBoxes_[i]->setChecked(settings_.Design.*kSwitchRows[i].value);
}

// The row must have a take function. The queued call after typing ignores the result, while
// TakeTypedPaths stops on false.
bool AlbumForm::TakeTypedPath(std::size_t row)
{
    auto* box = pathBoxes_[row];
    const auto typed = box->text().toStdString();
    const auto& path = kPathRows[row];
    // Text equal to the stored path needs no second check. This also ends the call that comes when
    // Enter has already had the path taken and the box is left afterwards.
    if (typed == path.shown(settings_)) return true;
    if (!(pickers_.*path.take)(typed)) {
        // The refused path stays in sight, to be put right.
        box->setFocus();
        box->selectAll();
        return false;
    }
    // Shown from the settings and not from the typed text, so that the box holds the path in the
    // form in which it was stored.
    box->setText(QString::fromStdString(path.shown(settings_)));
    return true;
}

// Goes from the top down and stops at the first refusal, which leaves the focus in that box. If
// the photos folder is taken and the album file refused, the new photos folder stays in the
// settings.
bool AlbumForm::TakeTypedPaths()
{
    for (std::size_t row = 0; row < kPathRows.size(); ++row)
        if (kPathRows[row].take && !TakeTypedPath(row)) return false;
    return true;
}

// The setting is emptied by the textChanged that follows. A box that is already empty sends none.
void AlbumForm::ClearAlbumTitle() { albumTitleBox_->clear(); }

// Expects the settings object that the form was given to hold the opened album already, as the
// form keeps a reference to that object and takes no new one.
void AlbumForm::ShowWholeAlbum()
{
    ShowSettings();
    albumTitleBox_->setText(QString::fromStdString(settings_.AlbumTitle));
    loopBox_->setChecked(settings_.LoopSound);
    coverOnlyBox_->setChecked(settings_.SoundOnCoverOnly);
}

// Null for None, so the caller has to check before it sets the focus. The form keeps ownership of
// the box it returns.
QWidget* AlbumForm::FieldWidget(InputField field) const
{
    switch (field) {
    case InputField::AlbumTitle: return albumTitleBox_;
    case InputField::PhotosFolder: return pathBoxes_[kPhotosFolderRow];
    case InputField::AlbumPath: return pathBoxes_[kAlbumFileRow];
    case InputField::None: break;
    }
    return nullptr;
}

}  // namespace pictavelo
