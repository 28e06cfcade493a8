#include "platform/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "platform/FileError.h"
#include "platform/NativePath.h"
#include "platform/windows/SystemError.h"
#include "platform/windows/WideText.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#undef ReplaceFile  // windows.h's name for ReplaceFileW, not ours

namespace fs = std::filesystem;

// Through the wide (W) functions, so that every file name works whatever the code page.
namespace pictavelo::FileSystem {

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

[[noreturn]] void Fail(const std::string& what, const std::string& path, DWORD error = ::GetLastError())
{
    throw FileError(what, path, SystemErrorText(error));
}

// The portable header keeps the system's handle as a number.
HANDLE AsHandle(FileHandle file) { return reinterpret_cast<HANDLE>(file); }  // NOLINT(performance-no-int-to-ptr)

// Closes the handle when it goes out of scope; Close reports the result.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle()
    {
        if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE Get() const { return handle_; }
    HANDLE Release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }
    void Reset(HANDLE handle)
    {
        if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
        handle_ = handle;
    }
    bool Close() { return ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0; }

private:
    HANDLE handle_;
};

std::int64_t FileTime(const FILETIME& time)
{
    return std::int64_t((std::uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

std::uintmax_t SizeOf(const BY_HANDLE_FILE_INFORMATION& info)
{
    return (std::uintmax_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
}

// Opens the file for writing, making it when it is missing, without cutting it; it may be asked
// about too. A symbolic link in its place is removed first and a file of its own made instead:
// nothing is ever written through a link into a file elsewhere.
HANDLE OpenForWriting(const std::string& path, DWORD access)
{
    const auto name = WideText::FromUtf8(path);
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        ::DeleteFileW(name.c_str());
    return ::CreateFileW(name.c_str(), access | FILE_READ_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}

HANDLE OpenToRead(const std::string& path)
{
    return ::CreateFileW(WideText::FromUtf8(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
}

// The regular file that path leads to, opened to be asked about (RegularFileInformation); a
// link is followed to the file it leads to.
HANDLE OpenToStamp(const std::string& path)
{
    return ::CreateFileW(WideText::FromUtf8(path).c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// Whether file, opened by OpenToStamp, is a regular file; then info holds what the system knows of it.
bool RegularFileInformation(HANDLE file, BY_HANDLE_FILE_INFORMATION& info)
{
    return file != INVALID_HANDLE_VALUE && ::GetFileInformationByHandle(file, &info) &&
           ::GetFileType(file) == FILE_TYPE_DISK && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Makes a new file beside path, to take its place by rename, opened with access and to be asked
// about; its name goes into temporary. Others may rename or delete it while it is open: it is
// renamed open.
HANDLE NewFileBeside(const std::string& path, DWORD access, std::string& temporary)
{
    for (int attempt = 0;; ++attempt) {
        temporary = path + ".new-" + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(attempt);
        const HANDLE created =
            ::CreateFileW(WideText::FromUtf8(temporary).c_str(), access | FILE_READ_ATTRIBUTES,
                          FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created != INVALID_HANDLE_VALUE) return created;
        if (::GetLastError() != ERROR_FILE_EXISTS) Fail("Cannot write", path);
    }
}

bool RenameOver(const std::string& from, const std::string& to)
{
    return ::MoveFileExW(WideText::FromUtf8(from).c_str(), WideText::FromUtf8(to).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// Fills the count bytes at data from the file's position on; throws FileError naming it when it
// ends before.
void ReadAll(HANDLE from, void* data, std::size_t count, const std::string& path)
{
    for (std::size_t done = 0; done < count;) {
        DWORD read = 0;
        if (!::ReadFile(from, static_cast<char*>(data) + done, DWORD(count - done), &read, nullptr))
            Fail("Cannot read", path);
        if (read == 0) throw FileError("Cannot read", path, "The file ended before its size");
        done += read;
    }
}

// Copies what is left to read of from into the end of to.
void CopyContent(HANDLE from, HANDLE to, const std::string& source, const std::string& target)
{
    std::string buffer(std::size_t{1} << 20, '\0');
    for (;;) {
        DWORD read = 0;
        if (!::ReadFile(from, buffer.data(), DWORD(buffer.size()), &read, nullptr))
            Fail("Cannot copy \"" + source + "\" to", target);
        if (read == 0) break;
        WriteAll(reinterpret_cast<FileHandle>(to), std::string_view(buffer.data(), read), target);
    }
}

// Makes the file opened at path the album's own when other names share it (hard links, such
// as a backup's): what is written into it would change theirs too, and cutting it empty theirs
// first of all. A new file, opened with access, is made beside it and renamed over it; with
// FILE_APPEND_DATA it starts with the old one's content, to be appended to. info is the file's
// information, and then the new file's. The usual file, with one name, costs nothing more.
void MakeOwn(Handle& file, const std::string& path, DWORD access, BY_HANDLE_FILE_INFORMATION& info)
{
    if (info.nNumberOfLinks <= 1) return;
    // A file held open can't be replaced.
    file.Reset(INVALID_HANDLE_VALUE);
    std::string temporary;
    Handle own(NewFileBeside(path, access, temporary));
    try {
        if ((access & FILE_APPEND_DATA) != 0) {
            const Handle old(OpenToRead(path));
            if (old.Get() == INVALID_HANDLE_VALUE) Fail("Cannot write", path);
            CopyContent(old.Get(), own.Get(), path, path);
        }
        if (!RenameOver(temporary, path) || !::GetFileInformationByHandle(own.Get(), &info)) Fail("Cannot write", path);
    } catch (const FileError&) {
        own.Reset(INVALID_HANDLE_VALUE);
        ::DeleteFileW(WideText::FromUtf8(temporary).c_str());
        throw;
    }
    file.Reset(own.Release());
}

// Opens the file at path for writing as a file of the album's own (OpenForWriting, MakeOwn).
HANDLE OpenOwnFile(const std::string& path, DWORD access)
{
    Handle file(OpenForWriting(path, access));
    BY_HANDLE_FILE_INFORMATION info{};
    if (file.Get() == INVALID_HANDLE_VALUE || !::GetFileInformationByHandle(file.Get(), &info))
        Fail("Cannot write", path);
    MakeOwn(file, path, access, info);
    return file.Release();
}

// Why the file that OpenToRead gave the handle of can't be read, or empty when it is a regular
// file; then info holds what the system knows of it.
std::string WhyNotRegular(HANDLE file, BY_HANDLE_FILE_INFORMATION& info)
{
    if (file == INVALID_HANDLE_VALUE || !::GetFileInformationByHandle(file, &info))
        return SystemErrorText(::GetLastError());
    if (::GetFileType(file) != FILE_TYPE_DISK || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return "Not a regular file";
    return {};
}

PhotoStamp PhotoStampOfInformation(const BY_HANDLE_FILE_INFORMATION& info, const FILE_BASIC_INFO& basic)
{
    return PhotoStamp{SizeOf(info), FileTime(info.ftLastWriteTime), std::int64_t(basic.ChangeTime.QuadPart),
                      info.dwVolumeSerialNumber, (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

// The photo stamp of the file open as file, whose information info holds; throws FileError naming path.
PhotoStamp PhotoStampOfHandle(HANDLE file, const BY_HANDLE_FILE_INFORMATION& info, const std::string& path)
{
    FILE_BASIC_INFO basic{};
    if (!::GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic)) Fail("Cannot read", path);
    return PhotoStampOfInformation(info, basic);
}

// The stamp of a file just written and closed.
FileStamp StampOfWrittenFile(const std::string& path)
{
    const auto stamp = StampOfOwnFile(path);
    if (!stamp) Fail("Cannot write", path);
    return *stamp;
}

// Writes content into the file, after what it holds with FILE_APPEND_DATA, else in its place.
void Put(const std::string& path, std::string_view content, DWORD access)
{
    Handle file(OpenOwnFile(path, access));
    WriteAll(reinterpret_cast<FileHandle>(file.Get()), content, path);
    // Written over the old content and cut to length after, as on POSIX.
    if ((access & FILE_APPEND_DATA) == 0 && !::SetEndOfFile(file.Get())) Fail("Cannot write", path);
    // Some file systems report a full disk only when the file is closed.
    if (!file.Close()) Fail("Cannot write", path);
}

// Copies source to target as CopyFileReplacing does, send(from, to, size) writing the content
// into the emptied target.
template <typename Send>
CopiedFile CopyWith(const std::string& source, const std::string& target, const Send& send)
{
    Handle from(OpenToRead(source));
    BY_HANDLE_FILE_INFORMATION sourceInfo{};
    if (const auto cause = WhyNotRegular(from.Get(), sourceInfo); !cause.empty())
        throw FileError("Cannot read", source, cause);

    // Opened without truncating: when the target is the source itself, it must stay whole. Only
    // then is it made the album's own: the source's name may be one of its names.
    Handle to(OpenForWriting(target, GENERIC_WRITE));
    if (to.Get() == INVALID_HANDLE_VALUE) Fail("Cannot write", target);
    BY_HANDLE_FILE_INFORMATION targetInfo{};
    if (!::GetFileInformationByHandle(to.Get(), &targetInfo)) Fail("Cannot write", target);
    if (targetInfo.dwVolumeSerialNumber == sourceInfo.dwVolumeSerialNumber &&
        targetInfo.nFileIndexHigh == sourceInfo.nFileIndexHigh && targetInfo.nFileIndexLow == sourceInfo.nFileIndexLow)
        return {PhotoStampOfHandle(from.Get(), sourceInfo, source), StampOfWrittenFile(target)};
    MakeOwn(to, target, GENERIC_WRITE, targetInfo);
    if (!::SetEndOfFile(to.Get())) Fail("Cannot write", target);

    send(from.Get(), to.Get(), SizeOf(sourceInfo));
    if (!::SetFileTime(to.Get(), nullptr, nullptr, &sourceInfo.ftLastWriteTime)) Fail("Cannot write", target);
    if (!to.Close()) Fail("Cannot write", target);
    return {PhotoStampOfHandle(from.Get(), sourceInfo, source), StampOfWrittenFile(target)};
}

}  // namespace

void WriteAll(FileHandle file, std::string_view content, const std::string& path)
{
    constexpr std::size_t kMostAtOnce = 1 << 30;
    while (!content.empty()) {
        DWORD written = 0;
        const auto chunk = DWORD(std::min(content.size(), kMostAtOnce));
        if (!::WriteFile(AsHandle(file), content.data(), chunk, &written, nullptr)) Fail("Cannot write", path);
        content.remove_prefix(written);
    }
}

// Stamped once closed: the system may set the file's time as it closes it.
FileStamp WriteFile(const std::string& path, std::string_view content)
{
    Put(path, content, GENERIC_WRITE);
    return StampOfWrittenFile(path);
}

void ReplaceFile(const std::string& path, std::string_view content)
{
    ReplaceFile(path, [content](const auto& put) { put(content); });
}

void ReplaceFile(const std::string& path, const PieceWriter& write)
{
    std::string temporary;
    Handle file(NewFileBeside(path, GENERIC_WRITE, temporary));
    try {
        write([&](std::string_view piece) { WriteAll(reinterpret_cast<FileHandle>(file.Get()), piece, path); });
        if (!::FlushFileBuffers(file.Get()) || !file.Close() || !RenameOver(temporary, path))
            Fail("Cannot write", path);
    } catch (const FileError&) {
        ::DeleteFileW(WideText::FromUtf8(temporary).c_str());
        throw;
    }
}

bool IsReadOnly(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(WideText::FromUtf8(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

CopiedFile CopyFileReplacing(const std::string& source, const std::string& target, const HeadRewrite& head)
{
    return CopyWith(source, target, [&](HANDLE from, HANDLE to, std::uintmax_t size) {
        if (head.rewrite) {
            std::vector<std::uint8_t> bytes(std::size_t(std::min<std::uintmax_t>(head.bytes, size)));
            ReadAll(from, bytes.data(), bytes.size(), source);
            head.rewrite(bytes);
            WriteAll(reinterpret_cast<FileHandle>(to),
                     std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), target);
        }
        CopyContent(from, to, source, target);
    });
}

CopiedFile CopyFileReplacing(const std::string& source, const std::string& target, const HeadLook& head)
{
    return CopyWith(source, target, [&](HANDLE from, HANDLE to, std::uintmax_t size) {
        if (head.look) {
            const auto count = std::size_t(std::min<std::uintmax_t>(head.bytes, size));
            const auto bytes = std::make_unique_for_overwrite<char[]>(count);
            ReadAll(from, bytes.get(), count, source);
            head.look(std::string_view(bytes.get(), count));
            if (!::SetFilePointerEx(from, LARGE_INTEGER{}, nullptr, FILE_BEGIN))
                Fail("Cannot copy \"" + source + "\" to", target);
        }
        CopyContent(from, to, source, target);
    });
}

OpenedStream OpenForReading(const std::string& path)
{
    Handle file(OpenToRead(path));
    BY_HANDLE_FILE_INFORMATION info{};
    if (auto cause = WhyNotRegular(file.Get(), info); !cause.empty()) return {nullptr, std::move(cause)};
    // The C runtime's descriptor takes the handle over, and the stream the descriptor.
    const int descriptor = ::_open_osfhandle(reinterpret_cast<std::intptr_t>(file.Get()), _O_RDONLY | _O_BINARY);
    if (descriptor < 0) return {nullptr, std::generic_category().message(errno)};
    file.Release();
    std::FILE* stream = ::_fdopen(descriptor, "rb");
    if (stream == nullptr) {
        const int error = errno;
        ::_close(descriptor);
        return {nullptr, std::generic_category().message(error)};
    }
    return {stream, {}};
}

std::optional<FileStamp> StampOf(const std::string& path)
{
    const Handle file(OpenToStamp(path));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!RegularFileInformation(file.Get(), info)) return std::nullopt;
    return FileStamp{SizeOf(info), FileTime(info.ftLastWriteTime)};
}

std::optional<PhotoStamp> PhotoStampOf(const std::string& path)
{
    const Handle file(OpenToStamp(path));
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO basic{};
    if (!RegularFileInformation(file.Get(), info) ||
        !::GetFileInformationByHandleEx(file.Get(), FileBasicInfo, &basic, sizeof basic))
        return std::nullopt;
    return PhotoStampOfInformation(info, basic);
}

std::int64_t FileTimeNow()
{
    FILETIME now{};
    ::GetSystemTimePreciseAsFileTime(&now);
    return FileTime(now);
}

std::optional<FileStamp> StampOfOwnFile(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(WideText::FromUtf8(path).c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    if ((data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) return std::nullopt;
    return FileStamp{(std::uintmax_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow, FileTime(data.ftLastWriteTime)};
}

void SetModificationTime(const std::string& path, std::int64_t modified)
{
    Handle file(::CreateFileW(WideText::FromUtf8(path).c_str(), FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES, kShareAll,
                              nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (file.Get() == INVALID_HANDLE_VALUE || !::GetFileInformationByHandle(file.Get(), &info))
        Fail("Cannot write", path);
    // A file that other names share is made the album's own first, with its content: its time
    // is theirs too.
    MakeOwn(file, path, FILE_APPEND_DATA | FILE_WRITE_ATTRIBUTES, info);
    const FILETIME time{DWORD(std::uint64_t(modified) & 0xFFFFFFFF), DWORD(std::uint64_t(modified) >> 32)};
    if (!::SetFileTime(file.Get(), nullptr, nullptr, &time)) Fail("Cannot write", path);
}

std::string WhyNoFoldersCanBeMadeIn(const fs::path&) { return {}; }

bool IsHidden(const fs::directory_entry& entry)
{
    const DWORD attributes = ::GetFileAttributesW(entry.path().c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
}

std::string ProgramFolder()
{
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), DWORD(name.size()));
        if (length == 0) Fail("Cannot find the program's folder through", "GetModuleFileNameW");
        if (length < name.size()) {
            name.resize(length);
            break;
        }
        name.resize(name.size() * 2);
    }
    return NativePath::ToUtf8(fs::path(name).parent_path());
}

}  // namespace pictavelo::FileSystem
