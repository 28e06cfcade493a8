#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>

#include "platform/NativePath.h"
#include "platform/PathText.h"

#include <stdio.h>
#include <unistd.h>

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

inline std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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

// Writes content to path, creating the folders on the way.
inline void WriteFile(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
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

// Golden files: the expected bytes live in tests/data; UPDATE_GOLDEN=1 rewrites them.
inline std::string GoldenPath(const std::string& name) { return std::string(PICTAVELO_TEST_DATA) + "/golden/" + name; }

inline void ExpectMatchesGolden(const std::string& actual, const std::string& goldenName)
{
    const auto path = GoldenPath(goldenName);
    if (std::getenv("UPDATE_GOLDEN")) {
        WriteFile(path, actual);
        return;
    }
    ASSERT_TRUE(fs::exists(path)) << "missing golden file " << path << " (run with UPDATE_GOLDEN=1 to create it)";
    if (ReadFile(path) == actual) return;
    // A unified diff of the golden file against what was written, line ends made visible.
    const auto actualPath = fs::temp_directory_path() / ("pictavelo-actual-" + std::to_string(::getpid()));
    WriteFile(actualPath, actual);
    const auto command = "diff -u --label expected --label actual '" + path + "' '" + actualPath.string() + "'";
    std::string diff;
    if (auto* pipe = ::popen(command.c_str(), "r")) {
        for (int c; (c = std::fgetc(pipe)) != EOF;) diff += c == '\r' ? std::string("\\r") : std::string(1, char(c));
        ::pclose(pipe);
    }
    fs::remove(actualPath);
    ADD_FAILURE() << goldenName << " differs from its golden file:\n" << diff;
}

}  // namespace pictavelo::test
