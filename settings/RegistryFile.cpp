/*
 * Keeps registry keys and values in a text file: a change reads the file, edits the parsed keys in
 * memory and writes the result to a temporary file that is renamed over the old one. Handles come
 * from OpenKey or CreateKey and stand for a key path held in openKeys_; no file stays open between
 * calls. QueryValue and SetValue look the path up by handle and then read the file afresh, so they
 * need a handle that CloseKey has not yet taken back.
 */
#include "settings/RegistryFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace pictavelo {

namespace {

namespace fs = std::filesystem;

// Indexed by the numeric value of RegistryRoot, so the names must keep the order of its values.
constexpr std::array<std::string_view, 1> kRootNames = {"HKEY_LOCAL_MACHINE"};

// The home folder in the user database, for a process started without HOME; empty when
// the user has no entry.
fs::path HomeFolderOfUser()
{
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    // A user without an entry gives 0 with found left null, hence both tests. pw_dir points into
    // buffer, so it is copied into the returned path before buffer goes.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return {};
    return found->pw_dir;
}

std::string KeyPath(RegistryRoot root, std::string_view subkey)
{
    return std::string(kRootNames[std::size_t(root)]) + "\\" + std::string(subkey);
}

RegistryStatus StatusOfError(int error)
{
    return error == EACCES || error == EPERM || error == EROFS ? kErrorAccessDenied : kErrorRegistryIoFailed;
}

// 0, or the errno of the failure; ENOENT when there is no such file.
int ReadWholeFile(const fs::path& path, std::string& text)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return errno;
    std::array<char, 8192> chunk;
    int error = 0;
    for (;;) {
        const auto count = ::read(file, chunk.data(), chunk.size());
        if (count == 0) break;
        if (count < 0) {
            // A signal arrived before anything was read; trying again loses nothing.
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        text.append(chunk.data(), std::size_t(count));
    }
    ::close(file);
    return error;
}

int WriteAll(int file, std::string_view text)
{
    while (!text.empty()) {
        const auto count = ::write(file, text.data(), text.size());
        if (count < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // write may take fewer bytes than offered: if 300 of 1000 went out, the next round offers
        // the remaining 700.
        text.remove_prefix(std::size_t(count));
    }
    return 0;
}

// Makes a rename in folder survive a power cut. The rename has already happened, so a
// failure here changes nothing the program could act on.
void SyncFolder(const fs::path& folder)
{
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

std::string LocalTimestamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

RegistryFile::RegistryFile(std::filesystem::path folder) : folder_(std::move(folder)), file_(folder_ / kFileName) {}

std::filesystem::path RegistryFile::DefaultFolder()
{
    // The XDG base directory rules ignore a relative XDG_CONFIG_HOME.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && fs::path(config).is_absolute()) return fs::path(config) / "Pictavelo";
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; it would otherwise give a path relative to the current
    // folder.
    if (home && *home) return fs::path(home) / ".config" / "Pictavelo";
    return HomeFolderOfUser() / ".config" / "Pictavelo";
}

RegistryStatus RegistryFile::PrepareFolder() const
{
    std::error_code error;
    fs::create_directories(folder_, error);
    // Write and search rights are both needed to create and rename files in the folder. OpenKey
    // makes this test too, so a read-only folder fails at opening, not at the first write.
    if (error || !fs::is_directory(folder_, error) || ::access(folder_.c_str(), W_OK | X_OK) != 0)
        return kErrorAccessDenied;
    return kErrorSuccess;
}

RegistryFile::Contents RegistryFile::Read() const
{
    std::string text;
    const int error = ReadWholeFile(file_, text);
    // No file yet is the normal first start: success with no keys.
    if (error == ENOENT) return {};
    if (error != 0) return {StatusOfError(error), {}, false};
    auto keys = RegistryExportFormat::Parse(text);
    if (!keys) return {kErrorSuccess, {}, true};
    return {kErrorSuccess, std::move(*keys), false};
}

RegistryStatus RegistryFile::KeepBrokenFile() const
{
    const auto stamp = LocalTimestamp();
    auto kept = file_.string() + ".broken-" + stamp;
    // A second broken file within the same second gets "-2" at its end, the next "-3", because
    // rename would silently replace an existing one.
    for (int copy = 2; fs::exists(kept); ++copy) kept = file_.string() + ".broken-" + stamp + "-" + std::to_string(copy);
    return ::rename(file_.c_str(), kept.c_str()) == 0 ? kErrorSuccess : StatusOfError(errno);
}

RegistryStatus RegistryFile::Write(const Contents& contents) const
{
    // If the broken file can't be moved aside, nothing is written and it stays where it is.
    if (contents.broken) {
        if (const auto status = KeepBrokenFile(); status != kErrorSuccess) return status;
    }
    // Written beside the file and renamed over it, so that a reader sees the old or the
    // new file whole, and a crash midway leaves the old one.
    std::string temporary = file_.string() + ".new-XXXXXX";
    // mkstemp puts the chosen name into temporary itself, which the rename and unlink below rely
    // on. The file lies in the same folder because rename can't cross file systems.
    const int file = ::mkstemp(temporary.data());
    if (file < 0) return StatusOfError(errno);
    int error = WriteAll(file, RegistryExportFormat::Format(contents.keys));
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete content.
    if (error == 0 && ::fsync(file) != 0) error = errno;
    // The file is closed even after a failure, but the first error is the one reported.
    if (::close(file) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), file_.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return StatusOfError(error);
    }
    SyncFolder(folder_);
    return kErrorSuccess;
}

OpenedKey RegistryFile::Open(std::string keyPath)
{
    // Counts up from 1 and does not reuse the number of a closed key, so a stale handle is refused
    // instead of reaching another key.
    const RegistryKey key{++lastHandle_};
    openKeys_.emplace(key, std::move(keyPath));
    return {kErrorSuccess, key};
}

OpenedKey RegistryFile::OpenKey(RegistryRoot root, std::string_view subkey)
{
    if (const auto status = PrepareFolder(); status != kErrorSuccess) return {status, {}};
    auto contents = Read();
    if (contents.status != kErrorSuccess) return {contents.status, {}};
    auto path = KeyPath(root, subkey);
    if (!RegistryExportFormat::FindKey(contents.keys, path)) return {kErrorFileNotFound, {}};
    return Open(std::move(path));
}

OpenedKey RegistryFile::CreateKey(RegistryRoot root, std::string_view subkey)
{
    if (const auto status = PrepareFolder(); status != kErrorSuccess) return {status, {}};
    auto contents = Read();
    if (contents.status != kErrorSuccess) return {contents.status, {}};
    auto path = KeyPath(root, subkey);
    // An existing key is opened without writing. A file that could not be parsed holds no keys, so
    // this branch is taken and Write moves that file aside first.
    if (!RegistryExportFormat::FindKey(contents.keys, path)) {
        contents.keys.push_back({path, {}});
        if (const auto status = Write(contents); status != kErrorSuccess) return {status, {}};
    }
    return Open(std::move(path));
}

QueriedValue RegistryFile::QueryValue(RegistryKey key, std::string_view valueName, std::span<char> buffer)
{
    const auto open = openKeys_.find(key);
    if (open == openKeys_.end()) return {kErrorInvalidHandle, 0, 0};
    auto contents = Read();
    if (contents.status != kErrorSuccess) return {contents.status, 0, 0};
    const auto* stored = RegistryExportFormat::FindKey(contents.keys, open->second);
    const auto* value = stored ? stored->Find(valueName) : nullptr;
    if (!value) return {kErrorFileNotFound, 0, 0};
    // Nothing is copied when the buffer is too small, but the needed size is returned: 300 bytes
    // asked for with a buffer of 255 give kErrorMoreData and 300, and the caller can ask again
    // with enough room.
    if (value->data.size() > buffer.size()) return {kErrorMoreData, value->type, value->data.size()};
    std::ranges::copy(value->data, buffer.begin());
    return {kErrorSuccess, value->type, value->data.size()};
}

RegistryStatus RegistryFile::SetValue(RegistryKey key, std::string_view valueName, RegistryValueType type,
                                      std::string_view data)
{
    const auto open = openKeys_.find(key);
    if (open == openKeys_.end()) return kErrorInvalidHandle;
    // The whole file is written back below, so it is read anew here to carry along what other
    // copies of the program have stored since the key was opened.
    auto contents = Read();
    if (contents.status != kErrorSuccess) return contents.status;
    auto* stored = RegistryExportFormat::FindKey(contents.keys, open->second);
    // The key may have been taken out of the file since it was opened; writing brings it back.
    if (!stored) stored = &contents.keys.emplace_back(RegistryExportFormat::Key{open->second, {}});
    stored->Set({std::string(valueName), type, std::string(data)});
    return Write(contents);
}

RegistryStatus RegistryFile::CloseKey(RegistryKey key)
{
    // Only the handle is forgotten, as SetValue has already written its change; closing the same
    // key twice gives kErrorInvalidHandle.
    return openKeys_.erase(key) == 1 ? kErrorSuccess : kErrorInvalidHandle;
}

}  // namespace pictavelo
