#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "FileBytes.h"
#include "GoldenDifference.h"
#include "platform/NativePath.h"
#include "platform/PathText.h"

#ifdef _WIN32
#include <windows.h>
#undef ReplaceFile  // windows.h's name for ReplaceFileW, not FileSystem's
#endif

namespace pictavelo::test {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed again at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::random_device random;
        path_ = fs::temp_directory_path() / ("pictavelo-test-" + std::to_string(random()) + std::to_string(random()));
        fs::create_directories(path_);
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const fs::path& Path() const { return path_; }
    // The path as the core takes it: UTF-8, with the platform's separators.
    std::string operator/(const std::string& relative) const
    {
        return NativePath::ToUtf8((path_ / NativePath::FromUtf8(relative)).make_preferred());
    }

private:
    fs::path path_;
};

// Every entry below the folder with what it holds (a file's bytes, a link's target), to show
// that a run left a tree as it found it.
inline std::map<std::string, std::string> TreeContents(const fs::path& folder)
{
    std::map<std::string, std::string> contents;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const auto relative = entry->path().lexically_relative(folder).string();
        const auto status = fs::symlink_status(entry->path());
        if (fs::is_symlink(status)) contents[relative] = "-> " + fs::read_symlink(entry->path()).string();
        else if (fs::is_regular_file(status)) contents[relative] = ReadFile(entry->path());
        else contents[relative] = fs::is_directory(status) ? "folder" : "other";
    }
    return contents;
}

// A path the test writes with "/", with the platform's separator instead, and back.
inline std::string WithSeparators(std::string path)
{
    std::replace(path.begin(), path.end(), '/', PathText::kSeparator);
    return path;
}
inline std::string WithSlashes(std::string path)
{
    std::replace(path.begin(), path.end(), PathText::kSeparator, '/');
    return path;
}

// The entry at a UTF-8 path relative to the folder, written with "/".
inline fs::path Below(const fs::path& folder, const std::string& relative)
{
    return (folder / NativePath::FromUtf8(relative)).make_preferred();
}

// The path as the core takes it: UTF-8, with the platform's separators.
inline std::string CoreText(const fs::path& path) { return NativePath::ToUtf8(fs::path(path).make_preferred()); }

// The causes the system gives for writing a file where a folder is, and for a path that leads
// through a file.
#ifdef _WIN32
inline const std::string kCauseFolderInTheWay = "Permission denied";
inline const std::string kCauseFileOnTheWay = "No such file or directory";
#else
inline const std::string kCauseFolderInTheWay = "Is a directory";
inline const std::string kCauseFileOnTheWay = "Not a directory";
#endif

// Makes the entry hidden for Windows too, which goes by its hidden attribute; POSIX hides
// it by the "." its name starts with.
inline void MarkHidden([[maybe_unused]] const fs::path& path)
{
#ifdef _WIN32
    ::SetFileAttributesW(path.c_str(), ::GetFileAttributesW(path.c_str()) | FILE_ATTRIBUTE_HIDDEN);
#endif
}

inline void ExpectMatchesGolden(const std::string& actual, const std::string& goldenName)
{
    if (const auto difference = GoldenDifference(actual, goldenName); !difference.empty()) ADD_FAILURE() << difference;
}

}  // namespace pictavelo::test
