#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The file operations of album generation. Each opens, writes and closes within the call;
// a failure throws FileError with a message that names the file and the cause.
//
// What they write is a file of the album's own. A symbolic link in its place, or a file that
// other names share (hard links, as a backup made with "cp -al" keeps), is never written
// through: a new file takes its place, so that the file elsewhere stays as it was. Appended to,
// a shared file's new one starts with its content; a link's file is someone else's and gives
// nothing.
namespace pictavelo::FileSystem {

struct FileStamp;
struct CopiedFile;

// Gives the stamp of the file as written.
FileStamp WriteFile(const std::string& path, std::string_view content);
// Writes the content into a new file beside path and renames it over path, so that a reader
// or a crash midway finds the old file or the new one whole, never a part. The new file
// keeps the permissions of the one it replaces.
void ReplaceFile(const std::string& path, std::string_view content);
// The same for content too large to hold whole: write hands each piece of it to put in turn.
using PieceWriter = std::function<void(const std::function<void(std::string_view piece)>& put)>;
void ReplaceFile(const std::string& path, const PieceWriter& write);

// True when a file is there and marked read-only: its owner may not write it, or this user
// may not.
// Replacing by rename would go past the mark, and the superuser past any permission.
bool IsReadOnly(const std::string& path);

// A file kept open across calls: a descriptor on POSIX, a HANDLE on Windows.
using FileHandle = std::intptr_t;

// Writes all of content to the file opened for path.
void WriteAll(FileHandle file, std::string_view content, const std::string& path);

// A change to the start of a copy, made as it is written: rewrite is handed the first bytes
// of the source (all of a smaller one) and may change them, but not their number.
struct HeadRewrite {
    std::size_t bytes = 0;
    std::function<void(std::vector<std::uint8_t>& head)> rewrite;
};

// A look at the start of a copy, which is written as the source has it: look is handed the
// first bytes of the source (all of a smaller one) before the copy is written. Unlike a rewrite
// that changes nothing, the bytes go from file to file without passing through the program.
struct HeadLook {
    std::size_t bytes = 0;
    std::function<void(std::string_view head)> look;
};

// Copies source to target, replacing target; the copy keeps the source's modification time.
// Only a regular file is read: anything else (a FIFO, a device) throws FileError naming it. A
// source that already is the target (the same file reached through another path) is left
// alone, and its head neither rewritten nor looked at: copying it onto itself would empty it,
// and rewriting it would change the source.
CopiedFile CopyFileReplacing(const std::string& source, const std::string& target, const HeadRewrite& head = {});
CopiedFile CopyFileReplacing(const std::string& source, const std::string& target, const HeadLook& head);

// A regular file opened for reading as a C stream, which the caller closes with fclose; or,
// when the file can't be read, the cause alone ("No such file or directory"), for the caller to
// report in its own words. Like CopyFileReplacing, it reads only a regular file: anything else
// (a FIFO, a device) gives "Not a regular file", without waiting for a writer.
struct OpenedStream {
    std::FILE* stream = nullptr;
    std::string cause;
};
OpenedStream OpenForReading(const std::string& path);

// Reads the regular file at path (OpenForReading) from its start to its end, handing each piece
// read to take in turn; throws FileError naming the file when it can't be read.
void ReadInPieces(const std::string& path, const std::function<void(std::string_view piece)>& take);

// What tells a copy from an earlier run that is still current: the size and the modification
// time, in the system's own units: 100-nanosecond ticks since 1601 on Windows; nanoseconds
// since 1970 elsewhere, where a time before 1677 or after 2262 is held at that end, as far as
// the number goes (two such times alike may stand for different ones).
struct FileStamp {
    std::uintmax_t size = 0;
    std::int64_t modified = 0;
    bool operator==(const FileStamp&) const = default;
};
// What a version-control index keeps of a file to tell that it is unchanged: besides its
// size and modification time, the time its entry last changed (a rename or a copy over it
// changes it, whatever the modification time says) and the file's identity on its device.
// Times in the system's own units, as FileStamp's.
struct PhotoStamp {
    std::uintmax_t size = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;
    std::uint64_t device = 0;
    std::uint64_t identity = 0;  // the inode on POSIX, the file index on Windows
    bool operator==(const PhotoStamp&) const = default;
};
// What CopyFileReplacing copied: the source as it was read, the copy as it was written.
struct CopiedFile {
    PhotoStamp source;
    FileStamp copy;
};
// The photo stamp of the regular file that path leads to, through links; nothing when there is none.
std::optional<PhotoStamp> PhotoStampOf(const std::string& path);
// The present time in the units of file times, as the system's clock gives it.
std::int64_t FileTimeNow();
#ifdef _WIN32
inline constexpr std::int64_t kFileTimeUnitsPerSecond = 10'000'000;
#else
inline constexpr std::int64_t kFileTimeUnitsPerSecond = 1'000'000'000;
#endif

// The stamp of the regular file that path leads to, through links; nothing when there is none.
std::optional<FileStamp> StampOf(const std::string& path);
// The stamp of the regular file at path itself; nothing for a link or anything else.
std::optional<FileStamp> StampOfOwnFile(const std::string& path);
// Gives the file (not a link in its place) the modification time, as a file of the album's own:
// one that other names share gets a new file with its content first. Throws FileError.
void SetModificationTime(const std::string& path, std::int64_t modified);

// Creates the folder and the folders on the way that are missing; throws FileError when
// one can't be made.
void CreateFolders(const std::string& path);

// Creates the folder, replacing a symbolic link in its place; failures (above all an
// existing folder) are ignored.
void TryCreateFolder(const std::string& path);

// Why this user may not make folders in the folder, or empty when nothing speaks against it.
// Windows leaves the answer to the making itself.
std::string WhyNoFoldersCanBeMadeIn(const std::filesystem::path& folder);

// Whether the entry of a folder listing is hidden: its name starts with "." on POSIX; on
// Windows it has the hidden or the system attribute.
bool IsHidden(const std::filesystem::directory_entry& entry);

// True when the folder holds an entry that is not hidden; false when it is missing.
// Throws FileError when it can't be read.
bool HasVisibleEntries(const std::string& folder);

// The folder that holds the running program; throws FileError when the system can't tell.
std::string ProgramFolder();

#ifndef _WIN32
// The program's folder found through the link the system keeps to the program
// ("/proc/self/exe"); throws FileError when the link can't be read.
std::string ProgramFolderThrough(const std::string& programLink);
#endif

}  // namespace pictavelo::FileSystem
