/*
 * Makes folders, reads files in pieces and looks for visible entries, handing std::filesystem
 * native paths made from UTF-8 ones. Failures arrive as error codes or causes and leave as
 * FileError with the caller's path, except in TryCreateFolder, which drops them.
 */
#include "platform/FileSystem.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/FileError.h"
#include "platform/NativePath.h"
#include "platform/PathText.h"

namespace fs = std::filesystem;

// The file operations that std::filesystem does alike on every platform.
namespace pictavelo::FileSystem {

void CreateFolders(const std::string& path)
{
    std::error_code error;
    fs::create_directories(NativePath::FromUtf8(PathText::FolderOnDisk(path)), error);
    if (error) throw FileError("Cannot create the folder", path, error.message());
}

void TryCreateFolder(const std::string& path)
{
    std::error_code ignored;
    const auto folder = NativePath::FromUtf8(path);
    // A link to a folder would count as the folder already there and stay in place; remove takes
    // away the link, not what it leads to.
    if (fs::is_symlink(fs::symlink_status(folder, ignored))) fs::remove(folder, ignored);
    fs::create_directory(folder, ignored);
}

void ReadInPieces(const std::string& path, const std::function<void(std::string_view piece)>& take)
{
    const auto opened = OpenForReading(path);
    if (opened.stream == nullptr) throw FileError("Cannot read", path, opened.cause);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(opened.stream, &std::fclose);
    std::array<char, 1 << 16> buffer{};
    for (std::size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), stream.get())) > 0;)
        take(std::string_view(buffer.data(), read));
    // fread gives 0 at the end and on an error alike; by now take may already have had some
    // pieces.
    if (std::ferror(stream.get())) throw FileError("Cannot read", path, std::generic_category().message(errno));
}

bool HasVisibleEntries(const std::string& folder)
{
    std::error_code error;
    fs::directory_iterator entry(NativePath::FromUtf8(PathText::FolderOnDisk(folder)), error);
    if (error == std::errc::no_such_file_or_directory) return false;
    for (const fs::directory_iterator end; !error && entry != end; entry.increment(error)) {
        if (!IsHidden(*entry)) return true;
    }
    // A failed step also ends the loop, so without this check an unreadable folder would pass for
    // an empty one.
    if (error) throw FileError("Cannot read the folder", folder, error.message());
    return false;
}

}  // namespace pictavelo::FileSystem
