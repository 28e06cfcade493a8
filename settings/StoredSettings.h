#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/Registry.h"
#include "settings/ColourNumber.h"
#include "settings/DesignSettings.h"

// The default design settings as the settings store keeps them: one table that loading,
// saving and restoring all walk, in its order.
namespace pictavelo {

inline constexpr RegistryRoot kSettingsRoot = RegistryRoot::LocalMachine;
inline constexpr std::string_view kSettingsSubkey = "SOFTWARE\\Pictavelo";

// The entries of the font style list, the only texts it accepts.
inline constexpr std::array<std::string_view, 2> kFontStyles = {"Sans-serif", "Serif"};

// Where a stored value lives in the program.
struct BackImageField {};          // the background image path; its file name follows it
struct FontStyleField {};          // Design.Font, which only takes one of kFontStyles
struct ShowTipsAtStartupField {};  // whether the tip of the day opens at start-up; not a design setting
struct WebSizeField {};            // Design.WebSize, which only takes kSmallestWebSize to kLargestWebSize
// A design choice that is on or off, stored as 1 or 0.
using DesignSwitch = bool DesignSettings::*;
using StoredField = std::variant<BackImageField, ColourNumber DesignSettings::*, FontStyleField, DesignSwitch,
                                 WebSizeField, ShowTipsAtStartupField>;

// The tip of the day opens at start-up until the user clears its check box.
inline constexpr std::uint32_t kShowTipsAtStartupByDefault = 1;

struct StoredSetting {
    std::string_view name;
    RegistryValueType type;
    StoredField field;

    // The built-in design values are those of a new DesignSettings; the font style list
    // starts at its first entry.
    RegistryData BuiltInDefault() const
    {
        if (const auto* colour = std::get_if<ColourNumber DesignSettings::*>(&field)) return DesignSettings{}.**colour;
        if (std::holds_alternative<BackImageField>(field)) return DesignSettings{}.BackImage;
        if (std::holds_alternative<FontStyleField>(field)) return std::string(kFontStyles[0]);
        if (const auto* designSwitch = std::get_if<DesignSwitch>(&field))
            return std::uint32_t(DesignSettings{}.**designSwitch);
        if (std::holds_alternative<WebSizeField>(field)) return std::uint32_t(DesignSettings{}.WebSize);
        return kShowTipsAtStartupByDefault;
    }
    bool IsDesignSetting() const { return !std::holds_alternative<ShowTipsAtStartupField>(field); }
};

inline constexpr std::array<StoredSetting, 15> kStoredSettings = {{
    {"BackImage", kRegSz, BackImageField{}},
    {"BackColour", kRegDword, &DesignSettings::BackColour},
    {"TitleForeground", kRegDword, &DesignSettings::TitleForeground},
    {"SectionForeground", kRegDword, &DesignSettings::SectionForeground},
    {"SectionBackground", kRegDword, &DesignSettings::SectionBackground},
    {"LinkColour", kRegDword, &DesignSettings::LinkColour},
    {"ContentForeground", kRegDword, &DesignSettings::ContentForeground},
    {"ContentBackground", kRegDword, &DesignSettings::ContentBackground},
    {"Font", kRegSz, FontStyleField{}},
    {"Thumbnails", kRegDword, &DesignSettings::Thumbnails},
    {"PhotoCaptions", kRegDword, &DesignSettings::PhotoCaptions},
    {"RemoveLocation", kRegDword, &DesignSettings::RemoveLocation},
    {"WebCopies", kRegDword, &DesignSettings::WebCopies},
    {"WebSize", kRegDword, WebSizeField{}},
    {"Tips", kRegDword, ShowTipsAtStartupField{}},
}};

}  // namespace pictavelo
