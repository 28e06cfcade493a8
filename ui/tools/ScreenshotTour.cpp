#include "ui/tools/ScreenshotTour.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <initializer_list>

#include "preview/Preview.h"
#include "ui/Main.h"

namespace pictavelo {

namespace {

// Whether the window shows anything but one colour.
bool ShowsMoreThanABackground(QWidget& window)
{
    const auto image = window.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0)) return true;
    return false;
}

// The preview's page loads and is drawn after its window has opened: it is pictured once
// the window shows it, or after a minute.
void WaitForPage(Preview& preview)
{
    QEventLoop drawing;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &drawing, [&] {
        if (!preview.Browser().Page().isLoading() && ShowsMoreThanABackground(preview)) drawing.quit();
    });
    look.start(100);
    QTimer::singleShot(60000, &drawing, &QEventLoop::quit);
    drawing.exec();
}

}  // namespace

ScreenshotTour::ScreenshotTour(QString folder) : folder_(std::move(folder)) { QDir().mkpath(folder_); }

void ScreenshotTour::Run(QDialog& dialog)
{
    dialog.show();
    if (auto* preview = qobject_cast<Preview*>(&dialog)) WaitForPage(*preview);
    Save(dialog);
    dialog.close();
}

bool ScreenshotTour::Visit(Main& window)
{
    Save(window);
    // The progress row as Create Album shows it.
    auto* label = window.findChild<QLabel*>("Label2");
    auto* progress = window.findChild<QLineEdit*>("txtProcessing");
    auto* bar = window.findChild<QProgressBar*>("barProgress");
    auto* timeLeft = window.findChild<QLabel*>("lblTimeLeft");
    auto* cancel = window.findChild<QPushButton*>("btnCancel");
    const std::initializer_list<QWidget*> row = {label, progress, bar, timeLeft, cancel};
    for (auto* widget : row) widget->show();
    progress->setText("Pass: 4 /home/ann/Pictures/Holiday/City/01 Old Town.jpg");
    progress->setCursorPosition(0);
    bar->setRange(0, 11);
    bar->setValue(4);
    timeLeft->setText("About 15 seconds left");
    Save(window, "Main-creating");
    for (auto* widget : row) widget->hide();
    window.findChild<QAction*>("mnuPreview")->trigger();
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
