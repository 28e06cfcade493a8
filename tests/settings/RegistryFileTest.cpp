/*
 * Checks a registry that lives in a file in the registry export format and is used through key
 * handles, like the system's. The fixture points it at a folder in a temporary place; the tests
 * create the key, set values through the handle and judge the outcome from the file's text, its
 * parsed keys or a second registry object on the same folder. Some put a file there first to see
 * what a write keeps, and others make the folder unusable. The last test checks the default
 * folder, which depends on the environment.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "TestHelpers.h"
#include "settings/RegistryExportFormat.h"
#include "settings/RegistryFile.h"

namespace pictavelo {
namespace {

using test::ReadFile;
using test::TemporaryFolder;
using test::WriteFile;
namespace fs = std::filesystem;
namespace Export = RegistryExportFormat;

constexpr std::string_view kSubkey = "SOFTWARE\\Pictavelo";

std::vector<std::string> FolderEntries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // A directory iterator gives entries in no fixed order, so they are sorted before tests
    // compare or index them.
    std::ranges::sort(names);
    return names;
}

class RegistryFileTest : public testing::Test {
protected:
    RegistryKey CreatedKey()
    {
        const auto [status, key] = registry.CreateKey(RegistryRoot::LocalMachine, kSubkey);
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a function
        // that returns one.
        EXPECT_EQ(status, kErrorSuccess);
        return key;
    }
    std::vector<Export::Key> FileKeys() const
    {
        const auto keys = Export::Parse(ReadFile(registry.FilePath()));
        EXPECT_TRUE(keys) << "the file is no registry export";
        // A file that does not parse has already failed the test in the line above; the empty list
        // only gives the caller something to compare.
        return keys.value_or(std::vector<Export::Key>{});
    }

    // Members are built in this order and each needs the one before it: the folder lies inside
    // temp, and the registry is given the folder.
    TemporaryFolder temp;
    fs::path folder = temp.Path() / "config" / "Pictavelo";
    RegistryFile registry{folder};
};

TEST_F(RegistryFileTest, AKeyExistsOnlyOnceCreated)
{
    EXPECT_EQ(registry.OpenKey(RegistryRoot::LocalMachine, kSubkey).status, kErrorFileNotFound);
    // Asking for a missing key must leave the disk untouched; only creating the key writes the
    // file.
    EXPECT_FALSE(fs::exists(registry.FilePath()));

    const auto key = CreatedKey();
    EXPECT_EQ(ReadFile(registry.FilePath()),
              "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Pictavelo]\r\n\r\n");
    EXPECT_EQ(registry.CloseKey(key), kErrorSuccess);

    const auto [status, opened] = registry.OpenKey(RegistryRoot::LocalMachine, kSubkey);
    EXPECT_EQ(status, kErrorSuccess);
    EXPECT_EQ(registry.CloseKey(opened), kErrorSuccess);
    EXPECT_EQ(registry.OpenKey(RegistryRoot::LocalMachine, "SOFTWARE\\Elsewhere").status, kErrorFileNotFound);
}

TEST_F(RegistryFileTest, KeepsTheTypeAndBytesOfEveryValue)
{
    // The texts hold characters that a quoted line must treat specially: backslashes, quotes and a
    // line break. The two values with a zero byte are given a length, because the literal would
    // otherwise end at that byte.
    const std::vector<Export::Value> values = {
        {"Text", kRegSz, "C:\\Themes\\\"sky\".gif"},
        {"Number", kRegDword, DwordData(0xC08000)},
        {"Blob", kRegBinary, std::string("\0\xff", 2)},
        {"Expandable", 2, std::string("%TEMP%\0", 7)},
        {"Text with a line break", kRegSz, "one\ntwo"},
    };
    const auto key = CreatedKey();
    for (const auto& value : values) ASSERT_EQ(registry.SetValue(key, value.name, value.type, value.data), kErrorSuccess);

    // A second object on the same folder can only know what reached the disk, so values merely
    // remembered by the first one would be found out.
    RegistryFile otherCopy(folder);
    const auto [status, otherKey] = otherCopy.OpenKey(RegistryRoot::LocalMachine, kSubkey);
    ASSERT_EQ(status, kErrorSuccess);
    for (const auto& value : values) {
        std::array<char, 64> buffer{};
        const auto read = otherCopy.QueryValue(otherKey, value.name, buffer);
        EXPECT_EQ(read.status, kErrorSuccess) << value.name;
        EXPECT_EQ(read.type, value.type) << value.name;
        EXPECT_EQ(std::string(buffer.data(), read.byteCount), value.data) << value.name;
    }
    // Vectors compare in order, so this also requires the file to keep the values in the order
    // they were set.
    EXPECT_EQ(FileKeys().front().values, values);
}

TEST_F(RegistryFileTest, DataLargerThanTheBufferIsNotCopied)
{
    const auto key = CreatedKey();
    ASSERT_EQ(registry.SetValue(key, "Text", kRegSz, "12345"), kErrorSuccess);

    // Exactly as large as the data. The five bytes must fit with no room for a terminator, since
    // text is stored here without one.
    std::array<char, 5> fits{};
    const auto read = registry.QueryValue(key, "Text", fits);
    EXPECT_EQ(read.status, kErrorSuccess);
    EXPECT_EQ(std::string(fits.data(), fits.size()), "12345");

    std::array<char, 4> tooSmall{};
    const auto tooLarge = registry.QueryValue(key, "Text", tooSmall);
    EXPECT_EQ(tooLarge.status, kErrorMoreData);
    // The size needed is reported even though nothing was copied, so a caller can tell that 4
    // bytes of room fall short of 5.
    EXPECT_EQ(tooLarge.byteCount, 5u);
    EXPECT_EQ(tooSmall, (std::array<char, 4>{}));
}

TEST_F(RegistryFileTest, ReportsMissingValuesAndKeysThatAreNotOpen)
{
    const auto key = CreatedKey();
    std::array<char, 4> buffer{};
    EXPECT_EQ(registry.QueryValue(key, "Missing", buffer).status, kErrorFileNotFound);
    EXPECT_EQ(registry.CloseKey(key), kErrorSuccess);

    // The handle was valid a moment ago. Once closed it must be refused as a handle, which is a
    // different answer from the missing value reported above.
    EXPECT_EQ(registry.CloseKey(key), kErrorInvalidHandle);
    EXPECT_EQ(registry.QueryValue(key, "Missing", buffer).status, kErrorInvalidHandle);
    EXPECT_EQ(registry.SetValue(key, "Text", kRegSz, "x"), kErrorInvalidHandle);
}

TEST_F(RegistryFileTest, AWriteKeepsEverythingElseInTheFile)
{
    // The file uses bare line feeds, holds a foreign key and has a value of a type the tests do
    // not name, so reading and rewriting must cope with all three.
    WriteFile(registry.FilePath(), "Windows Registry Editor Version 5.00\n\n"
                                   "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\n"
                                   "\"Kept\"=\"yes\"\n\n"
                                   "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Pictavelo]\n"
                                   "\"Multi\"=hex(7):61,00,00\n"
                                   "\"Font\"=\"Serif\"\n");
    const auto key = CreatedKey();
    ASSERT_EQ(registry.SetValue(key, "Font", kRegSz, "Sans-serif"), kErrorSuccess);
    ASSERT_EQ(registry.SetValue(key, "Tips", kRegDword, DwordData(0)), kErrorSuccess);

    // Creating a key that exists keeps its values. Font is changed where it stands, Tips is new
    // and goes to the end, and the bytes 61,00,00 come back as "a" and two zero bytes.
    const std::vector<Export::Key> expected = {
        {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Other", {{"Kept", kRegSz, "yes"}}},
        {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Pictavelo",
         {{"Multi", 7, std::string("a\0\0", 3)}, {"Font", kRegSz, "Sans-serif"}, {"Tips", kRegDword, DwordData(0)}}},
    };
    EXPECT_EQ(FileKeys(), expected);
}

TEST_F(RegistryFileTest, EveryWriteReplacesTheFileWhole)
{
    const auto key = CreatedKey();
    for (int write = 0; write < 3; ++write)
        ASSERT_EQ(registry.SetValue(key, "Number", kRegDword, DwordData(write)), kErrorSuccess);
    // A helper file left behind by a write would appear as a second entry.
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"settings.reg"});
}

TEST_F(RegistryFileTest, AFileThatCannotBeParsedHoldsNothingAndIsKeptAside)
{
    // Cut off in the middle of a value's name, as a half-written file would be.
    const std::string broken = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Pictavelo]\r\n\"Ba";
    WriteFile(registry.FilePath(), broken);
    EXPECT_EQ(registry.OpenKey(RegistryRoot::LocalMachine, kSubkey).status, kErrorFileNotFound);
    EXPECT_EQ(ReadFile(registry.FilePath()), broken) << "reading must not touch the file";

    const auto key = CreatedKey();
    ASSERT_EQ(registry.SetValue(key, "Font", kRegSz, "Serif"), kErrorSuccess);

    // The key was created and a value set after the broken file was found, yet only one copy may
    // be set aside. In sorted order settings.reg comes before the longer name that starts with it.
    const auto entries = FolderEntries(folder);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], "settings.reg");
    EXPECT_TRUE(entries[1].starts_with("settings.reg.broken-")) << entries[1];
    EXPECT_EQ(ReadFile(folder / entries[1]), broken);
    EXPECT_EQ(FileKeys().front().values, (std::vector<Export::Value>{{"Font", kRegSz, "Serif"}}));
}

TEST_F(RegistryFileTest, BrokenFilesKeptInTheSameSecondGetTheirOwnNames)
{
    // Each round overwrites the file with broken text, and creating the key moves that text aside.
    // If the second round reused the first one's name, only one text would be left.
    for (const char* broken : {"first broken file", "second broken file"}) {
        WriteFile(registry.FilePath(), broken);
        const auto key = CreatedKey();
        registry.CloseKey(key);
    }
    std::vector<std::string> kept;
    for (const auto& name : FolderEntries(folder))
        if (name != "settings.reg") kept.push_back(ReadFile(folder / name));
    std::ranges::sort(kept);
    EXPECT_EQ(kept, (std::vector<std::string>{"first broken file", "second broken file"}));
}

struct UnusableFolder {
    // Becomes the test's name, so it must be unique and hold only letters, digits and underscores.
    const char* fault;
    void (*make)(const fs::path& storeFolder);
};

// GoogleTest finds this through the type's namespace and prints the name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const UnusableFolder& folder, std::ostream* out) { *out << folder.fault; }

class RegistryFileNoRightsTest : public RegistryFileTest, public testing::WithParamInterface<UnusableFolder> {};

TEST_P(RegistryFileNoRightsTest, OpeningOrCreatingTheKeyIsDenied)
{
    GetParam().make(folder);
    // Only the read-only folder can meet this condition, and only for a user whom permission bits
    // do not bind. The rows with a file in the way are never skipped, because for them the path is
    // no directory.
    if (fs::is_directory(folder) && ::access(folder.c_str(), W_OK) == 0)
        GTEST_SKIP() << "permission bits do not stop this user (root) from writing";

    // The answer must be denied and not "not found", so that an unusable folder is not mistaken
    // for a first start.
    EXPECT_EQ(registry.OpenKey(RegistryRoot::LocalMachine, kSubkey).status, kErrorAccessDenied);
    EXPECT_EQ(registry.CreateKey(RegistryRoot::LocalMachine, kSubkey).status, kErrorAccessDenied);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, RegistryFileNoRightsTest,
    testing::Values(
        UnusableFolder{"FolderIsAFile", [](const fs::path& storeFolder) { WriteFile(storeFolder, "not a folder"); }},
        UnusableFolder{"ParentIsAFile",
                       [](const fs::path& storeFolder) { WriteFile(storeFolder.parent_path(), "not a folder"); }},
        UnusableFolder{"ReadOnlyFolder",
                       [](const fs::path& storeFolder) {
                           fs::create_directories(storeFolder);
                           // This replaces all permission bits: the folder can still be listed and
                           // entered, but not written to. It has to exist before its permissions
                           // can be set.
                           fs::permissions(storeFolder, fs::perms::owner_read | fs::perms::owner_exec);
                       }}),
    [](const testing::TestParamInfo<UnusableFolder>& info) { return std::string(info.param.fault); });

// Sets an environment variable, or clears it for nullptr, for the length of a test.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name)
    {
        // The text is copied because the pointer from getenv may no longer be valid once the
        // variable is changed.
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    // An empty optional means the variable was not set before, so it is cleared again and not left
    // as an empty string.
    ~ScopedEnvironment() { Set(old_ ? old_->c_str() : nullptr); }
    // A copy would put the old value back a second time, perhaps in the middle of another test.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // The tests change the environment while no other thread runs.
    // NOLINTNEXTLINE(concurrency-mt-unsafe)
    void Set(const char* value) { value ? ::setenv(name_, value, 1) : ::unsetenv(name_); }
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(RegistryFileFolderTest, LiesInTheUsersConfigurationFolder)
{
    struct Case {
        const char* xdgConfigHome;
        const char* expected;
    };
    const ScopedEnvironment home("HOME", "/home/ann");
    // Only an absolute XDG_CONFIG_HOME counts. Unset, empty and relative values all fall back to
    // .config under HOME.
    for (const auto& [xdgConfigHome, expected] : {
             Case{"/srv/config", "/srv/config/Pictavelo"},
             Case{nullptr, "/home/ann/.config/Pictavelo"},
             Case{"", "/home/ann/.config/Pictavelo"},
             Case{"relative/config", "/home/ann/.config/Pictavelo"},
         }) {
        // Made anew in each round, so the variable is put back before the next case sets it, while
        // HOME stays fixed for the whole loop.
        const ScopedEnvironment config("XDG_CONFIG_HOME", xdgConfigHome);
        EXPECT_EQ(RegistryFile::DefaultFolder(), fs::path(expected)) << (xdgConfigHome ? xdgConfigHome : "(unset)");
    }
}

}  // namespace
}  // namespace pictavelo
