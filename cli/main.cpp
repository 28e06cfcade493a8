// pictavelo-cli: makes an album without the window, for scripts, tests and benchmarks.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>
#include <string>

#include "cli/ConsoleMessages.h"
#include "cli/ConsoleProgress.h"
#include "generator/AlbumJob.h"
#include "generator/CreateAlbumCommand.h"
#include "platform/FileSystem.h"
#include "settings/AlbumSettings.h"

namespace fs = std::filesystem;
using namespace pictavelo;

namespace {

// Paths as a folder picker gives them: absolute, without a trailing separator except for the root.
std::string FullPath(const std::string& path)
{
    if (path.empty()) return path;
    auto full = fs::absolute(path).lexically_normal().string();
    while (full.size() > 1 && full.back() == '/') full.pop_back();
    return full;
}

std::optional<ColourNumber> ParseColour(const std::string& text)
{
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::size_t used = 0;
    unsigned long rgb = 0;
    try {
        rgb = std::stoul(text.substr(1), &used, 16);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (used != 6) return std::nullopt;
    return MakeColourNumber((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

struct DesignOptions {
    std::string background;
    std::string font;
    std::array<std::pair<const char*, ColourNumber DesignSettings::*>, 7> colourFields{{
        {"--page-background", &DesignSettings::BackColour},
        {"--title-colour", &DesignSettings::TitleForeground},
        {"--section-colour", &DesignSettings::SectionForeground},
        {"--section-background", &DesignSettings::SectionBackground},
        {"--link-colour", &DesignSettings::LinkColour},
        {"--content-colour", &DesignSettings::ContentForeground},
        {"--content-background", &DesignSettings::ContentBackground},
    }};
    std::array<std::string, 7> colours;

    void AddTo(CLI::App& command)
    {
        command.add_option("--background", background, "Background image (GIF) for photo pages");
        command.add_option("--font", font, "Font style")->check(CLI::IsMember({"Sans-serif", "Serif"}));
        const auto colourCheck = CLI::Validator(
            [](std::string& text) { return ParseColour(text) ? std::string() : "expected a colour #RRGGBB"; }, "#RRGGBB");
        for (std::size_t i = 0; i < colourFields.size(); ++i)
            command.add_option(colourFields[i].first, colours[i], "Colour #RRGGBB")->check(colourCheck);
    }

    void ApplyTo(AlbumSettings& settings) const
    {
        if (!background.empty()) settings.SetBackImage(FullPath(background));
        if (!font.empty()) settings.Design.Font = font;
        for (std::size_t i = 0; i < colourFields.size(); ++i)
            if (!colours[i].empty()) settings.Design.*colourFields[i].second = *ParseColour(colours[i]);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Pictavelo: turns a folder tree of photos into an HTML album."};
    app.require_subcommand(1);

    auto* create = app.add_subcommand("create", "Create an album");
    std::string title, photos, album, cover, audio;
    bool noLoop = false, coverOnly = false, yes = false;
    DesignOptions design;
    create->add_option("--title", title, "Album title");
    create->add_option("--photos", photos, "Photos folder");
    create->add_option("--album", album, "The album's home page file, e.g. /albums/trip/album.htm");
    create->add_option("--cover", cover, "Cover photo (JPEG) for the home page");
    create->add_option("--audio", audio, "Background sound (MP3 or WAV)");
    create->add_flag("--no-loop", noLoop, "Play the sound once");
    create->add_flag("--cover-only", coverOnly, "Play the sound on the home page only");
    create->add_flag("--yes", yes, "Write into a folder that is not empty without asking");
    design.AddTo(*create);

    CLI11_PARSE(app, argc, argv);

    AlbumSettings settings;
    settings.Design.Font = "Sans-serif";
    settings.AlbumTitle = title;
    settings.PhotosFolder = FullPath(photos);
    settings.SetAlbumPath(FullPath(album));
    settings.SetCoverPhoto(FullPath(cover));
    settings.SetAudioFile(FullPath(audio));
    settings.LoopSound = !noLoop;
    settings.SoundOnCoverOnly = coverOnly;
    design.ApplyTo(settings);

    ConsoleMessages messages(yes);
    ConsoleProgress progress;
    AlbumJob job;
    CreateAlbumCommand command(messages, progress, FileSystem::ProgramFolder());
    const auto result = command.Run(settings, job);
    return result.outcome == CreateAlbumResult::Outcome::Created ? 0 : 1;
}
