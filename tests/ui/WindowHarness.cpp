/*
 * Builds a main window on scripted services and passes the registry's notices to its status line.
 */
#include "WindowHarness.h"

#include <QSignalSpy>

namespace pictavelo::test {

WindowHarness::WindowHarness(std::string programFolder)
    : registry(settingsFolder.filePath("Pictavelo").toStdString()),
      store(registry, messages),
      window_(std::make_unique<Main>(
          MainServices{store, messages, dialogs, dialogRunner, desktop, std::move(programFolder), &progress, clock}))
{
    // As the program does.
    registry.SetNoticeHandler([this](const std::string& notice) {
        // DestroyWindow can have emptied window_ while the registry lives on.
        if (window_) window_->ShowStatus(notice);
    });
}

WindowHarness::~WindowHarness() { progress.Open(); }

bool WindowHarness::CreateAlbum()
{
    QSignalSpy finished(window_.get(), &Main::createAlbumFinished);
    Trigger("mnuMake");
    // Counts only a signal that arrives during these 60 seconds.
    return finished.wait(60000);
}

}  // namespace pictavelo::test
