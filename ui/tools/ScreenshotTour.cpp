#include "ui/tools/ScreenshotTour.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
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
    // The progress row as Create Album shows it.
    auto* label = window.findChild<QLabel*>("Label2");
    auto* progress = window.findChild<QLineEdit*>("txtProcessing");
    label->show();
    progress->show();
    progress->setText("Pass: 4 /home/ann/Pictures/Holiday/City/01 Old Town.jpg");
    progress->setCursorPosition(0);
    Save(window, "Main-creating");
    progress->hide();
    label->hide();
    window.findChild<QAction*>("mnuAbout")->trigger();
    window.findChild<QAction*>("mnuTopics")->trigger();
    if (auto* help = window.Help().Window()) Save(*help);
    return allSaved_;
}

bool ScreenshotTour::Save(QWidget& window, const QString& name)
{
    // Lets the window lay itself out and paint before it is pictured.
    QCoreApplication::processEvents();
    const auto path = QDir(folder_).filePath((name.isEmpty() ? window.objectName() : name) + ".png");
    const bool saved = window.grab().save(path);
    allSaved_ = allSaved_ && saved;
    return saved;
}

}  // namespace pictavelo
