#include "cli/DesignOptions.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/NativePath.h"
#include "platform/PathText.h"

namespace pictavelo {

namespace {

constexpr std::array<std::pair<const char*, ColourNumber DesignSettings::*>, 7> kColourOptions{{
    {"--page-background", &DesignSettings::BackColour},
    {"--title-colour", &DesignSettings::TitleForeground},
    {"--section-colour", &DesignSettings::SectionForeground},
    {"--section-background", &DesignSettings::SectionBackground},
    {"--link-colour", &DesignSettings::LinkColour},
    {"--content-colour", &DesignSettings::ContentForeground},
    {"--content-background", &DesignSettings::ContentBackground},
}};

std::optional<ColourNumber> ParseColour(const std::string& text)
{
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    if (text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return std::nullopt;
    const auto rgb = std::stoul(text.substr(1), nullptr, 16);
    return MakeColourNumber((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace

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
    command.add_option_function<std::string>(
        "--background", [this](const std::string& path) { background_ = path; },
        "Background image (GIF) behind the photos; '' for none");
    command.add_option("--font", font_, "Font style")->check(CLI::IsMember({"Sans-serif", "Serif"}));
    const CLI::Validator colourCheck(
        [](std::string& text) { return ParseColour(text) ? std::string() : "expected a colour #RRGGBB, not " + text; },
        "#RRGGBB");
    for (std::size_t i = 0; i < kColourOptions.size(); ++i)
        command.add_option(kColourOptions[i].first, colours_[i], "Colour #RRGGBB")->check(colourCheck);
}

void DesignOptions::AddThumbnailsTo(CLI::App& command)
{
    command.add_flag_function(
        "--thumbnails,!--no-thumbnails", [this](std::int64_t count) { thumbnails_ = count > 0; },
        "Give the thumbnail pages small copies of the photos (or not)");
}

void DesignOptions::ApplyTo(AlbumSettings& settings) const
{
    if (thumbnails_) settings.Design.Thumbnails = *thumbnails_;
    if (background_) settings.SetBackImage(FullPath(*background_));
    if (!font_.empty()) settings.Design.Font = font_;
    for (std::size_t i = 0; i < kColourOptions.size(); ++i)
        if (!colours_[i].empty()) settings.Design.*kColourOptions[i].second = *ParseColour(colours_[i]);
}

}  // namespace pictavelo
