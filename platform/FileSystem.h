#pragma once

#include <string>
#include <string_view>

// The file operations of album generation. Each opens, writes and closes within the call;
// a failure throws FileError with a message that names the file and the cause.
namespace pictavelo::FileSystem {

void WriteFile(const std::string& path, std::string_view content);
void AppendFile(const std::string& path, std::string_view content);
// Writes the content into a new file beside path and renames it over path, so that a reader
// or a crash midway finds the old file or the new one whole, never a part. The new file
// keeps the permissions of the one it replaces.
void ReplaceFile(const std::string& path, std::string_view content);

// True when a file is there and marked read-only: its owner may not write it, or this user
// may not.
// Replacing by rename would go past the mark, and the superuser past any permission.
bool IsReadOnly(const std::string& path);

// Opens the file for writing with the open flags added to O_WRONLY | O_CREAT. A symbolic link
// in its place is removed first and a file of its own made instead: nothing is ever written
// through a link into a file elsewhere. Returns the descriptor, or -1 with errno set.
int OpenForWriting(const std::string& path, int flags);

// Copies source to target, replacing target. Only a regular file is read: anything else
// (a FIFO, a device) throws FileError naming it. A source that already is the target (the same
// file reached through another path) is left alone: copying it onto itself would empty it.
void CopyFileReplacing(const std::string& source, const std::string& target);

// Creates the folder and the folders on the way that are missing; throws FileError when
// one can't be made.
void CreateFolders(const std::string& path);

// Creates the folder, replacing a symbolic link in its place; failures (above all an
// existing folder) are ignored.
void TryCreateFolder(const std::string& path);

// True when the folder holds an entry that is not hidden; false when it is missing.
// Throws FileError when it can't be read.
bool HasVisibleEntries(const std::string& folder);

// The folder that holds the running program, found through the link the system keeps to
// it; throws FileError when the link can't be read.
std::string ProgramFolder(const std::string& programLink = "/proc/self/exe");

}  // namespace pictavelo::FileSystem
