/*
 * Tests a store that keeps registry keys and values in one export file, through calls that open,
 * create, query, set and close. Each test gets a temporary folder of its own, and most check both
 * the returned status and what is left on disk. A key must be created or opened before its values
 * can be reached, and a second RegistryFile on the same folder plays another running copy of the
 * program. Further tests cover the lock between copies, links, file modes, unusable folders and
 * the choice of the default folder.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <future>
#include <optional>
#include <thread>

#include "TestHelpers.h"
#include "platform/RegistryExportFormat.h"
#include "platform/posix/RegistryFile.h"

namespace pictavelo {
namespace {

using test::ReadFile;
using test::TemporaryFolder;
using test::WriteFile;
namespace fs = std::filesystem;
namespace Export = RegistryExportFormat;

// The root is passed apart from the subkey; in the file the two are joined to
// HKEY_LOCAL_MACHINE\SOFTWARE\Pictavelo.
constexpr std::string_view kSubkey = "SOFTWARE\\Pictavelo";

// A directory iterator gives its entries in no set order; sorting lets the tests compare with a
// fixed list and pick entries by index.
std::vector<std::string> FolderEntries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

class RegistryFileTest : public testing::Test {
protected:
    // Works on a key that already exists as well: it is opened and its values stay. The check is
    // an EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
    RegistryKey CreatedKey()
    {
        const auto [status, key] = registry.CreateKey(RegistryRoot::LocalMachine, kSubkey);
        EXPECT_EQ(status, kErrorSuccess);
        return key;
    }
    // Parses the file itself instead of asking registry, so a test sees what reached the disk and
    // not what the object may hold in memory.
    std::vector<Export::Key> FileKeys() const
    {
        const auto keys = Export::Parse(ReadFile(registry.FilePath()));
        EXPECT_TRUE(keys) << "the file is no registry export";
        return keys.value_or(std::vector<Export::Key>{});
    }

    // The file's mode bits, without the file type.
    static unsigned Mode(const fs::path& path)
    {
        // stat follows links, so for a linked store this is the mode of the target.
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
        return status.st_mode & 07777;
    }

    // The order of these three members matters: each is built from the one before it, and the
    // temporary folder, destroyed last, outlives the store. The fixture does not make the folder,
    // so a first write has to succeed without it.
    TemporaryFolder temp;
    fs::path folder = temp.Path() / "config" / "Pictavelo";
    RegistryFile registry{folder};
};

// The names of the files in folder, less the lock file that every write leaves.
std::vector<std::string> StoreFiles(const fs::path& folder)
{
    auto names = FolderEntries(folder);
    // The lock file's name is asked of the store, not repeated here. Only the name is compared, so
    // this also serves for the folder of a link's target.
    std::erase(names, RegistryFile(folder).LockPath().filename().string());
    return names;
}

TEST_F(RegistryFileTest, AKeyExistsOnlyOnceCreated)
{
    // Opening a key that is not there must create neither the key nor the file.
    EXPECT_EQ(registry.OpenKey(RegistryRoot::LocalMachine, kSubkey).status, kErrorFileNotFound);
    EXPECT_FALSE(fs::exists(registry.FilePath()));

    const auto key = CreatedKey();
    EXPECT_EQ(ReadFile(registry.FilePath()),
              "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Pictavelo]\r\n\r\n");
    EXPECT_EQ(registry.CloseKey(key), kErrorSuccess);

    const auto [status, opened] = registry.OpenKey(RegistryRoot::LocalMachine, kSubkey);
    EXPECT_EQ(status, kErrorSuccess);
    EXPECT_EQ(registry.CloseKey(opened), kErrorSuccess);
    // The file exists by now, so this status is about the key and not about the file.
    EXPECT_EQ(registry.OpenKey(RegistryRoot::LocalMachine, "SOFTWARE\\Elsewhere").status, kErrorFileNotFound);
}

TEST_F(RegistryFileTest, KeepsTheTypeAndBytesOfEveryValue)
{
    // The data is chosen to break a store that handles only plain text: quotes and backslashes, a
    // leading NUL, a trailing NUL, a line break, and a type known here only by its number, 2.
    const std::vector<Export::Value> values = {
        {"Text", kRegSz, "C:\\Themes\\\"sky\".gif"},    {"Number", kRegDword, DwordData(0xC08000)},
        {"Blob", kRegBinary, std::string("\0\xff", 2)}, {"Expandable", 2, std::string("%TEMP%\0", 7)},
        {"Text with a line break", kRegSz, "one\ntwo"},
    };
    const auto key = CreatedKey();
    for (const auto& value : values)
        ASSERT_EQ(registry.SetValue(key, value.name, value.type, value.data), kErrorSuccess);

    // A second object has to take the values from the file, so nothing that the first one
    // remembers can hide a faulty write.
    RegistryFile otherCopy(folder);
    const auto [status, otherKey] = otherCopy.OpenKey(RegistryRoot::LocalMachine, kSubkey);
    ASSERT_EQ(status, kErrorSuccess);
    for (const auto& value : values) {
        std::array<char, 64> buffer{};
        const auto read = otherCopy.QueryValue(otherKey, value.name, buffer);
        EXPECT_EQ(read.status, kErrorSuccess) << value.name;
        EXPECT_EQ(read.type, value.type) << value.name;
        // The string is built from the byte count, since the data may hold NULs and the buffer is
        // longer than the data.
        EXPECT_EQ(std::string(buffer.data(), read.byteCount), value.data) << value.name;
    }
    // Comparing the whole list also checks that the values keep the order in which they were set.
    EXPECT_EQ(FileKeys().front().values, values);
}

TEST_F(RegistryFileTest, DataLargerThanTheBufferIsNotCopied)
{
    const auto key = CreatedKey();
    ASSERT_EQ(registry.SetValue(key, "Text", kRegSz, "12345"), kErrorSuccess);

    // Five bytes are enough for "12345": no terminating NUL is stored or added, so a caller must
    // go by byteCount.
    std::array<char, 5> fits{};
    const auto read = registry.QueryValue(key, "Text", fits);
    EXPECT_EQ(read.status, kErrorSuccess);
    EXPECT_EQ(std::string(fits.data(), fits.size()), "12345");

    std::array<char, 4> tooSmall{};
    const auto tooLarge = registry.QueryValue(key, "Text", tooSmall);
    EXPECT_EQ(tooLarge.status, kErrorMoreData);
    // The count tells the size needed, 5, though the buffer has 4 bytes, so a caller can try again
    // with enough room. The buffer keeps its zeros: no part of the data is copied.
    EXPECT_EQ(tooLarge.byteCount, 5u);
    EXPECT_EQ(tooSmall, (std::array<char, 4>{}));
}

TEST_F(RegistryFileTest, ReportsMissingValuesAndKeysThatAreNotOpen)
{
    const auto key = CreatedKey();
    std::array<char, 4> buffer{};
    // With the key open, a name that is not there gives "file not found"; once the key is closed,
    // the same query gives "invalid handle".
    EXPECT_EQ(registry.QueryValue(key, "Missing", buffer).status, kErrorFileNotFound);
    EXPECT_EQ(registry.CloseKey(key), kErrorSuccess);

    EXPECT_EQ(registry.CloseKey(key), kErrorInvalidHandle);
    EXPECT_EQ(registry.QueryValue(key, "Missing", buffer).status, kErrorInvalidHandle);
    EXPECT_EQ(registry.SetValue(key, "Text", kRegSz, "x"), kErrorInvalidHandle);
}

TEST_F(RegistryFileTest, AWriteKeepsEverythingElseInTheFile)
{
    WriteFile(registry.FilePath(),
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\n"
              "\"Kept\"=\"yes\"\n\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Pictavelo]\n"
              "\"Multi\"=hex(7):61,00,00\n"
              "\"Font\"=\"Serif\"\n");
    // The key is already in the file, so creating it must leave Multi and Font alone.
    const auto key = CreatedKey();
    ASSERT_EQ(registry.SetValue(key, "Font", kRegSz, "Sans-serif"), kErrorSuccess);
    ASSERT_EQ(registry.SetValue(key, "Tips", kRegDword, DwordData(0)), kErrorSuccess);

    // Font is replaced at its place and Tips is added at the end. The other key, and the value of
    // type 7 that this test never sets, come through the rewrite unchanged.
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
    // A write that left a temporary file behind would show up here as a third name.
    EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"settings.reg", "settings.reg.lock"}));
}

TEST_F(RegistryFileTest, AFileThatCannotBeParsedHoldsNothingAndIsKeptAside)
{
    // The text ends inside a value's name, as a write that was cut off would leave it.
    const std::string broken =
        "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Pictavelo]\r\n\"Ba";
    WriteFile(registry.FilePath(), broken);
    std::vector<std::string> notices;
    registry.SetNoticeHandler([&notices](const std::string& notice) { notices.push_back(notice); });
    EXPECT_EQ(registry.OpenKey(RegistryRoot::LocalMachine, kSubkey).status, kErrorFileNotFound);
    EXPECT_EQ(ReadFile(registry.FilePath()), broken) << "reading must not touch the file";
    EXPECT_TRUE(notices.empty()) << "nothing is kept aside before a write";

    // Creating the key is the first write, and it is what moves the broken file aside. The
    // SetValue after it finds a good file, so there is one notice and not two.
    const auto key = CreatedKey();
    ASSERT_EQ(registry.SetValue(key, "Font", kRegSz, "Serif"), kErrorSuccess);

    const auto entries = StoreFiles(folder);
    ASSERT_EQ(entries.size(), 2u);
    // "settings.reg" is the beginning of the other name and so sorts before it, which leaves the
    // kept file at index 1.
    EXPECT_EQ(entries[0], "settings.reg");
    EXPECT_TRUE(entries[1].starts_with("settings.reg.broken-")) << entries[1];
    EXPECT_EQ(ReadFile(folder / entries[1]), broken);
    EXPECT_EQ(FileKeys().front().values, (std::vector<Export::Value>{{"Font", kRegSz, "Serif"}}));
    EXPECT_EQ(notices, std::vector<std::string>{"The settings file \"" + registry.FilePath().string() +
                                                "\" could not be read; it was kept as \"" +
                                                (folder / entries[1]).string() + "\" and a new one was started."});
}

TEST_F(RegistryFileTest, BrokenFilesKeptInTheSameSecondGetTheirOwnNames)
{
    // Both rounds normally run within one second, so a name made from the time in seconds alone
    // would be the same twice, and the second file would replace the first.
    for (const char* broken : {"first broken file", "second broken file"}) {
        WriteFile(registry.FilePath(), broken);
        const auto key = CreatedKey();
        registry.CloseKey(key);
    }
    std::vector<std::string> kept;
    for (const auto& name : StoreFiles(folder))
        if (name != "settings.reg") kept.push_back(ReadFile(folder / name));
    // Sorted by content, because the order of the kept files' names is not part of what is tested.
    std::ranges::sort(kept);
    EXPECT_EQ(kept, (std::vector<std::string>{"first broken file", "second broken file"}));
}

// Holds the store's lock file as another copy of the program would.
class HeldStoreLock {
public:
    // An flock lock belongs to the open file description, not to the process. This separate open
    // therefore shuts out a store in the same process just as another program would.
    explicit HeldStoreLock(const RegistryFile& store)
        : descriptor_(::open(store.LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        EXPECT_EQ(::flock(descriptor_, LOCK_EX), 0);
    }
    ~HeldStoreLock() { Release(); }
    // A copy would share the descriptor, and the first of the two to go would drop the lock for
    // both.
    HeldStoreLock(const HeldStoreLock&) = delete;
    HeldStoreLock& operator=(const HeldStoreLock&) = delete;

    // Closing the descriptor gives up the lock. The -1 keeps the destructor from closing the same
    // number again after a test has released the lock itself; by then it could belong to another
    // file.
    void Release()
    {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = -1;
    }

private:
    int descriptor_;
};

TEST_F(RegistryFileTest, AWriterWaitsWhileAnotherCopyHoldsTheLock)
{
    // The key must be in the file before the lock is taken: the writer only opens it, and a
    // CreateKey made while the lock is held would have to wait.
    registry.CloseKey(CreatedKey());
    const std::string before = ReadFile(registry.FilePath());
    HeldStoreLock held(registry);

    // The async policy is needed: a deferred task would not start before get, and wait_for would
    // then report deferred instead of a timeout.
    auto writer = std::async(std::launch::async, [this] {
        RegistryFile otherCopy(folder);
        const auto [status, key] = otherCopy.OpenKey(RegistryRoot::LocalMachine, kSubkey);
        return status == kErrorSuccess ? otherCopy.SetValue(key, "Font", kRegSz, "Serif") : status;
    });
    // Only a writer that ignores the lock can end while it is held; a slow machine merely
    // lets a faulty writer pass unseen, it never fails a correct one.
    EXPECT_EQ(writer.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    EXPECT_EQ(ReadFile(registry.FilePath()), before);

    // The lock must go before get is called, or the writer and this thread would wait for each
    // other for ever.
    held.Release();
    EXPECT_EQ(writer.get(), kErrorSuccess);
    EXPECT_EQ(FileKeys().front().values, (std::vector<Export::Value>{{"Font", kRegSz, "Serif"}}));
}

TEST_F(RegistryFileTest, TwoCopiesWritingAtOnceLoseNoValue)
{
    constexpr int kValuesPerCopy = 40;
    // Both threads only open the key, so it has to exist before they start.
    registry.CloseKey(CreatedKey());
    // Each thread has a store object of its own, so the two meet only in the file. Since a write
    // replaces the whole file, one based on an outdated reading would wipe out the other copy's
    // latest value.
    const auto writeValues = [this](const std::string& prefix) {
        RegistryFile copy(folder);
        const auto [status, key] = copy.OpenKey(RegistryRoot::LocalMachine, kSubkey);
        ASSERT_EQ(status, kErrorSuccess);
        for (int value = 0; value < kValuesPerCopy; ++value)
            ASSERT_EQ(copy.SetValue(key, prefix + std::to_string(value), kRegDword, DwordData(value)), kErrorSuccess);
    };
    std::thread first(writeValues, "First");
    std::thread second(writeValues, "Second");
    first.join();
    second.join();

    const auto keys = FileKeys();
    ASSERT_EQ(keys.size(), 1u);
    // The prefixes keep the names apart, First0 to First39 and Second0 to Second39, so 80 values
    // must be there; one lost update makes the count smaller.
    EXPECT_EQ(keys.front().values.size(), std::size_t(2 * kValuesPerCopy));
}

// A link to the store file, as dotfile managers make one.
struct LinkedStore {
    const char* form;
    // Makes storeFile a link that leads to target.
    void (*make)(const fs::path& storeFile, const fs::path& target);
};

void PrintTo(const LinkedStore& store, std::ostream* out) { *out << store.form; }

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class RegistryFileLinkTest : public RegistryFileTest, public testing::WithParamInterface<LinkedStore> {};

TEST_P(RegistryFileLinkTest, WritesThroughToTheTargetAndTheLinkStays)
{
    const auto target = temp.Path() / "dotfiles" / "pictavelo.reg";
    WriteFile(target, "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Pictavelo]\r\n");
    fs::permissions(target, fs::perms(0640));
    fs::create_directories(folder);
    GetParam().make(registry.FilePath(), target);
    // Reads the text of the link itself, not where it finally leads, so a relative link that was
    // rewritten as an absolute one would be noticed.
    const auto link = fs::read_symlink(registry.FilePath());

    const auto [status, key] = registry.OpenKey(RegistryRoot::LocalMachine, kSubkey);
    ASSERT_EQ(status, kErrorSuccess);
    ASSERT_EQ(registry.SetValue(key, "Font", kRegSz, "Serif"), kErrorSuccess);

    // Renaming a new file onto the link's own path would put a plain file in its place and leave
    // the target with the old values.
    EXPECT_TRUE(fs::is_symlink(registry.FilePath()));
    EXPECT_EQ(fs::read_symlink(registry.FilePath()), link);
    EXPECT_EQ(FileKeys().front().values, (std::vector<Export::Value>{{"Font", kRegSz, "Serif"}}));
    EXPECT_EQ(Mode(target), 0640u);
    // The target's folder must hold no leftover of the write either.
    EXPECT_EQ(StoreFiles(target.parent_path()), std::vector<std::string>{"pictavelo.reg"});
}

INSTANTIATE_TEST_SUITE_P(Links, RegistryFileLinkTest,
                         testing::Values(LinkedStore{"Absolute",
                                                     [](const fs::path& storeFile, const fs::path& target) {
                                                         fs::create_symlink(target, storeFile);
                                                     }},
                                         LinkedStore{"Relative",
                                                     [](const fs::path& storeFile, const fs::path&) {
                                                         // A relative link counts from the folder it lies in,
                                                         // here config/Pictavelo, so two steps up lead to the
                                                         // temporary folder. The text must match the
                                                         // fixture's folder and the target path in the test.
                                                         fs::create_symlink("../../dotfiles/pictavelo.reg", storeFile);
                                                     }},
                                         LinkedStore{"LinkToALink",
                                                     [](const fs::path& storeFile, const fs::path& target) {
                                                         // Two links in a row: settings.reg leads to
                                                         // middle.reg, which leads to the target. A store
                                                         // that followed one step only would replace
                                                         // middle.reg with a plain file.
                                                         const auto middle = storeFile.parent_path() / "middle.reg";
                                                         fs::create_symlink(target, middle);
                                                         fs::create_symlink("middle.reg", storeFile);
                                                     }}),
                         [](const testing::TestParamInfo<LinkedStore>& info) { return std::string(info.param.form); });

class RegistryFileModeTest : public RegistryFileTest, public testing::WithParamInterface<unsigned> {};

TEST_P(RegistryFileModeTest, AWriteKeepsTheFilesMode)
{
    registry.CloseKey(CreatedKey());
    ::chmod(registry.FilePath().c_str(), GetParam());
    // Opened again after the chmod, so reading and writing both meet the file with its new mode.
    const auto [status, key] = registry.OpenKey(RegistryRoot::LocalMachine, kSubkey);
    ASSERT_EQ(status, kErrorSuccess);
    ASSERT_EQ(registry.SetValue(key, "Font", kRegSz, "Serif"), kErrorSuccess);
    EXPECT_EQ(Mode(registry.FilePath()), GetParam());
}

// The owner may write in all four modes. 0660 and 0604 are not what a new file gets under the
// common umask 022, so a replacement made with default rights would fail.
INSTANTIATE_TEST_SUITE_P(Modes, RegistryFileModeTest, testing::Values(0600u, 0644u, 0660u, 0604u));

// Without write permission for its owner the file is read-only whoever runs the program,
// root included: a replace by rename would not ask the file.
class RegistryFileReadOnlyTest : public RegistryFileTest, public testing::WithParamInterface<unsigned> {};

TEST_P(RegistryFileReadOnlyTest, IsNotWritten)
{
    // The key is opened and written once while the file is still writable, so the refusal below
    // concerns the file's mode and not the handle.
    const auto key = CreatedKey();
    ASSERT_EQ(registry.SetValue(key, "Font", kRegSz, "Sans-serif"), kErrorSuccess);
    const std::string before = ReadFile(registry.FilePath());
    ::chmod(registry.FilePath().c_str(), GetParam());

    EXPECT_EQ(registry.SetValue(key, "Font", kRegSz, "Serif"), kErrorAccessDenied);
    EXPECT_EQ(ReadFile(registry.FilePath()), before);
    EXPECT_EQ(Mode(registry.FilePath()), GetParam());
    // A refused write must leave no temporary file, and must not set the file aside as if it were
    // broken.
    EXPECT_EQ(StoreFiles(folder), std::vector<std::string>{"settings.reg"});
}

// 0464 lets the group write but not the owner: the owner's bit decides.
INSTANTIATE_TEST_SUITE_P(Modes, RegistryFileReadOnlyTest, testing::Values(0444u, 0400u, 0464u));

TEST_F(RegistryFileTest, AReadOnlyTargetOfALinkIsNotWritten)
{
    const auto target = temp.Path() / "dotfiles" / "pictavelo.reg";
    const std::string stored =
        "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Pictavelo]\r\n";
    WriteFile(target, stored);
    // The folder around the link stays writable, so the refusal has to come from the mode of the
    // target.
    fs::permissions(target, fs::perms(0444));
    fs::create_directories(folder);
    fs::create_symlink(target, registry.FilePath());

    // Opening only reads, so it succeeds on a read-only file; the refusal comes with SetValue.
    const auto [status, key] = registry.OpenKey(RegistryRoot::LocalMachine, kSubkey);
    ASSERT_EQ(status, kErrorSuccess);
    EXPECT_EQ(registry.SetValue(key, "Font", kRegSz, "Serif"), kErrorAccessDenied);
    EXPECT_EQ(ReadFile(target), stored);
    EXPECT_TRUE(fs::is_symlink(registry.FilePath()));
}

// A store of many values is read and written whole. Only the values are checked: the
// time it takes is the benchmark's business (bench/store-benchmark).
TEST_F(RegistryFileTest, AStoreOfAHundredThousandValuesIsReadAndWrittenWhole)
{
#ifdef __SANITIZE_THREAD__
    // One thread reads and writes the store: nothing for ThreadSanitizer to watch, and its
    // bookkeeping of every byte makes the large store take most of a minute.
    GTEST_SKIP() << "a large store on a single thread gives ThreadSanitizer nothing to watch";
#endif
#ifdef __SANITIZE_ADDRESS__
    // The small stores take the same ways through the reader and the writer.
    GTEST_SKIP() << "the large store only takes longer under AddressSanitizer; the release build checks it";
#endif
    constexpr std::uint32_t kValues = 100000;
    Export::Key stored{"HKEY_LOCAL_MACHINE\\SOFTWARE\\Pictavelo", {}};
    // The number in the name equals the index in the list, so values[5] below is "Value 5".
    for (std::uint32_t value = 0; value < kValues; ++value)
        stored.values.push_back({"Value " + std::to_string(value), kRegDword, DwordData(value)});
    // Written in one go: 100000 calls of SetValue would each rewrite the whole file.
    WriteFile(registry.FilePath(), Export::Format({stored}));

    const auto [status, key] = registry.OpenKey(RegistryRoot::LocalMachine, kSubkey);
    ASSERT_EQ(status, kErrorSuccess);
    std::array<char, 4> buffer{};
    // The last value of the file, so finding it shows that the reading got to the end.
    const auto read = registry.QueryValue(key, "Value 99999", buffer);
    EXPECT_EQ(read.status, kErrorSuccess);
    EXPECT_EQ(DwordFromData({buffer.data(), read.byteCount}), 99999u);

    ASSERT_EQ(registry.SetValue(key, "Value 5", kRegDword, DwordData(7)), kErrorSuccess);
    // The same change is made in the expected list, so the comparison covers the changed value and
    // the 99999 others.
    stored.values[5].data = DwordData(7);
    EXPECT_EQ(FileKeys(), std::vector<Export::Key>{stored});
}

struct UnusableFolder {
    const char* fault;
    void (*make)(const fs::path& storeFolder);
};

void PrintTo(const UnusableFolder& folder, std::ostream* out) { *out << folder.fault; }

class RegistryFileNoRightsTest : public RegistryFileTest, public testing::WithParamInterface<UnusableFolder> {};

TEST_P(RegistryFileNoRightsTest, OpeningOrCreatingTheKeyIsDenied)
{
    GetParam().make(folder);
    // The first two cases leave no folder at this path and go on to the checks. Root passes the
    // access test even for a read-only folder, and the calls would then not be denied.
    if (fs::is_directory(folder) && ::access(folder.c_str(), W_OK) == 0)
        GTEST_SKIP() << "permission bits do not stop this user (root) from writing";

    // None of these cases has a store file, yet the answer must be "access denied" and not the
    // "file not found" that a usable folder gives.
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
                           // The folder has to be made before its write permission is taken away.
                           // It stays readable and searchable, so writing is the one thing its
                           // owner cannot do.
                           fs::create_directories(storeFolder);
                           fs::permissions(storeFolder, fs::perms::owner_read | fs::perms::owner_exec);
                       }}),
    [](const testing::TestParamInfo<UnusableFolder>& info) { return std::string(info.param.fault); });

// Sets an environment variable, or clears it for nullptr, for the length of a test.
class ScopedEnvironment {
public:
    // The old value is copied into a string, because the setenv that follows may invalidate the
    // pointer from getenv. The name is kept as a bare pointer and must outlive the object, as a
    // literal does.
    ScopedEnvironment(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ~ScopedEnvironment() { Set(old_ ? old_->c_str() : nullptr); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // The tests change the environment while no other thread runs.
    // NOLINTNEXTLINE(concurrency-mt-unsafe)
    void Set(const char* value) { value ? ::setenv(name_, value, 1) : ::unsetenv(name_); }
    const char* name_;
    // Empty when the variable was not set, which differs from a variable set to "": the first is
    // cleared again at the end, the second gets its empty text back.
    std::optional<std::string> old_;
};

TEST(RegistryFileFolderTest, LiesInTheUsersConfigurationFolder)
{
    struct Case {
        const char* xdgConfigHome;
        const char* expected;
    };
    const ScopedEnvironment home("HOME", "/home/ann");
    // XDG_CONFIG_HOME counts only when it holds an absolute path. Unset, empty or relative, it
    // gives way to .config under HOME, so "relative/config" leads to /home/ann/.config/Pictavelo.
    for (const auto& [xdgConfigHome, expected] : {
             Case{"/srv/config", "/srv/config/Pictavelo"},
             Case{nullptr, "/home/ann/.config/Pictavelo"},
             Case{"", "/home/ann/.config/Pictavelo"},
             Case{"relative/config", "/home/ann/.config/Pictavelo"},
         }) {
        // Lives for one round of the loop, so each case starts from the variable's own earlier
        // value and not from the case before.
        const ScopedEnvironment config("XDG_CONFIG_HOME", xdgConfigHome);
        EXPECT_EQ(RegistryFile::DefaultFolder(), fs::path(expected)) << (xdgConfigHome ? xdgConfigHome : "(unset)");
    }
}

}  // namespace
}  // namespace pictavelo
