#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "messages/UserMessages.h"
#include "platform/Registry.h"
#include "settings/AlbumSettings.h"
#include "settings/StoredSettings.h"

namespace pictavelo {

// The default design settings kept in the registry (see kStoredSettings): loaded at
// start-up and on New, saved and restored by the Settings menu, and the tip-of-the-day
// choice.
class SettingsStore {
public:
    SettingsStore(Registry& registry, UserMessages& messages);

    // The part of text before its first NUL, or all of it.
    static std::string TrimAtNul(std::string_view text);

    // The value, or nothing when the key or the value cannot be read, or when a number is
    // asked for and the data is larger than one; a text is read whatever its length. The
    // value takes the type the registry reports; a value of any type other than text or
    // number reads as 1. Never shows a message.
    std::optional<RegistryData> QueryRegValue(RegistryRoot root, std::string_view subkey, std::string_view valueName,
                                              RegistryValueType expectedType);

    // Writes one value into an existing key; shows a message for every failure.
    // type is kRegSz or kRegDword; data is converted to it.
    bool SetRegValue(RegistryRoot root, std::string_view subkey, std::string_view valueName, RegistryValueType type,
                     const RegistryData& data);

    // Writes one value, creating the key when needed. Never shows a message.
    bool CreateRegValue(RegistryRoot root, std::string_view subkey, RegistryValueType type, std::string_view valueName,
                        const RegistryData& data);

    // Puts the stored design settings into settings and reads ShowTipsAtStartup; writes
    // the built-in default of every value that cannot be read.
    void LoadDefaultSettings(AlbumSettings& settings);

    // Writes the nine design values of settings. Every value is tried even after a
    // failure; true when all were written.
    bool SaveCurrentSettingsAsDefault(const AlbumSettings& settings);

    // Puts the built-in design defaults into settings without storing them; a window shows
    // them before it saves, so they are on screen before any message of the store.
    void PutOriginalDefaults(AlbumSettings& settings);

    // Puts the built-in design defaults into settings, then saves them.
    // ShowTipsAtStartup and its stored value are left as they are.
    bool RestoreOriginalDefaults(AlbumSettings& settings);

    // The check box of the tip-of-the-day window: 1 ticked, 0 cleared.
    bool SaveShowTipsAtStartup(std::int32_t showTipsAtStartup);

    // The tip of the day opens at start-up only when this is 1.
    std::int32_t ShowTipsAtStartup() const { return showTipsAtStartup_; }

    // What the program holds for a stored setting: the design value in settings, or
    // ShowTipsAtStartup for "Tips".
    RegistryData CurrentValue(const StoredSetting& setting, const AlbumSettings& settings) const;

private:
    bool PutIntoSettings(const StoredSetting& setting, const RegistryData& data, AlbumSettings& settings);

    Registry& registry_;
    UserMessages& messages_;
    std::int32_t showTipsAtStartup_ = kShowTipsAtStartupByDefault;
};

}  // namespace pictavelo
