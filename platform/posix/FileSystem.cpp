#include "platform/FileSystem.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>

#include "platform/FileError.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace fs = std::filesystem;

// Albums hold several files per photo, so these go straight to the system calls: every
// call saved per file counts a hundred thousand times.
namespace pictavelo::FileSystem {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error)
{
    throw FileError(what, path, std::generic_category().message(error));
}

// Closes the descriptor when it goes out of scope; Close reports the result.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor()
    {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return descriptor_; }
    int Release() { return std::exchange(descriptor_, -1); }
    void Reset(int descriptor)
    {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = descriptor;
    }
    bool Close() { return ::close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_;
};

constexpr int kWriting = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW;
constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

// A file time in nanoseconds since 1970, the unit of the stamps. An int64_t holds those from
// 1677 to 2262; a time outside, which a file may well carry, is held at the nearer end, so
// that its stamp still equals itself and a time set from it is one the system takes.
std::int64_t FileTime(const timespec& time)
{
    std::int64_t nanoseconds = 0;
    if (__builtin_mul_overflow(std::int64_t(time.tv_sec), kNanosecondsPerSecond, &nanoseconds) ||
        __builtin_add_overflow(nanoseconds, std::int64_t(time.tv_nsec), &nanoseconds))
        return time.tv_sec < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    return nanoseconds;
}

// The time as the system takes it: whole seconds and, also before 1970, the nanoseconds after them.
timespec TimeSpecOf(std::int64_t nanoseconds)
{
    auto seconds = nanoseconds / kNanosecondsPerSecond;
    auto rest = nanoseconds % kNanosecondsPerSecond;
    if (rest < 0) {
        rest += kNanosecondsPerSecond;
        --seconds;
    }
    return {time_t(seconds), long(rest)};
}

