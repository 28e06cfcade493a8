#include "settings/SettingsStore.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <ranges>
#include <span>
#include <stdexcept>

namespace pictavelo {

namespace {

// The first read of a text, as the registry's own callers make it; most texts fit.
constexpr std::size_t kTextBufferSize = 255;
constexpr const char* kRegistryCaption = "ODBC Registry";
constexpr const char* kUnexpectedFailureCaption = "YourAppName";

template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <typename... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

// Closes an opened key when the routine that opened it ends, whichever way it ends.
class KeyCloser {
public:
    KeyCloser(Registry& registry, RegistryKey key) : registry_(registry), key_(key) {}
    ~KeyCloser() { registry_.CloseKey(key_); }
    KeyCloser(const KeyCloser&) = delete;
    KeyCloser& operator=(const KeyCloser&) = delete;

private:
    Registry& registry_;
    RegistryKey key_;
};

// A number written as text: anything a 32-bit number can hold, signed or not.
std::uint32_t NumberFromText(const std::string& text)
{
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || number < INT32_MIN || number > UINT32_MAX)
        throw std::invalid_argument("Type mismatch: \"" + text + "\" is not a 32-bit number");
    return std::uint32_t(number);
}

// The bytes stored for data as a value of type.
std::string EncodeData(RegistryValueType type, const RegistryData& data)
{
    const auto* text = std::get_if<std::string>(&data);
    const auto* number = std::get_if<std::uint32_t>(&data);
    if (type == kRegSz) return text ? *text : std::to_string(*number);
    if (type == kRegDword) return DwordData(number ? *number : NumberFromText(*text));
    throw std::invalid_argument("Registry type " + std::to_string(type) + " cannot be written");
}

// The value of stored bytes, by the type the registry reports for them.
RegistryData DecodeData(RegistryValueType type, std::string_view bytes)
{
    if (type == kRegSz) return std::string(bytes);
    if (type == kRegDword) return DwordFromData(bytes);
    return std::uint32_t(1);
}

// The font list and ShowTipsAtStartup must always hold an answer, so an unreadable value
// gives them the built-in default; the other boxes keep what they show.
bool TakesDefaultWhenUnreadable(const StoredSetting& setting)
{
    return std::holds_alternative<FontStyleField>(setting.field) ||
           std::holds_alternative<ShowTipsAtStartupField>(setting.field);
}

const StoredSetting& TipsSetting()
{
    return *std::ranges::find_if(kStoredSettings,
                                 [](const StoredSetting& setting) { return !setting.IsDesignSetting(); });
}

}  // namespace

SettingsStore::SettingsStore(Registry& registry, UserMessages& messages) : registry_(registry), messages_(messages) {}

std::string SettingsStore::TrimAtNul(std::string_view text) { return std::string(text.substr(0, text.find('\0'))); }

std::optional<RegistryData> SettingsStore::QueryRegValue(RegistryRoot root, std::string_view subkey,
                                                         std::string_view valueName, RegistryValueType expectedType)
{
    try {
        const auto [opened, key] = registry_.OpenKey(root, subkey);
        if (opened != kErrorSuccess) return std::nullopt;
        const KeyCloser closer(registry_, key);
        // All NUL before the read, so that data shorter than a number reads with its
        // missing high bytes 0.
        std::string buffer(expectedType == kRegSz ? kTextBufferSize : sizeof(std::uint32_t), '\0');
        auto read = registry_.QueryValue(key, valueName, std::span(buffer));
        // A text longer than the first buffer is read again into one of its size, and again
        // when another copy of the program has made it longer still in between.
        while (expectedType == kRegSz && read.status == kErrorMoreData && read.byteCount > buffer.size()) {
            buffer.assign(read.byteCount, '\0');
            read = registry_.QueryValue(key, valueName, std::span(buffer));
        }
        if (read.status != kErrorSuccess) return std::nullopt;
        return DecodeData(read.type, std::string_view(buffer).substr(0, read.byteCount));
    } catch (const std::exception&) {
        // Reading the defaults must never stop the program; a value that fails counts as missing.
        return std::nullopt;
    }
}

bool SettingsStore::SetRegValue(RegistryRoot root, std::string_view subkey, std::string_view valueName,
                                RegistryValueType type, const RegistryData& data)
{
    try {
        const auto [opened, key] = registry_.OpenKey(root, subkey);
        if (opened != kErrorSuccess) {
            messages_.Show({"Error Opening Registry Key Entry:\r\nKey/Path=" + std::string(subkey) +
                                "\r\nDLL Returned=" + std::to_string(opened),
                            kRegistryCaption, MessageIcon::Warning});
            return false;
        }
        const KeyCloser closer(registry_, key);
        const auto written = registry_.SetValue(key, valueName, type, EncodeData(type, data));
        if (written != kErrorSuccess) {
            messages_.Show({"Error Setting Registry Key Entry:\r\nKey=" + std::string(valueName) +
                                "\r\nDLL Returned=" + std::to_string(written),
                            kRegistryCaption, MessageIcon::Warning});
            return false;
        }
        return true;
    } catch (const std::exception& failure) {
        messages_.Show({failure.what(), kUnexpectedFailureCaption, MessageIcon::Warning});
        return false;
    }
}

