#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Registry.h"
#include "platform/RegistryExportFormat.h"

namespace pictavelo {

// The registry kept in one text file in registry export form, for platforms without a
// registry. Every call reads the file again, so that several running copies of the
// program see each other's writes; every write replaces the file as a whole, holding a lock
// on "settings.reg.lock" beside it from the read to the replace, so that no copy's write is
// lost. A store file that is a link is written through to the link's target, which keeps
// its mode.
//
// A folder that cannot be created or written counts as a key the user has no rights on:
// opening or creating a key fails with kErrorAccessDenied; so does a write into a file
// without write permission for its user. A file that cannot be parsed counts as holding no
// keys; before it is first replaced it is renamed to "settings.reg.broken-<date and time>"
// beside the new one, so that nothing is lost, and the notice handler is told.
class RegistryFile final : public Registry {
public:
    static constexpr const char* kFileName = "settings.reg";

    explicit RegistryFile(std::filesystem::path folder);
    // The user's store, in DefaultFolder().
    RegistryFile() : RegistryFile(DefaultFolder()) {}

    // $XDG_CONFIG_HOME/Pictavelo, or ~/.config/Pictavelo when it is not set.
    static std::filesystem::path DefaultFolder();

    const std::filesystem::path& FilePath() const { return file_; }
    // The file whose lock every write holds; other tools that write the store may take it too.
    std::filesystem::path LockPath() const;

    // Told, in one line, when a file that could not be read has been kept aside.
    using NoticeHandler = std::function<void(const std::string& notice)>;
    void SetNoticeHandler(NoticeHandler handler) { noticeHandler_ = std::move(handler); }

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
    RegistryStatus KeepBrokenFile(const std::filesystem::path& target) const;
    OpenedKey Open(std::string keyPath);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::map<RegistryKey, std::string> openKeys_;  // handle -> key path with its root
    std::uintptr_t lastHandle_ = 0;
    NoticeHandler noticeHandler_;
};

}  // namespace pictavelo
