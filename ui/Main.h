#pragma once

#include <QMainWindow>

#include <string>
#include <vector>

#include "generator/CreateAlbumCommand.h"
#include "generator/ProgressReporter.h"
#include "messages/UserMessages.h"
#include "platform/Clock.h"
#include "preview/DialogRunner.h"
#include "settings/AlbumSettings.h"
#include "settings/RecentAlbums.h"
#include "settings/SettingsStore.h"
#include "ui/CommonDialog.h"
#include "ui/Desktop.h"
#include "ui/DialogPlatform.h"
#include "ui/HtmlHelp.h"
#include "ui/Pickers.h"

class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QShortcut;

namespace pictavelo {

class AlbumForm;
class CreateAlbumRunner;
class PositionToolbar;

// What the main window works with; tests put scripted ones in.
struct MainServices {
    SettingsStore& store;
    UserMessages& messages;                      // the window's message boxes, also those of Create Album
    DialogPlatform& dialogs;                     // the choosers, the input box and the caption window
    DialogRunner& dialogRunner;                  // runs the tip of the day, the About box and the preview
    Desktop& desktop;                            // opens the album made and the web site
    std::string programFolder;                   // icons, Themes, tips.txt and the help pages
    ProgressReporter* workerProgress = nullptr;  // also told of Create Album's progress, on its worker
    const Clock& clock = Clock::Steady();        // times Create Album for the time it has left
};

// The main window, the shell of the program's commands: it owns the album settings, which
// its form shows, and holds the menus and the toolbar that start every command and the
// progress row of Create Album.
class Main : public QMainWindow {
    Q_OBJECT

public:
    explicit Main(MainServices services, QWidget* parent = nullptr);
    ~Main() override;

    // Loads the stored design settings, shows the tip of the day when the store asks for it,
    // and only then the window, centred on the screen. With a page to edit, the page opens in
    // the editor at once, as Open for Edit opens it, and no tip stands in its way.
    void Start(const std::string& pageToEdit = {});

    // A notice that needs no answer (a damaged settings file kept aside), in the status bar,
    // which the window only has once there is something to say there.
    void ShowStatus(const std::string& notice);

    const AlbumSettings& Settings() const { return settings_; }
    bool IsCreatingAlbum() const;
    // The home page of the album created last, which the Edit command opens.
    const std::string& AlbumToEdit() const { return albumToEdit_; }
    const HtmlHelp& Help() const { return help_; }

signals:
    void createAlbumFinished(pictavelo::CreateAlbumResult::Outcome outcome);

protected:
    void closeEvent(QCloseEvent* event) override;
    // A folder dropped on the window becomes the Photos Folder; an album page opens in the
    // editor. Nothing else is taken.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Opens the editor on an album page as Open for Edit does: New follows its closing.
    void OpenForEdit(const std::string& page);
    void BuildMenus();
    void BuildToolbar();
    QWidget* BuildCentralWidget();
    QWidget* BuildProgressRow(QWidget* parent);

    void NewAlbum();
    void ChooseAlbumToOpen();
    // Fills the form from the album's record, to make the album again; false, after a message
    // saying why, when the album has no record or it can't be read.
    bool OpenAlbum(const std::string& homePage);
    void OpenRecentAlbum(const RecentAlbum& album);
    // The File menu's list of recent albums, made again each time the menu opens.
    void ListRecentAlbums();
    void ChooseAlbumToEdit();
    void EditAlbum();
    // The editor, modal over the window; after is run when it has closed.
    void ShowEditor(const std::string& page, void (Main::*after)());
    void Exit();
    void CreateAlbum();
    void ShowPreview();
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
    void ShowProgress(const QString& text, int photo, int photoCount, const QString& timeLeft);
    // Cancel and Escape: the run stops after the photo at hand.
    void CancelCreateAlbum();

    void SetEditAvailable(bool available);
    void SetInputEnabled(bool enabled);

    MainServices services_;
    AlbumSettings settings_;
    RecentAlbums recentAlbums_;
    std::string albumToEdit_;
    CommonDialog commonDialog_;
    Pickers pickers_;
    HtmlHelp help_;
    CreateAlbumRunner* runner_;
    bool closeAfterRun_ = false;  // the close box stopped the run

    PositionToolbar* toolbar_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QAction* exitSeparator_ = nullptr;  // the recent albums stand before it
    std::vector<QAction*> recentItems_;
    QMenu* editMenu_ = nullptr;
    QAction* editAlbumItem_ = nullptr;
    QAction* createAlbumItem_ = nullptr;
    QAction* previewItem_ = nullptr;
    QAction* saveDefaultsItem_ = nullptr;
    QAction* helpTopicsItem_ = nullptr;
    AlbumForm* form_ = nullptr;  // every control that takes input
    QLabel* progressLabel_ = nullptr;
    QLineEdit* progressBox_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QLabel* timeLeftLabel_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QShortcut* cancelKey_ = nullptr;
};

}  // namespace pictavelo

Q_DECLARE_METATYPE(pictavelo::CreateAlbumResult::Outcome)
