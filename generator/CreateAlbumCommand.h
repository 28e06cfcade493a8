#pragma once

#include <string>

#include "generator/AlbumJob.h"
#include "generator/ProgressReporter.h"
#include "platform/UserMessages.h"
#include "settings/AlbumSettings.h"

namespace pictavelo {

// The fields of the main window that a refused Create Album hands the focus to.
enum class InputField { None, AlbumTitle, PhotosFolder, AlbumPath };

struct CreateAlbumResult {
    enum class Outcome {
        Created,
        Refused,   // an input check failed; nothing was written
        Declined,  // the user chose not to write into a non-empty album folder
        Failed,    // writing stopped part-way; the message names the file and the cause
    };
    Outcome outcome = Outcome::Refused;
    InputField focus = InputField::None;
    std::string message;
};

// Create Album: checks the input, lays out the album folder and writes the whole album.
// Messages and the question go through UserMessages; progress through ProgressReporter.
class CreateAlbumCommand {
public:
    // programFolder holds the seven navigation icons the album gets.
    CreateAlbumCommand(UserMessages& messages, ProgressReporter& progress, std::string programFolder);

    // Expects a reset job and leaves it reset, also after a failure.
    CreateAlbumResult Run(AlbumSettings& settings, AlbumJob& job);

private:
    CreateAlbumResult Refuse(std::string text, InputField focus);
    void WriteAlbum(AlbumSettings& settings, AlbumJob& job);

    UserMessages& messages_;
    ProgressReporter& progress_;
    std::string programFolder_;
};

}  // namespace pictavelo
