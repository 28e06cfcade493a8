/*
 * Plays the user for a timed album run: one object serves as message sink, chooser and dialog
 * runner, while Drive works the window's own controls. The button clicks draw the photos folder
 * and album file from BrowseForFolder and ShowSave; the title is typed straight into its field.
 * When the window reports the outcome, the elapsed time is written and the event loop is told to
 * quit.
 */
#include "ui/tools/UnattendedRun.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <iostream>
#include <memory>

#include "ui/Main.h"

namespace pictavelo {

UnattendedRun::UnattendedRun(std::string title, std::string photosFolder, std::string albumFile)
    : title_(std::move(title)), photosFolder_(std::move(photosFolder)), albumFile_(std::move(albumFile))
{
}

void UnattendedRun::Show(const Message& message) { std::cerr << message.text << '\n'; }

bool UnattendedRun::AskYesNo(const Message& question)
{
    Show(question);
    return true;
}

std::optional<std::string> UnattendedRun::ShowOpen(QWidget*, const CommonDialogProperties&) { return std::nullopt; }

std::optional<std::string> UnattendedRun::ShowSave(QWidget*, const CommonDialogProperties&) { return albumFile_; }

std::optional<ColourNumber> UnattendedRun::ShowColor(QWidget*, const CommonDialogProperties&) { return std::nullopt; }

std::optional<std::string> UnattendedRun::BrowseForFolder(QWidget*, const std::string&) { return photosFolder_; }

std::optional<std::string> UnattendedRun::InputBox(QWidget*, const std::string&, const std::string&, const std::string&)
{
    return std::nullopt;
}

std::optional<std::string> UnattendedRun::EditCaption(QWidget*, const std::string&) { return std::nullopt; }

// The tip of the day is closed before anyone could read it.
void UnattendedRun::Run(QDialog&) {}

void UnattendedRun::Drive(Main& window)
{
    // Shared because the handler outlives this call: the finish may come from the event loop after
    // Drive has returned.
    const auto started = std::make_shared<QElapsedTimer>();
    QObject::connect(&window, &Main::createAlbumFinished, [started](CreateAlbumResult::Outcome outcome) {
        // For benchmarks: the command alone, without starting the program.
        std::cerr << "Create Album took " << double(started->nsecsElapsed()) / 1e9 << " s\n";
        QCoreApplication::exit(outcome == CreateAlbumResult::Outcome::Created ? 0 : 1);
    });
    window.findChild<QPushButton*>("btnImagesFolder")->click();
    window.findChild<QPushButton*>("btnDestPath")->click();
    window.findChild<QLineEdit*>("txtAlbumName")->setText(QString::fromStdString(title_));
    // Started after the fields are filled, so choosing and typing are not measured. The handler
    // divides nanoseconds by 1e9: 2500000000 prints as 2.5 s.
    started->start();
    window.findChild<QAction*>("mnuMake")->trigger();
}

}  // namespace pictavelo
