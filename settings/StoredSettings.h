#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "settings/ColourNumber.h"
#include "settings/DesignSettings.h"
#include "settings/Registry.h"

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
using StoredField = std::variant<BackImageField, ColourNumber DesignSettings::*, FontStyleField, ShowTipsAtStartupField>;

struct StoredSetting {
    std::string_view name;
    RegistryValueType type;
    std::variant<std::string_view, std::uint32_t> builtInDefault;
    StoredField field;

    RegistryData BuiltInDefault() const
    {
        if (const auto* text = std::get_if<std::string_view>(&builtInDefault)) return std::string(*text);
        return std::get<std::uint32_t>(builtInDefault);
    }
    bool IsDesignSetting() const { return !std::holds_alternative<ShowTipsAtStartupField>(field); }
};

inline constexpr std::array<StoredSetting, 10> kStoredSettings = {{
    {"BackImage", kRegSz, std::string_view(""), BackImageField{}},
    {"BackColour", kRegDword, MakeColourNumber(255, 255, 255), &DesignSettings::BackColour},
    {"TitleForeground", kRegDword, MakeColourNumber(0, 0, 0), &DesignSettings::TitleForeground},
    {"SectionForeground", kRegDword, MakeColourNumber(255, 255, 255), &DesignSettings::SectionForeground},
    {"SectionBackground", kRegDword, MakeColourNumber(0, 128, 192), &DesignSettings::SectionBackground},
    {"LinkColour", kRegDword, MakeColourNumber(255, 0, 0), &DesignSettings::LinkColour},
    {"ContentForeground", kRegDword, MakeColourNumber(0, 0, 128), &DesignSettings::ContentForeground},
    {"ContentBackground", kRegDword, MakeColourNumber(224, 224, 224), &DesignSettings::ContentBackground},
    {"Font", kRegSz, kFontStyles[0], FontStyleField{}},
    {"Tips", kRegDword, std::uint32_t(1), ShowTipsAtStartupField{}},
}};

}  // namespace pictavelo
