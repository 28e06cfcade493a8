/*
 * Puts pictures of the main window, the dialogs handed to Run and the help window into one folder,
 * each named after its object name, and reports whether the saves worked.
 */
#include "ui/ScreenshotTour.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>

#include "ui/Main.h"

namespace pictavelo {

ScreenshotTour::ScreenshotTour(QString folder) : folder_(std::move(folder)) { QDir().mkpath(folder_); }

void ScreenshotTour::Run(QDialog& dialog)
{
    dialog.show();
    Save(dialog);
    dialog.close();
}

bool ScreenshotTour::Visit(Main& window)
{
    Save(window);
    window.findChild<QAction*>("mnuAbout")->trigger();
    window.findChild<QAction*>("mnuTopics")->trigger();
    if (auto* help = window.Help().Window()) Save(*help);
    return allSaved_;
}

bool ScreenshotTour::Save(QWidget& window)
{
    // Lets the window lay itself out and paint before it is pictured.
    QCoreApplication::processEvents();
    const auto path = QDir(folder_).filePath(window.objectName() + ".png");
    const bool saved = window.grab().save(path);
    // Stays false after one failed save, so a failure while Run pictured a dialog still reaches
    // Visit's result.
    allSaved_ = allSaved_ && saved;
    return saved;
}

}  // namespace pictavelo
