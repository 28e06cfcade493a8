/*
 * Declares the design options on a CLI11 command and turns what was parsed into changes to an
 * album's settings. AddTo and AddAlbumSwitchesTo bind the options to members of this object, so it
 * must stay in place until the command line is parsed; ApplyTo comes after that. A member without
 * a value means that the option was not given, and the setting stays as it was. Values are checked
 * during parsing, which ApplyTo relies on.
 */
#include "cli/DesignOptions.h"

#include <charconv>
#include <filesystem>
#include <optional>

#include "cli/OptionValues.h"
#include "platform/NativePath.h"
#include "platform/PathText.h"
#include "settings/StoredSettings.h"

namespace pictavelo {

namespace {

struct ColourOption {
    const char* name;
    ColourNumber DesignSettings::*colour;
    const char* help;  // the part of the page it colours, as the style sheet uses it
};

// An entry's index is also its place in colours_, so the two arrays must have the same length.
constexpr std::array<ColourOption, 7> kColourOptions{{
    {"--page-background", &DesignSettings::BackColour, "Colour of the page background"},
    {"--title-colour", &DesignSettings::TitleForeground, "Colour of the album title's text"},
    {"--section-colour", &DesignSettings::SectionForeground, "Colour of the section titles' text"},
    {"--section-background", &DesignSettings::SectionBackground, "Colour behind the section titles"},
    {"--link-colour", &DesignSettings::LinkColour, "Colour of a link under the mouse pointer"},
    {"--content-colour", &DesignSettings::ContentForeground, "Colour of the content text, captions and links"},
    {"--content-background", &DesignSettings::ContentBackground, "Colour behind the content text"},
}};

// Takes exactly "#" and six hex digits: "#FF8000" becomes 0xFF8000, split into 255, 128 and 0. The
// digits are checked first because stoul would throw on text without any, and would stop silently
// at the first character that is not a digit.
std::optional<ColourNumber> ParseColour(const std::string& text)
{
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    if (text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return std::nullopt;
    const auto rgb = std::stoul(text.substr(1), nullptr, 16);
    return MakeColourNumber((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace

// Empty text stays empty, which ApplyTo stores for no background image. Normalising can leave a
// trailing separator, as "/photos/old/.." becomes "/photos/", so the loop cuts that to "/photos".
std::string FullPath(const std::string& path)
{
    if (path.empty()) return path;
    auto full = NativePath::ToUtf8(std::filesystem::absolute(NativePath::FromUtf8(path)).lexically_normal());
    // A root keeps its separator: "/", and a drive's root "D:\".
    const bool driveRoot = PathText::kSeparator == '\\' && full.size() > 1 && full[1] == ':';
    const std::size_t rootSize = driveRoot ? 3 : 1;
    while (full.size() > rootSize && full.back() == PathText::kSeparator) full.pop_back();
    return full;
}

void DesignOptions::AddTo(CLI::App& command)
{
    // Set through a callback so that an empty path counts as given: background_ then holds an
    // empty string rather than nothing.
    command
        .add_option_function<std::string>(
            "--background", [this](const std::string& path) { background_ = path; },
            "Background image (GIF) behind the photos; '' for none")
        ->type_name(OptionValues::kFile);
    OptionValues::OneOf(command.add_option("--font", font_, "Font of the pages' text"),
                        {kFontStyles.begin(), kFontStyles.end()});
    // Without a description: the value's name says what it takes.
    const CLI::Validator colourCheck(
        [](std::string& text) {
            return ParseColour(text) ? std::string()
                                     : std::string("expected a colour ") + OptionValues::kColour + ", not " + text;
        },
        "");
    for (std::size_t i = 0; i < kColourOptions.size(); ++i) {
        command.add_option(kColourOptions[i].name, colours_[i], kColourOptions[i].help)
            ->type_name(OptionValues::kColour)
            ->check(colourCheck);
    }
}

void DesignOptions::AddAlbumSwitchesTo(CLI::App& command)
{
    // value refers to a member, so the callbacks may outlive this call. A pair left out keeps the
    // optional empty, and giving both switches is a parse error.
    const auto addSwitch = [&command](std::optional<bool>& value, const char* on, const char* onHelp, const char* off,
                                      const char* offHelp) {
        auto* with = command.add_flag_callback(
            on, [&value] { value = true; }, onHelp);
        auto* without = command.add_flag_callback(
            off, [&value] { value = false; }, offHelp);
        with->excludes(without);
    };
    addSwitch(thumbnails_, "--thumbnails", "Give the thumbnail pages small copies of the photos", "--no-thumbnails",
              "Give the thumbnail pages the photos themselves");
    addSwitch(photoCaptions_, "--photo-captions",
              "Start each photo's caption and title as the description and title stored in the photo",
              "--no-photo-captions", "Start each caption empty and each title as the photo's file name");
    addSwitch(removeLocation_, "--remove-location",
              "Leave the place a photo was taken (its GPS data) out of the album's copy of it", "--keep-location",
              "Copy the photos byte for byte, with the place they were taken");
    const auto range = std::to_string(kSmallestWebSize) + " to " + std::to_string(kLargestWebSize);
    // Checked as text, so that the error names what was given and the range it must be in.
    const CLI::Validator sizeCheck(
        [range](std::string& text) {
            int size = 0;
            // from_chars must consume the whole text: "1600px" stops at the p and is refused, as
            // are empty text and a number too large for int.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
            const bool inRange = error == std::errc{} && end == text.data() + text.size() && size >= kSmallestWebSize &&
                                 size <= kLargestWebSize;
            return inRange ? std::string() : "expected a size in pixels from " + range + ", not " + text;
        },
        "");
    auto* web = command
                    .add_option_function<int>(
                        "--web-size", [this](int size) { webSize_ = size; },
                        "Make the album's copies of the photos for the web: upright, at most N pixels on their "
                        "longest side (" +
                            range + "), without the photos' metadata")
                    ->type_name("N")
                    ->check(sizeCheck);
    // 0 marks the originals in the same member that holds the size, so the two options exclude
    // each other.
    auto* originals = command.add_flag_callback(
        "--originals", [this] { webSize_ = 0; }, "Copy the photos themselves into the album");
    web->excludes(originals);
}

void DesignOptions::ApplyTo(AlbumSettings& settings) const
{
    if (thumbnails_) settings.Design.Thumbnails = *thumbnails_;
    if (photoCaptions_) settings.Design.PhotoCaptions = *photoCaptions_;
    if (removeLocation_) settings.Design.RemoveLocation = *removeLocation_;
    // --originals turns web copies off but leaves the stored size alone; a size given turns them
    // on and replaces it.
    if (webSize_) settings.Design.WebCopies = *webSize_ != 0;
    if (webSize_ && *webSize_ != 0) settings.Design.WebSize = *webSize_;
    if (background_) settings.Design.BackImage = FullPath(*background_);
    if (!font_.empty()) settings.Design.Font = font_;
    // The dereference relies on the check in AddTo, which lets through only text that ParseColour
    // accepts.
    for (std::size_t i = 0; i < kColourOptions.size(); ++i)
        if (!colours_[i].empty()) settings.Design.*kColourOptions[i].colour = *ParseColour(colours_[i]);
}

}  // namespace pictavelo