bool SettingsStore::CreateRegValue(RegistryRoot root, std::string_view subkey, RegistryValueType type,
                                   std::string_view valueName, const RegistryData& data)
{
    try {
        const auto [created, key] = registry_.CreateKey(root, subkey);
        if (created != kErrorSuccess) return false;
        const KeyCloser closer(registry_, key);
        return registry_.SetValue(key, valueName, type, EncodeData(type, data)) == kErrorSuccess;
    } catch (const std::exception&) {
        return false;
    }
}

bool SettingsStore::PutIntoSettings(const StoredSetting& setting, const RegistryData& data, AlbumSettings& settings)
{
    // Data of the wrong kind for the field (a number for a text, or the reverse) is not
    // put anywhere: the value counts as unreadable.
    const auto* text = std::get_if<std::string>(&data);
    const auto* number = std::get_if<std::uint32_t>(&data);
    return std::visit(Overloaded{
                          [&](BackImageField) {
                              if (text) settings.Design.BackImage = TrimAtNul(*text);
                              return text != nullptr;
                          },
                          [&](ColourNumber DesignSettings::*colour) {
                              if (number) settings.Design.*colour = *number;
                              return number != nullptr;
                          },
                          [&](FontStyleField) {
                              if (!text) return false;
                              // The list accepts only its own entries; a text from elsewhere selects the default.
                              const auto style = TrimAtNul(*text);
                              settings.Design.Font = std::ranges::find(kFontStyles, style) != kFontStyles.end()
                                                         ? style
                                                         : std::get<std::string>(setting.BuiltInDefault());
                              return true;
                          },
                          [&](DesignSwitch designSwitch) {
                              if (number) settings.Design.*designSwitch = *number != 0;
                              return number != nullptr;
                          },
                          [&](WebSizeField) {
                              // A size out of range is no size the program can make copies at.
                              const bool inRange = number && *number >= std::uint32_t(kSmallestWebSize) &&
                                                   *number <= std::uint32_t(kLargestWebSize);
                              if (inRange) settings.Design.WebSize = int(*number);
                              return inRange;
                          },
                          [&](ShowTipsAtStartupField) {
                              if (number) showTipsAtStartup_ = std::int32_t(*number);
                              return number != nullptr;
                          },
                      },
                      setting.field);
}

RegistryData SettingsStore::CurrentValue(const StoredSetting& setting, const AlbumSettings& settings) const
{
    return std::visit(
        Overloaded{
            [&](BackImageField) -> RegistryData { return settings.Design.BackImage; },
            [&](ColourNumber DesignSettings::*colour) -> RegistryData { return settings.Design.*colour; },
            [&](FontStyleField) -> RegistryData { return settings.Design.Font; },
            [&](DesignSwitch designSwitch) -> RegistryData { return std::uint32_t(settings.Design.*designSwitch); },
            [&](WebSizeField) -> RegistryData { return std::uint32_t(settings.Design.WebSize); },
            [&](ShowTipsAtStartupField) -> RegistryData { return std::uint32_t(showTipsAtStartup_); },
        },
        setting.field);
}

void SettingsStore::LoadDefaultSettings(AlbumSettings& settings)
{
    for (const auto& setting : kStoredSettings) {
        const auto stored = QueryRegValue(kSettingsRoot, kSettingsSubkey, setting.name, setting.type);
        if (stored && PutIntoSettings(setting, *stored, settings)) continue;
        CreateRegValue(kSettingsRoot, kSettingsSubkey, setting.type, setting.name, setting.BuiltInDefault());
        if (TakesDefaultWhenUnreadable(setting)) PutIntoSettings(setting, setting.BuiltInDefault(), settings);
    }
}

bool SettingsStore::SaveCurrentSettingsAsDefault(const AlbumSettings& settings)
{
    bool allWritten = true;
    for (const auto& setting : kStoredSettings) {
        if (!setting.IsDesignSetting()) continue;
        const bool written =
            SetRegValue(kSettingsRoot, kSettingsSubkey, setting.name, setting.type, CurrentValue(setting, settings));
        allWritten = allWritten && written;
    }
    return allWritten;
}

void SettingsStore::PutOriginalDefaults(AlbumSettings& settings)
{
    for (const auto& setting : kStoredSettings)
        if (setting.IsDesignSetting()) PutIntoSettings(setting, setting.BuiltInDefault(), settings);
}

bool SettingsStore::RestoreOriginalDefaults(AlbumSettings& settings)
{
    PutOriginalDefaults(settings);
    return SaveCurrentSettingsAsDefault(settings);
}

bool SettingsStore::SaveShowTipsAtStartup(std::int32_t showTipsAtStartup)
{
    showTipsAtStartup_ = showTipsAtStartup;
    const auto& tips = TipsSetting();
    return CreateRegValue(kSettingsRoot, kSettingsSubkey, tips.type, tips.name, std::uint32_t(showTipsAtStartup));
}

}  // namespace pictavelo