// Makes a new file beside path, to take its place by rename, like any new file, so that the
// umask sets its permissions. Returns the descriptor, with the file's name in temporary, or
// -1 with errno set.
int NewFileBeside(const std::string& path, std::string& temporary)
{
    for (int attempt = 0;; ++attempt) {
        temporary = path + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int descriptor = ::open(temporary.c_str(), kWriting | O_EXCL, 0666);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
}

// Fills the count bytes at data with the file's first ones, leaving its position alone; false
// with errno set when it ends before.
bool ReadHead(int from, void* data, std::size_t count)
{
    for (std::size_t done = 0; done < count;) {
        const auto got = ::pread(from, static_cast<char*>(data) + done, count - done, off_t(done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got == 0) errno = EIO;
            return false;
        }
        done += std::size_t(got);
    }
    return true;
}

// Sends up to size bytes of from, from offset on, into to; fewer when from got shorter meanwhile.
// False with errno set on failure.
bool SendAll(int to, int from, off_t offset, off_t size)
{
    for (off_t left = size; left > 0;) {
        const auto sent = ::sendfile(to, from, &offset, std::size_t(left));
        if (sent < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (sent == 0) break;
        left -= sent;
    }
    return true;
}

// Puts a new file of the album's own in the place of what stands at path: a symbolic link
// (shared is null), or a regular file that other names share (shared is its status), such as
// a backup made with hard links. The new file is made beside it and renamed over it, so that
// the file the link leads to, or the one the other names keep, stays as it was. It takes a
// shared file's permissions and, when the flags say O_APPEND, its content, to be appended to;
// a link's file is someone else's and gives nothing. Returns the new file's descriptor, open
// for writing at its end, or -1 with errno set.
int PutOwnFileInPlace(const std::string& path, int flags, const struct stat* shared)
{
    std::string temporary;
    Descriptor file(NewFileBeside(path, temporary));
    if (file.Get() < 0) return -1;
    const bool appending = (flags & O_APPEND) != 0;
    const auto takeOver = [&] {
        if (shared == nullptr) return true;
        if (::fchmod(file.Get(), shared->st_mode & 07777) != 0) return false;
        if (!appending) return true;
        // Read through a descriptor of its own: the caller's may be for writing only.
        const Descriptor old(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        return old.Get() >= 0 && SendAll(file.Get(), old.Get(), 0, shared->st_size);
    };
    // sendfile writes into no file opened for appending, so that flag is set after the content.
    if (takeOver() && (!appending || ::fcntl(file.Get(), F_SETFL, O_APPEND) == 0) &&
        ::rename(temporary.c_str(), path.c_str()) == 0)
        return file.Release();
    const int error = errno;
    file.Close();
    ::unlink(temporary.c_str());
    errno = error;
    return -1;
}

// Opens the file at path for writing with the open flags added to kWriting, making it when it
// is missing; status gets its status. A symbolic link in its place is replaced, never
// followed: nothing is ever written through a link into a file elsewhere. Returns the
// descriptor, or -1 with errno set. O_NOFOLLOW costs nothing on the usual path; only a link
// in the way takes more.
int OpenForWriting(const std::string& path, int flags, struct stat& status)
{
    Descriptor file(::open(path.c_str(), kWriting | flags, 0666));
    if (file.Get() < 0) {
        if (errno != ELOOP || ::lstat(path.c_str(), &status) != 0) return -1;
        if (!S_ISLNK(status.st_mode)) {
            errno = ELOOP;  // the loop lies in a folder on the way
            return -1;
        }
        file.Reset(PutOwnFileInPlace(path, flags, nullptr));
        if (file.Get() < 0) return -1;
    }
    return ::fstat(file.Get(), &status) == 0 ? file.Release() : -1;
}

// Makes the file opened at path the album's own when other names share it (hard links, such
// as a backup's): what is written into it would change theirs too, and cutting it empty
// theirs first of all. status is the file's status, and then the new file's. False with
// errno set on failure. The usual file, with one name, costs nothing more.
bool MakeOwn(Descriptor& file, const std::string& path, int flags, struct stat& status)
{
    if (!S_ISREG(status.st_mode) || status.st_nlink <= 1) return true;
    file.Reset(PutOwnFileInPlace(path, flags, &status));
    return file.Get() >= 0 && ::fstat(file.Get(), &status) == 0;
}

// Opens the file at path for writing as a file of the album's own (OpenForWriting, MakeOwn).
int OpenOwnFile(const std::string& path, int flags, struct stat& status)
{
    Descriptor file(OpenForWriting(path, flags, status));
    return file.Get() >= 0 && MakeOwn(file, path, flags, status) ? file.Release() : -1;
}

// Writes content into the file, after what it holds with O_APPEND, else in its place.
FileStamp Put(const std::string& path, std::string_view content, int flags)
{
    struct stat status {};
    Descriptor file(OpenOwnFile(path, flags, status));
    if (file.Get() < 0) Fail("Cannot write", path, errno);
    WriteAll(file.Get(), content, path);
    // Written over the old content and cut to length after, rather than emptied first: on a
    // file system that discards freed blocks, every emptied page of an album made again would
    // cost a trip to the disk, and the same page written again frees none. Most pages are as
    // long as before, and then there is nothing to cut.
    if ((flags & O_APPEND) == 0 && S_ISREG(status.st_mode) && status.st_size > off_t(content.size()) &&
        ::ftruncate(file.Get(), off_t(content.size())) != 0)
        Fail("Cannot write", path, errno);
    if (::fstat(file.Get(), &status) != 0) Fail("Cannot write", path, errno);
    // Some file systems report a full disk only when the file is closed.
    if (!file.Close()) Fail("Cannot write", path, errno);
    return FileStamp{std::uintmax_t(status.st_size), FileTime(status.st_mtim)};
}

// Makes a rename in the file's folder survive a power cut. The rename has happened already, so
// a failure here changes nothing the caller could act on.
void SyncFolderOf(const std::string& path)
{
    const Descriptor folder(::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0) ::fsync(folder.Get());
}

// Opened without waiting: a FIFO in place of a photo would otherwise hold the run for ever.
int OpenWithoutWaiting(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }

// Why the file that OpenWithoutWaiting gave the descriptor of can't be read, or empty when it
// is a regular file; then status holds its status.
std::string WhyNotRegular(int descriptor, struct stat& status)
{
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) return std::generic_category().message(errno);
    if (!S_ISREG(status.st_mode)) return "Not a regular file";
    return {};
}

PhotoStamp PhotoStampOfStatus(const struct stat& status)
{
    return PhotoStamp{std::uintmax_t(status.st_size), FileTime(status.st_mtim), FileTime(status.st_ctim),
                      std::uint64_t(status.st_dev), std::uint64_t(status.st_ino)};
}

std::optional<FileStamp> StampOfStatus(const struct stat& status)
{
    if (!S_ISREG(status.st_mode)) return std::nullopt;
    return FileStamp{std::uintmax_t(status.st_size), FileTime(status.st_mtim)};
}

// Copies source to target as CopyFileReplacing does, send(from, to, size) writing the content
// into the emptied target.
template <typename Send>
CopiedFile CopyWith(const std::string& source, const std::string& target, const Send& send)
{
    Descriptor from(OpenWithoutWaiting(source));
    struct stat sourceStatus {};
    if (const auto cause = WhyNotRegular(from.Get(), sourceStatus); !cause.empty())
        throw FileError("Cannot read", source, cause);

    // Opened without truncating: when the target is the source itself, it must stay whole. Only
    // then is it made the album's own: the source's name may be one of its names.
    struct stat targetStatus {};
    Descriptor to(OpenForWriting(target, 0, targetStatus));
    if (to.Get() < 0) Fail("Cannot write", target, errno);
    if (targetStatus.st_dev == sourceStatus.st_dev && targetStatus.st_ino == sourceStatus.st_ino)
        return {PhotoStampOfStatus(sourceStatus), *StampOfStatus(sourceStatus)};
    if (!MakeOwn(to, target, 0, targetStatus)) Fail("Cannot write", target, errno);
    if (targetStatus.st_size != 0 && ::ftruncate(to.Get(), 0) != 0) Fail("Cannot write", target, errno);

    send(from.Get(), to.Get(), sourceStatus.st_size);
    const std::array<timespec, 2> times{{{0, UTIME_OMIT}, sourceStatus.st_mtim}};
    // Read back: a file system with a coarser clock keeps a time of its own.
    if (::futimens(to.Get(), times.data()) != 0 || ::fstat(to.Get(), &targetStatus) != 0)
        Fail("Cannot write", target, errno);
    if (!to.Close()) Fail("Cannot write", target, errno);
    return {PhotoStampOfStatus(sourceStatus), *StampOfStatus(targetStatus)};
}

}  // namespace

void WriteAll(FileHandle file, std::string_view content, const std::string& path)
{
    while (!content.empty()) {
        const auto written = ::write(static_cast<int>(file), content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot write", path, errno);
        }
        content.remove_prefix(std::size_t(written));
    }
}

FileStamp WriteFile(const std::string& path, std::string_view content) { return Put(path, content, 0); }

void ReplaceFile(const std::string& path, std::string_view content)
{
    ReplaceFile(path, [content](const auto& put) { put(content); });
}

void ReplaceFile(const std::string& path, const PieceWriter& write)
{
    std::string temporary;
    Descriptor file(NewFileBeside(path, temporary));
    if (file.Get() < 0) Fail("Cannot write", path, errno);
    try {
        struct stat old {};
        if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) && ::fchmod(file.Get(), old.st_mode & 07777) != 0)
            Fail("Cannot write", path, errno);
        write([&](std::string_view piece) { WriteAll(file.Get(), piece, path); });
        if (::fsync(file.Get()) != 0 || !file.Close()) Fail("Cannot write", path, errno);
        if (::rename(temporary.c_str(), path.c_str()) != 0) Fail("Cannot write", path, errno);
    } catch (const FileError&) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolderOf(path);
}

