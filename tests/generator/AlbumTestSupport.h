#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "TestHelpers.h"
#include "generator/CreateAlbumCommand.h"
#include "generator/PageVocabulary.h"
#include "generator/ProgressReporter.h"
#include "messages/UserMessages.h"
#include "settings/AlbumSettings.h"

namespace pictavelo::test {

// Both recorders also write into one shared log, so tests can check the order of events.
class RecordingMessages : public UserMessages {
public:
    explicit RecordingMessages(std::vector<std::string>& log) : log_(log) {}
    void Show(const Message& message) override
    {
        shown.push_back(message);
        log_.push_back("message");
    }
    bool AskYesNo(const Message& question) override
    {
        asked.push_back(question);
        log_.push_back("question");
        return answer;
    }

    bool answer = true;
    std::vector<Message> shown;
    std::vector<Message> asked;

private:
    std::vector<std::string>& log_;
};

class RecordingProgress : public ProgressReporter {
public:
    explicit RecordingProgress(std::vector<std::string>& log) : log_(log) {}
    void ShowProgressDisplay() override { log_.push_back("show progress"); }
    void Report(const WalkProgress& progress) override { reports.push_back(progress); }
    void HideProgressDisplay() override { log_.push_back("hide progress"); }

    std::vector<WalkProgress> reports;

private:
    std::vector<std::string>& log_;
};

// A temporary world for Create Album: a program folder with the seven icons, a place for
// photo trees and albums, and recorders for what the command tells the user.
class AlbumFixture : public testing::Test {
protected:
    AlbumFixture()
    {
        for (const auto icon : PageVocabulary::Icon::kAll)
            WriteFile(ProgramFolder() / icon, "GIF89a " + std::string(icon));
    }

    fs::path ProgramFolder() const { return temp.Path() / "program"; }
    fs::path Photos() const { return temp.Path() / "photos"; }

    // Makes photo files (content: their own name) below the folder.
    static void MakePhotos(const fs::path& folder, const std::vector<std::string>& relativePaths)
    {
        for (const auto& path : relativePaths) WriteFile(Below(folder, path), "JPEG " + path);
    }

    // Settings for an album of the photos folder written to album/album.htm.
    AlbumSettings SettingsFor(const fs::path& photosFolder, const std::string& albumFolder = "album")
    {
        AlbumSettings settings;
        settings.AlbumTitle = "Our Holiday";
        settings.PhotosFolder = CoreText(photosFolder);
        settings.SetAlbumPath(CoreText(Below(temp.Path(), albumFolder) / "album.htm"));
        settings.Design.Font = "Sans-serif";
        // Most photos of these tests are no real JPEGs; the tests of small thumbnails tick them.
        settings.Design.Thumbnails = false;
        return settings;
    }

    CreateAlbumResult Create(const AlbumSettings& settings)
    {
        CreateAlbumCommand command(messages, progress, CoreText(ProgramFolder()));
        return command.Run(settings);
    }

    TemporaryFolder temp;
    std::vector<std::string> log;
    RecordingMessages messages{log};
    RecordingProgress progress{log};
};

}  // namespace pictavelo::test
