#pragma once

#include <QString>

#include "preview/DialogRunner.h"

class QWidget;

namespace pictavelo {

class Main;

// For checking the look of the windows without a person: saves a picture of every
// dialog it is asked to run (and closes it again), then of the main window (also with the
// progress row of Create Album shown), the design preview, the About box and the help
// window, as "<objectName>.png" in one folder.
class ScreenshotTour final : public DialogRunner {
public:
    explicit ScreenshotTour(QString folder);

    void Run(QDialog& dialog) override;
    // Pictures the shown main window and what its Help menu opens; true when all were saved.
    bool Visit(Main& window);

private:
    // Saves "<name>.png", by default named after the window.
    bool Save(QWidget& window, const QString& name = {});

    QString folder_;
    bool allSaved_ = true;
};

}  // namespace pictavelo
