#pragma once

#include <functional>
#include <string>

#include "platform/Registry.h"

namespace pictavelo {

// The system's registry through its wide (W) functions. Its return codes are the codes of
// Registry.h. Text (REG_SZ) is stored as the registry stores it, in UTF-16 with a terminating
// NUL, and read back as UTF-8 without it; data of every other type passes byte for byte.
class RegistryOfWindows final : public Registry {
public:
    // The system keeps its registry whole: there is never a damaged store to keep aside and
    // tell the user about, as the store file's front ends are told.
    using NoticeHandler = std::function<void(const std::string& notice)>;
    void SetNoticeHandler(const NoticeHandler&) {}

    OpenedKey OpenKey(RegistryRoot root, std::string_view subkey) override;
    OpenedKey CreateKey(RegistryRoot root, std::string_view subkey) override;
    QueriedValue QueryValue(RegistryKey key, std::string_view valueName, std::span<char> buffer) override;
    RegistryStatus SetValue(RegistryKey key, std::string_view valueName, RegistryValueType type,
                            std::string_view data) override;
    RegistryStatus CloseKey(RegistryKey key) override;
};

}  // namespace pictavelo
