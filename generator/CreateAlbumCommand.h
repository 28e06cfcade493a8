#pragma once

#include <string>

#include "generator/Problem.h"
#include "generator/ProgressReporter.h"
#include "messages/UserMessages.h"
#include "platform/CancelFlag.h"
#include "settings/AlbumSettings.h"

namespace pictavelo {

// What a run keeps of what an earlier run of the album made: Update keeps a copy or a
// thumbnail that still stands for its photo; Rebuild makes every one anew.
enum class CreateAlbumMode { Update, Rebuild };

// The fields of the main window that a refused Create Album hands the focus to.
enum class InputField { None, AlbumTitle, PhotosFolder, AlbumPath };

struct CreateAlbumResult {
    enum class Outcome {
        Created,
        Refused,   // an input check failed; nothing was written
        Declined,  // the user chose not to write into a non-empty album folder
        Failed,    // writing stopped part-way; the message names the file and the cause
        // The cancel flag stopped writing between photos. Asked for by the user, so the command
        // shows no message: each front end says in its own words that the album is incomplete.
        Cancelled,
    };
    Outcome outcome = Outcome::Refused;
    InputField focus = InputField::None;
    std::string message{};
    // The file or folder that a refusal or a failure names as its cause, when it names one;
    // a front end that adds to the message decides by it, not by the message's text.
    std::string problemPath{};
    std::string albumPath{};  // the home page of the album, when it was created
};

// The result of a run that an error stopped part-way; the message names the cause, and
// problemPath the file it is about, when known.
CreateAlbumResult FailedResult(const std::string& cause, std::string problemPath = {});

// Create Album: checks the input, then has AlbumWriter write the whole album.
// Messages and the question go through UserMessages; progress through ProgressReporter.
class CreateAlbumCommand {
public:
    // programFolder holds the seven navigation icons the album gets. Raising cancel, from any
    // thread, stops the run after the photo at hand.
    CreateAlbumCommand(UserMessages& messages, ProgressReporter& progress, std::string programFolder,
                       const CancelFlag& cancel = CancelFlag::Never());

    // The run works on a copy of the settings: the caller's settings
    // stay the caller's, also while the run goes on on another thread.
    CreateAlbumResult Run(AlbumSettings settings, CreateAlbumMode mode = CreateAlbumMode::Update);

private:
    CreateAlbumResult Refuse(Problem problem, InputField focus);

    UserMessages& messages_;
    ProgressReporter& progress_;
    std::string programFolder_;
    const CancelFlag& cancel_;
};

}  // namespace pictavelo
