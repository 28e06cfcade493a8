#include "platform/posix/RegistryFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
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

constexpr std::array<std::string_view, 1> kRootNames = {"HKEY_LOCAL_MACHINE"};

// The home folder in the user database, for a process started without HOME; empty when
// the user has no entry.
fs::path HomeFolderOfUser()
{
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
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

// The file a write replaces: the store file itself, or the file its links lead to, so that
// a link (as dotfile managers make) stays a link. A loop of links ends at a link, which the
// read refuses before anything is written.
fs::path LinkTarget(fs::path path)
{
    constexpr int kMostLinks = 40;  // as many as the kernel follows
    std::error_code error;
    for (int link = 0; link < kMostLinks && fs::is_symlink(path, error); ++link) {
        const auto target = fs::read_symlink(path, error);
        if (error) break;
        path = path.parent_path() / target;  // an absolute target replaces the whole path
    }
    return path;
}

// Whether this user may replace the file. For its owner the owner's write bit decides, root
// included: a replace by rename never asks the file itself, yet a file made read-only is
// meant to stay as it is.
bool MayReplace(const fs::path& file, const struct stat& status)
{
    if (status.st_uid == ::geteuid()) return (status.st_mode & S_IWUSR) != 0;
    return ::access(file.c_str(), W_OK) == 0;
}

// An exclusive advisory lock on a file, waited for and held for as long as the object
// lives. The file stays after use: taking it away would let a copy of the program that is
// waiting for it lock a file that no one else sees.
class HeldLock {
public:
    explicit HeldLock(const fs::path& lockFile)
        : descriptor_(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR))
    {
        if (descriptor_ < 0) {
            error_ = errno;
            return;
        }
        while (::flock(descriptor_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                error_ = errno;
                break;
            }
        }
    }
    ~HeldLock()
    {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    // 0 while the lock is held, else the errno of the failure.
    int Error() const { return error_; }

private:
    int descriptor_;
    int error_ = 0;
};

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

std::filesystem::path RegistryFile::LockPath() const { return file_.string() + ".lock"; }

std::filesystem::path RegistryFile::DefaultFolder()
{
    // The XDG base directory rules ignore a relative XDG_CONFIG_HOME.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && fs::path(config).is_absolute()) return fs::path(config) / "Pictavelo";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".config" / "Pictavelo";
    return HomeFolderOfUser() / ".config" / "Pictavelo";
}

RegistryStatus RegistryFile::PrepareFolder() const
{
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error || !fs::is_directory(folder_, error) || ::access(folder_.c_str(), W_OK | X_OK) != 0)
        return kErrorAccessDenied;
    return kErrorSuccess;
}

RegistryFile::Contents RegistryFile::Read() const
{
    std::string text;
    const int error = ReadWholeFile(file_, text);
    if (error == ENOENT) return {};
    if (error != 0) return {StatusOfError(error), {}, false};
    auto keys = RegistryExportFormat::Parse(text);
    if (!keys) return {kErrorSuccess, {}, true};
    return {kErrorSuccess, std::move(*keys), false};
}

RegistryStatus RegistryFile::KeepBrokenFile(const fs::path& target) const
{
    const auto stamp = LocalTimestamp();
    auto kept = target.string() + ".broken-" + stamp;
    for (int copy = 2; fs::exists(kept); ++copy)
        kept = target.string() + ".broken-" + stamp + "-" + std::to_string(copy);
    if (::rename(target.c_str(), kept.c_str()) != 0) return StatusOfError(errno);
    if (noticeHandler_)
        noticeHandler_("The settings file \"" + file_.string() + "\" could not be read; it was kept as \"" + kept +
                       "\" and a new one was started.");
    return kErrorSuccess;
}

RegistryStatus RegistryFile::Write(const Contents& contents) const
{
    const auto target = LinkTarget(file_);
    struct stat status {};
    const bool replacing = ::stat(target.c_str(), &status) == 0;
    if (!replacing && errno != ENOENT) return StatusOfError(errno);
    if (replacing && !MayReplace(target, status)) return kErrorAccessDenied;
    if (contents.broken) {
        if (const auto kept = KeepBrokenFile(target); kept != kErrorSuccess) return kept;
    }
    // Written beside the file and renamed over it, so that a reader sees the old or the
    // new file whole, and a crash midway leaves the old one.
    std::string temporary = target.string() + ".new-XXXXXX";
    const int file = ::mkstemp(temporary.data());
    if (file < 0) return StatusOfError(errno);
    int error = WriteAll(file, RegistryExportFormat::Format(contents.keys));
    if (error == 0 && replacing && ::fchmod(file, status.st_mode & 07777) != 0) error = errno;
    if (error == 0 && ::fsync(file) != 0) error = errno;
    if (::close(file) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return StatusOfError(error);
    }
    SyncFolder(target.parent_path());
    return kErrorSuccess;
}

OpenedKey RegistryFile::Open(std::string keyPath)
{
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
    const HeldLock lock(LockPath());
    if (lock.Error() != 0) return {StatusOfError(lock.Error()), {}};
    auto contents = Read();
    if (contents.status != kErrorSuccess) return {contents.status, {}};
    auto path = KeyPath(root, subkey);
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
    if (value->data.size() > buffer.size()) return {kErrorMoreData, value->type, value->data.size()};
    std::ranges::copy(value->data, buffer.begin());
    return {kErrorSuccess, value->type, value->data.size()};
}

RegistryStatus RegistryFile::SetValue(RegistryKey key, std::string_view valueName, RegistryValueType type,
                                      std::string_view data)
{
    const auto open = openKeys_.find(key);
    if (open == openKeys_.end()) return kErrorInvalidHandle;
    // Held from the read to the replace, so that a value another copy of the program
    // writes in between is not lost.
    const HeldLock lock(LockPath());
    if (lock.Error() != 0) return StatusOfError(lock.Error());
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
    return openKeys_.erase(key) == 1 ? kErrorSuccess : kErrorInvalidHandle;
}

}  // namespace pictavelo