bool IsReadOnly(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return false;
    return (status.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0;
}

CopiedFile CopyFileReplacing(const std::string& source, const std::string& target, const HeadRewrite& head)
{
    return CopyWith(source, target, [&](int from, int to, off_t size) {
        off_t sent = 0;
        if (head.rewrite) {
            std::vector<std::uint8_t> bytes(std::min<std::size_t>(head.bytes, std::size_t(size)));
            if (!ReadHead(from, bytes.data(), bytes.size())) Fail("Cannot read", source, errno);
            head.rewrite(bytes);
            WriteAll(to, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), target);
            sent = off_t(bytes.size());
        }
        if (!SendAll(to, from, sent, size - sent)) Fail("Cannot copy \"" + source + "\" to", target, errno);
    });
}

CopiedFile CopyFileReplacing(const std::string& source, const std::string& target, const HeadLook& head)
{
    return CopyWith(source, target, [&](int from, int to, off_t size) {
        if (head.look) {
            const auto count = std::min<std::size_t>(head.bytes, std::size_t(size));
            const auto bytes = std::make_unique_for_overwrite<char[]>(count);
            if (!ReadHead(from, bytes.get(), count)) Fail("Cannot read", source, errno);
            head.look(std::string_view(bytes.get(), count));
        }
        if (!SendAll(to, from, 0, size)) Fail("Cannot copy \"" + source + "\" to", target, errno);
    });
}

