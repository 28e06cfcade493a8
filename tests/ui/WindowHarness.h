#pragma once

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "ManualClock.h"
#include "RecordingDesktop.h"
#include "RecordingDialogRunner.h"
#include "ScriptedDialogs.h"
#include "ScriptedMessages.h"
#include "ScriptedProgress.h"
#include "platform/posix/RegistryFile.h"
#include "settings/SettingsStore.h"
#include "ui/Main.h"

namespace pictavelo::test {

// A main window over scripted message boxes, choosers and dialogs, with a settings store
// of its own in a temporary folder, Create Album's progress scripted on its worker, and a
// clock that the test moves on.
// The window is made but not started.
class WindowHarness {
public:
    explicit WindowHarness(std::string programFolder = PICTAVELO_PROGRAM_FOLDER);
    // Lets a held worker go on before the window goes, as the window waits for its run.
    ~WindowHarness();

    Main& Window() { return *window_; }

    template <typename Widget>
    Widget* Find(const char* name)
    {
        auto* widget = window_->findChild<Widget*>(name);
        if (!widget) qFatal("The window has no %s", name);
        return widget;
    }
    void Trigger(const char* action) { Find<QAction>(action)->trigger(); }
    void Click(const char* button) { Find<QPushButton>(button)->click(); }
    // Starts Create Album and waits until it has ended; false when it did not end in time.
    bool CreateAlbum();
    // Destroys the window, as the program does after Exit.
    void DestroyWindow() { window_.reset(); }

    QTemporaryDir settingsFolder;
    RegistryFile registry;  // in the folder "Pictavelo" of settingsFolder, made at the first write
    ScriptedMessages messages;
    SettingsStore store;
    ScriptedDialogs dialogs;
    RecordingDialogRunner dialogRunner;
    RecordingDesktop desktop;
    ScriptedProgress progress;
    ManualClock clock;

private:
    std::unique_ptr<Main> window_;
};

}  // namespace pictavelo::test
