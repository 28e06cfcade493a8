// pictavelo-cli: makes albums and keeps the default design settings without the window,
// for scripts, tests and benchmarks.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "ProgramVersion.h"
#include "cli/ConsoleMessages.h"
#include "cli/ConsoleProgress.h"
#include "cli/DesignOptions.h"
#include "cli/OptionValues.h"
#include "cli/PreviewFolder.h"
#include "cli/TerminalText.h"
#include "generator/AlbumRecord.h"
#include "generator/CreateAlbumCommand.h"
#include "generator/PageStyle.h"
#include "platform/CancelFlag.h"
#include "platform/Console.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"
#include "platform/NativePath.h"
#include "platform/PathText.h"
#include "platform/SystemRegistry.h"
#include "preview/DesignPreview.h"
#include "settings/SettingsStore.h"
#include "settings/StoredSettings.h"

using namespace pictavelo;

namespace {

// The exit statuses, for scripts; --help and the README tell them.
enum ExitStatus : int {
    kSucceeded = 0,
    kFailed = 1,         // the album was not created, the preview not written, or the defaults not stored
    kUsageError = 2,     // the command line itself is wrong
    kInterrupted = 130,  // Ctrl+C stopped the album part-way; as a shell tells a program that SIGINT ended
};

constexpr const char* kExitStatusHelp =
    "Exit status: 0 when the album was created (or the preview written, or the defaults shown or stored), 1 when "
    "it was not, 2 for a usage error, 130 when Ctrl+C stopped the album part-way.";

// Set by tests only: "PASS:PHOTO" holds the run at that photo until Ctrl+C.
constexpr const char* kHoldVariable = "PICTAVELO_CLI_HOLD_AT";

constexpr const char* kProgramName = "pictavelo-cli";

// GNU style: help2man makes the manual page of it.
std::string VersionText()
{
    return std::string(kProgramName) + " " + std::string(kProgramVersion) + "\n" + std::string(kCopyrightNotice);
}

// A stored background image that has since been deleted stops every album; the command's
// result names the file that stopped it but cannot know where the setting came from.
constexpr const char* kStoredBackgroundHint =
    "The background image comes from the default design settings; \"pictavelo-cli defaults save --background "
    "''\" clears it.";

std::optional<ConsoleProgress::Photo> HoldAt()
{
    const char* value = std::getenv(kHoldVariable);
    int pass = 0;
    std::size_t photo = 0;
    if (!value || std::sscanf(value, "%d:%zu", &pass, &photo) != 2) return std::nullopt;
    return ConsoleProgress::Photo{pass, photo};
}

// The arguments the command line has no place for, in the order they were given (the
// parser's own error lists them from the last).
CLI::ExtrasError Unexpected(const std::vector<std::string>& arguments)
{
    return CLI::ExtrasError({arguments.rbegin(), arguments.rend()});
}

// Without a command, the parser can only say that one is required; what stood in its place
// tells more.
CLI::ParseError NoCommand(const std::vector<std::string>& unparsed)
{
    if (unparsed.empty()) return CLI::RequiredError("A command");
    if (!unparsed.front().starts_with('-'))
        return CLI::ExtrasError("Unknown command: " + unparsed.front(), CLI::ExitCodes::ExtrasError);
    return Unexpected(unparsed);
}

void ShowDefaults(const SettingsStore& store, const AlbumSettings& settings)
{
    for (const auto& setting : kStoredSettings) {
        const auto value = store.CurrentValue(setting, settings);
        std::cout << setting.name << '=';
        if (const auto* text = std::get_if<std::string>(&value)) std::cout << TerminalText::Escaped(*text);
        else if (std::holds_alternative<ColourNumber DesignSettings::*>(setting.field))
            std::cout << ToHtmlColour(std::get<std::uint32_t>(value));
        else std::cout << std::get<std::uint32_t>(value);
        std::cout << '\n';
    }
}

// Writes the design preview into the folder, with the record of what it wrote there, and
// prints the page's path. A folder made for it goes again when the preview can't be written.
int WritePreview(const AlbumSettings& settings, const std::string& out, UserMessages& messages)
{
    PreviewFolder folder(FullPath(out));
    try {
        if (const auto refusal = folder.Refusal()) {
            messages.Show({.text = refusal->message, .icon = MessageIcon::Warning});
            return kFailed;
        }
        folder.Create();
        const auto page = WriteDesignPreview(settings, NativePath::FromUtf8(FileSystem::ProgramFolder()),
                                             NativePath::FromUtf8(folder.Path()));
        folder.Record();
        std::cout << TerminalText::Escaped(NativePath::ToUtf8(page)) << '\n';
        return kSucceeded;
    } catch (const FileError& error) {
        folder.RemoveMadeFolders();
        messages.Show({.text = std::string("The preview could not be written.\r\n") + error.what(),
                       .icon = MessageIcon::Warning});
        return kFailed;
    }
}

int Run(int argc, char** argv)
{
    CLI::App app{"Pictavelo: turns a folder tree of photos into an HTML album.", kProgramName};
    app.require_subcommand(1);
    app.set_version_flag("--version", VersionText());
    // Set before the commands are added, so that their help ends with it too.
    app.footer(kExitStatusHelp);
    // A parse error quotes what was typed, and that may hold control characters.
    app.failure_message([](const CLI::App* command, const CLI::Error& error) {
        return TerminalText::Escaped(error.what()) + "\nRun with " + command->get_help_ptr()->get_name() +
               " for more information.\n";
    });

    auto* create = app.add_subcommand("create", "Make an album of a folder tree of photos");
    std::string from, title, photos, album, cover, audio;
    bool noLoop = false, coverOnly = false, yes = false, rebuild = false;
    DesignOptions design;
    create
        ->add_option("--from", from,
                     "Make again the album whose home page this is, as its record keeps it; the options given "
                     "change it")
        ->type_name(OptionValues::kFile);
    // Required but with --from, which gives them all.
    auto* titleOption = create->add_option("--title", title, "Album title (required without --from)");
    auto* photosOption = create->add_option("--photos", photos, "Photos folder (required without --from)")
                             ->type_name(OptionValues::kFolder);
    auto* albumOption = create
                            ->add_option("--album", album,
                                         "The album's home page, e.g. /albums/trip/album.htm (required without --from)")
                            ->type_name(OptionValues::kFile);
    auto* coverOption =
        create->add_option("--cover", cover, "Cover photo (JPEG) for the home page")->type_name(OptionValues::kFile);
    auto* audioOption =
        create->add_option("--audio", audio, "Background sound (MP3 or WAV)")->type_name(OptionValues::kFile);
    auto* noLoopOption = create->add_flag("--no-loop", noLoop, "Play the sound once");
    auto* coverOnlyOption = create->add_flag("--cover-only", coverOnly, "Play the sound on the home page only");
    create->add_flag("--yes", yes, "Write into a folder that is not empty without asking");
    create->add_flag("--rebuild", rebuild,
                     "Copy every photo and make every thumbnail anew, even those the album's record shows current");
    design.AddTo(*create);
    design.AddAlbumSwitchesTo(*create);

    auto* preview = app.add_subcommand("preview", "Write a sample page of the design for a browser");
    std::string previewFolder;
    preview->add_option("--out", previewFolder, "Folder for preview.htm and its images; made when missing")
        ->required()
        ->type_name(OptionValues::kFolder)
        // Without a description: the value's name says what it takes.
        ->check(CLI::Validator([](std::string& text) { return text.empty() ? "expected a folder" : ""; }, ""));
    DesignOptions previewDesign;
    previewDesign.AddTo(*preview);

    auto* defaults = app.add_subcommand("defaults", "Show, save or restore the default design settings");
    std::string action;
    OptionValues::OneOf(
        defaults->add_option("action", action, "show, save (the stored values with the options given) or restore")
            ->required(),
        {"show", "save", "restore"});
    DesignOptions savedDesign;
    savedDesign.AddTo(*defaults);
    savedDesign.AddAlbumSwitchesTo(*defaults);

    // To the user they are commands, as in "pictavelo-cli [OPTIONS] COMMAND".
    app.get_formatter()->label("SUBCOMMAND", "COMMAND");
    for (auto* command : {create, preview, defaults}) command->group("Commands");

    // Help, the version or a usage error. The parser's own statuses (105 and up) mean nothing
    // to a script: every usage error is one status.
    const auto exitWith = [&app](const CLI::ParseError& error) {
        return app.exit(error) == 0 ? kSucceeded : kUsageError;
    };
    auto arguments = Console::Arguments(argc, argv);
    try {
        std::vector<char*> pointers;
        pointers.reserve(arguments.size());
        for (auto& argument : arguments) pointers.push_back(argument.data());
        app.parse(int(pointers.size()), pointers.data());
    } catch (const CLI::CallForVersion& version) {
        // The version is the whole answer; anything given with it was meant for something else.
        std::vector<std::string> others(arguments.begin() + 1, arguments.end());
        std::erase(others, "--version");
        if (!others.empty()) return exitWith(Unexpected(others));
        return exitWith(version);
    } catch (const CLI::RequiredError& error) {
        if (app.get_subcommands().empty()) return exitWith(NoCommand(app.remaining()));
        return exitWith(error);
    } catch (const CLI::ExtrasError&) {
        return exitWith(Unexpected(app.remaining(true)));
    } catch (const CLI::ParseError& error) {
        return exitWith(error);
    }
    if (*create && from.empty()) {
        for (const auto* option : {titleOption, photosOption, albumOption})
            if (option->count() == 0) return exitWith(CLI::RequiredError(option->get_name()));
    }

    ConsoleMessages messages(yes);
    SystemRegistry registry;
    registry.SetNoticeHandler([&messages](const std::string& notice) { messages.Show({.text = notice}); });
    SettingsStore store(registry, messages);
    AlbumSettings settings;
    store.LoadDefaultSettings(settings);

    if (*defaults) {
        bool saved = true;
        if (action == "save") {
            savedDesign.ApplyTo(settings);
            saved = store.SaveCurrentSettingsAsDefault(settings);
        } else if (action == "restore") {
            saved = store.RestoreOriginalDefaults(settings);
        }
        ShowDefaults(store, settings);
        return saved ? kSucceeded : kFailed;
    }

    if (*preview) {
        previewDesign.ApplyTo(settings);
        return WritePreview(settings, previewFolder, messages);
    }

    if (!from.empty()) {
        try {
            auto recorded = AlbumRecordFile::ReadSettings(FullPath(from));
            if (!recorded) {
                messages.Show({.text = "\"" + FullPath(from) +
                                       "\" is no album that can be made again: its folder has no " +
                                       std::string(AlbumRecordFile::kName) + "."});
                return kFailed;
            }
            settings = *std::move(recorded);
        } catch (const FileError& error) {
            messages.Show({.text = error.what()});
            return kFailed;
        }
    }
    // Without --from every one is given; with it, those given change the album's own.
    if (titleOption->count() > 0) settings.AlbumTitle = title;
    if (photosOption->count() > 0) settings.PhotosFolder = FullPath(photos);
    if (albumOption->count() > 0) settings.SetAlbumPath(FullPath(album));
    if (from.empty() || coverOption->count() > 0) settings.SetCoverPhoto(FullPath(cover));
    if (from.empty() || audioOption->count() > 0) settings.SetAudioFile(FullPath(audio));
    if (from.empty() || noLoopOption->count() > 0) settings.LoopSound = !noLoop;
    if (from.empty() || coverOnlyOption->count() > 0) settings.SoundOnCoverOnly = coverOnly;
    const auto storedBackground = design.GivesBackground() || !from.empty() ? std::string() : settings.Design.BackImage;
    design.ApplyTo(settings);

    const auto albumFolder = PathText::FolderOnDisk(settings.AlbumFolder());
    CancelFlag cancel;
    ConsoleProgress progress(cancel, HoldAt());
    CreateAlbumCommand command(messages, progress, FileSystem::ProgramFolder(), cancel);
    const auto result = command.Run(std::move(settings), rebuild ? CreateAlbumMode::Rebuild : CreateAlbumMode::Update);
    if (result.outcome == CreateAlbumResult::Outcome::Created) return kSucceeded;
    if (result.outcome == CreateAlbumResult::Outcome::Cancelled) {
        // The album record lets the next run complete what this one left.
        messages.Show({.text = "Stopped: the album in " + albumFolder +
                               " is incomplete; run the same command again to complete it."});
        return kInterrupted;
    }
    if (!storedBackground.empty() && result.problemPath == storedBackground)
        messages.Show({.text = kStoredBackgroundHint});
    return kFailed;
}

}  // namespace

int main(int argc, char** argv)
{
    // A fault that nothing below expected still ends in a message and status 1, not an abort.
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "pictavelo-cli: " << TerminalText::Escaped(error.what()) << '\n';
    } catch (...) {
        std::cerr << "pictavelo-cli: an unexpected error occurred\n";
    }
    return kFailed;
}