OpenedStream OpenForReading(const std::string& path)
{
    Descriptor file(OpenWithoutWaiting(path));
    struct stat status {};
    if (auto cause = WhyNotRegular(file.Get(), status); !cause.empty()) return {nullptr, std::move(cause)};
    std::FILE* stream = ::fdopen(file.Get(), "rb");
    if (stream == nullptr) return {nullptr, std::generic_category().message(errno)};
    file.Release();  // the stream closes it
    return {stream, {}};
}

std::optional<FileStamp> StampOf(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return StampOfStatus(status);
}

std::optional<FileStamp> StampOfOwnFile(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
    return StampOfStatus(status);
}

std::optional<PhotoStamp> PhotoStampOf(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return PhotoStampOfStatus(status);
}

std::int64_t FileTimeNow()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return FileTime(now);
}

void SetModificationTime(const std::string& path, std::int64_t modified)
{
    const std::array<timespec, 2> times{{{0, UTIME_OMIT}, TimeSpecOf(modified)}};
    // A file that other names share is made the album's own first, with its content: its time
    // is theirs too.
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink > 1) {
        Descriptor own(PutOwnFileInPlace(path, O_APPEND, &status));
        if (own.Get() < 0 || ::futimens(own.Get(), times.data()) != 0 || !own.Close())
            Fail("Cannot write", path, errno);
        return;
    }
    if (::utimensat(AT_FDCWD, path.c_str(), times.data(), AT_SYMLINK_NOFOLLOW) != 0) Fail("Cannot write", path, errno);
}

std::string WhyNoFoldersCanBeMadeIn(const fs::path& folder)
{
    return ::access(folder.c_str(), W_OK | X_OK) == 0 ? std::string() : std::generic_category().message(errno);
}

bool IsHidden(const fs::directory_entry& entry) { return entry.path().filename().string().starts_with('.'); }

std::string ProgramFolder() { return ProgramFolderThrough("/proc/self/exe"); }

std::string ProgramFolderThrough(const std::string& programLink)
{
    std::error_code error;
    const auto program = fs::read_symlink(programLink, error);
    if (error) Fail("Cannot find the program's folder through", programLink, error.value());
    return program.parent_path().string();
}

}  // namespace pictavelo::FileSystem
