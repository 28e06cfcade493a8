#pragma once

#include <QMainWindow>

#include <array>
#include <string>

#include "generator/CreateAlbumCommand.h"
#include "generator/ProgressReporter.h"
#include "platform/UserMessages.h"
#include "settings/AlbumSettings.h"
#include "settings/SettingsStore.h"
#include "ui/CommonDialog.h"
#include "ui/DialogPlatform.h"
#include "ui/DialogRunner.h"
#include "ui/HtmlHelp.h"
#include "ui/Pickers.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;

namespace pictavelo {

class ColourBox;
class CreateAlbumRunner;
class PositionToolbar;

// What the main window works with; tests put scripted ones in.
struct MainServices {
    SettingsStore& store;
    UserMessages& messages;     // the window's message boxes, also those of Create Album
    DialogPlatform& dialogs;    // the file, colour and folder choosers
    DialogRunner& dialogRunner;  // runs the tip of the day and the About box
    std::string programFolder;  // icons, Themes, tips.txt and the help pages
    ProgressReporter* workerProgress = nullptr;  // also told of Create Album's progress, on its worker
};

// The main window: the album settings, the menus and toolbar that start every command, and
// the progress row of Create Album.
class Main : public QMainWindow {
    Q_OBJECT

public:
    explicit Main(MainServices services, QWidget* parent = nullptr);
    ~Main() override;

    // Loads the stored design settings, shows the tip of the day when
    // the store asks for it, and only then the window, centred on the screen.
    void Start();

    const AlbumSettings& Settings() const { return settings_; }
    bool IsCreatingAlbum() const;
    // The home page of the album created last, which the Edit command opens.
    const std::string& AlbumToEdit() const { return albumToEdit_; }
    const HtmlHelp& Help() const { return help_; }

signals:
    void createAlbumFinished(pictavelo::CreateAlbumResult::Outcome outcome);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbar();
    QWidget* BuildForm();
    QWidget* BuildPathsFrame();
    QWidget* BuildFormatFrame();
    QWidget* BuildSoundsFrame();
    QWidget* BuildProgressRow(QWidget* parent);

    void NewAlbum();
    void Exit();
    void CreateAlbum();
    void SaveDefaults();
    void RestoreDefaults();
    void ShowHelpTopics();
    void ShowQuickTutorial();
    void ShowTipOfTheDay();
    void ShowAbout();
    void OpenWebSite();
    void OnToolbarButtonClick(int position);
    void OnCreateAlbumFinished(const CreateAlbumResult& result);
    void ShowProgressRow(bool shown);

    void SetEditAvailable(bool available);
    void SetInputEnabled(bool enabled);
    // Puts the settings into every box but the album title, which the user types.
    void ShowSettings();
    QWidget* FieldWidget(InputField field) const;

    MainServices services_;
    AlbumSettings settings_;
    std::string albumToEdit_;
    CommonDialog commonDialog_;
    Pickers pickers_;
    HtmlHelp help_;
    CreateAlbumRunner* runner_;

    PositionToolbar* toolbar_ = nullptr;
    QMenu* mnuEdit_ = nullptr;
    QAction* mnuEditAlbum_ = nullptr;
    QAction* mnuMake_ = nullptr;
    QAction* mnuPreview_ = nullptr;
    QAction* mnuDefault_ = nullptr;
    QAction* mnuTopics_ = nullptr;

    QWidget* form_ = nullptr;  // every control that takes input
    QLineEdit* txtAlbumName_ = nullptr;
    std::array<QLineEdit*, 4> pathBoxes_{};
    std::array<ColourBox*, 7> colourBoxes_{};
    QComboBox* txtFont_ = nullptr;
    QLineEdit* txtMP3_ = nullptr;
    QCheckBox* chkLoop_ = nullptr;
    QCheckBox* chkCover_ = nullptr;
    QLabel* label2_ = nullptr;
    QLineEdit* txtProcessing_ = nullptr;
    int labelColumnWidth_ = 0;
};

}  // namespace pictavelo

Q_DECLARE_METATYPE(pictavelo::CreateAlbumResult::Outcome)
