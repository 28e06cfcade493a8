#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>

#include <stdio.h>
#include <unistd.h>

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
    std::string operator/(const std::string& relative) const { return (path_ / relative).string(); }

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
