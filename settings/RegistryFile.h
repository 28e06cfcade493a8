#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "settings/Registry.h"
#include "settings/RegistryExportFormat.h"

namespace pictavelo {

// The registry kept in one text file in registry export form, for platforms without a
// registry. Every call reads the file again, so that several running copies of the
// program see each other's writes; every write replaces the file as a whole.
//
// A folder that cannot be created or written counts as a key the user has no rights on:
// opening or creating a key fails with kErrorAccessDenied. A file that cannot be parsed
// counts as holding no keys; before it is first replaced it is renamed to
// "settings.reg.broken-<date and time>" beside the new one, so that nothing is lost.
class RegistryFile final : public Registry {
public:
    static constexpr const char* kFileName = "settings.reg";

    explicit RegistryFile(std::filesystem::path folder);

    // $XDG_CONFIG_HOME/Pictavelo, or ~/.config/Pictavelo when it is not set.
    static std::filesystem::path DefaultFolder();

    const std::filesystem::path& FilePath() const { return file_; }

    OpenedKey OpenKey(RegistryRoot root, std::string_view subkey) override;
    OpenedKey CreateKey(RegistryRoot root, std::string_view subkey) override;
    QueriedValue QueryValue(RegistryKey key, std::string_view valueName, std::span<char> buffer) override;
    RegistryStatus SetValue(RegistryKey key, std::string_view valueName, RegistryValueType type,
                            std::string_view data) override;
    RegistryStatus CloseKey(RegistryKey key) override;

private:
    struct Contents {
        RegistryStatus status = kErrorSuccess;
        std::vector<RegistryExportFormat::Key> keys;
        bool broken = false;  // the file is there but could not be parsed
    };

    RegistryStatus PrepareFolder() const;
    Contents Read() const;
    RegistryStatus Write(const Contents& contents) const;
    RegistryStatus KeepBrokenFile() const;
    OpenedKey Open(std::string keyPath);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::map<RegistryKey, std::string> openKeys_;  // handle -> key path with its root
    std::uintptr_t lastHandle_ = 0;
};

}  // namespace pictavelo
