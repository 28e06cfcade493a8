/*
 * Stands in for the person at the window: its overrides answer messages and choosers with fixed
 * values, and Drive presses the buttons that ask for them. The photos folder and album file are
 * handed out as they were given to the constructor. The program ends when the window reports the
 * album's outcome.
 */
#include "ui/UnattendedRun.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <iostream>

#include "ui/Main.h"

namespace pictavelo {

UnattendedRun::UnattendedRun(std::string title, std::string photosFolder, std::string albumFile)
    : title_(std::move(title)), photosFolder_(std::move(photosFolder)), albumFile_(std::move(albumFile))
{
}

void UnattendedRun::Show(const Message& message) { std::cerr << message.text << '\n'; }

bool UnattendedRun::AskYesNo(const Message& question)
{
    // The question is written out too, so the output shows what was answered Yes.
    Show(question);
    return true;
}

std::optional<std::string> UnattendedRun::ShowOpen(QWidget*, const CommonDialogProperties&) { return std::nullopt; }

std::optional<std::string> UnattendedRun::ShowSave(QWidget*, const CommonDialogProperties&) { return albumFile_; }

std::optional<ColourNumber> UnattendedRun::ShowColor(QWidget*, const CommonDialogProperties&) { return std::nullopt; }

std::optional<std::string> UnattendedRun::BrowseForFolder(QWidget*, const std::string&) { return photosFolder_; }

// The tip of the day is closed before anyone could read it.
void UnattendedRun::Run(QDialog&) {}

void UnattendedRun::Drive(Main& window)
{
    // Connected before the command is triggered, so its finish cannot go unheard; the exit code is
    // 0 for Created and 1 for every other outcome.
    QObject::connect(&window, &Main::createAlbumFinished, [](CreateAlbumResult::Outcome outcome) {
        QCoreApplication::exit(outcome == CreateAlbumResult::Outcome::Created ? 0 : 1);
    });
    window.findChild<QPushButton*>("btnImagesFolder")->click();
    window.findChild<QPushButton*>("btnDestPath")->click();
    window.findChild<QLineEdit*>("txtAlbumName")->setText(QString::fromStdString(title_));
    window.findChild<QAction*>("mnuMake")->trigger();
}

}  // namespace pictavelo
