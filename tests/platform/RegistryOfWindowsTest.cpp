/*
 * Runs the settings store and its registry class against a live Windows registry. The tests share
 * one key, deleted before and after each of them, so they must not run side by side. Loading
 * defaults through the store makes the key and its values; the tests then read them back either
 * with a raw Windows call, past the code being tested, or by a second load into fresh settings.
 * Messages are collected instead of shown, so a test can require silence or an exact text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/windows/RegistryOfWindows.h"
#include "platform/windows/WideText.h"
#include "settings/AlbumSettings.h"
#include "settings/SettingsStore.h"
#include "settings/StoredSettings.h"

#include <windows.h>

namespace pictavelo {
namespace {

constexpr const char* kKey = "SOFTWARE\\Pictavelo";

class SilentMessages : public UserMessages {
public:
    void Show(const Message& message) override { shown.push_back(message.text); }
    bool AskYesNo(const Message&) override { return false; }
    std::vector<std::string> shown;
};

// Runs against the registry of the system (Wine's, in the tests), on the store's own key,
// which each test starts without.
class RegistryOfWindowsTest : public testing::Test {
protected:
    void SetUp() override { DeleteStoreKey(); }
    void TearDown() override { DeleteStoreKey(); }

    // The status is ignored on purpose: a test may have made no key, and a key that is already
    // missing is as good as deleted.
    static void DeleteStoreKey() { ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, WideText::FromUtf8(kKey).c_str()); }

    // The value as the registry itself holds it: its type and its bytes.
    static std::pair<DWORD, std::string> RawValue(const std::string& name)
    {
        DWORD type = 0;
        std::array<char, 1024> data{};
        auto size = DWORD(data.size());
        // RRF_NOEXPAND returns an expandable string as stored instead of filling in its variables.
        // The size goes in as the room available and comes back as the bytes read, a string's
        // terminating null included.
        const auto status =
            ::RegGetValueW(HKEY_LOCAL_MACHINE, WideText::FromUtf8(kKey).c_str(), WideText::FromUtf8(name).c_str(),
                           RRF_RT_ANY | RRF_NOEXPAND, &type, data.data(), &size);
        EXPECT_EQ(status, ERROR_SUCCESS) << name;
        return {type, std::string(data.data(), size)};
    }

    RegistryOfWindows registry;
    SilentMessages messages;
    SettingsStore store{registry, messages};
};

TEST_F(RegistryOfWindowsTest, AMissingKeyIsNotFoundAndCreatingItMakesIt)
{
    EXPECT_EQ(registry.OpenKey(RegistryRoot::LocalMachine, kKey).status, kErrorFileNotFound);
    const auto created = registry.CreateKey(RegistryRoot::LocalMachine, kKey);
    ASSERT_EQ(created.status, kErrorSuccess);
    EXPECT_EQ(registry.CloseKey(created.key), kErrorSuccess);
    const auto opened = registry.OpenKey(RegistryRoot::LocalMachine, kKey);
    ASSERT_EQ(opened.status, kErrorSuccess);
    std::array<char, 4> buffer{};
    EXPECT_EQ(registry.QueryValue(opened.key, "Nothing", buffer).status, kErrorFileNotFound);
    EXPECT_EQ(registry.CloseKey(opened.key), kErrorSuccess);
}

TEST_F(RegistryOfWindowsTest, FirstStartWritesEveryValueWithItsType)
{
    AlbumSettings settings;
    store.LoadDefaultSettings(settings);
    for (const auto& setting : kStoredSettings) {
        const auto [type, data] = RawValue(std::string(setting.name));
        EXPECT_EQ(type, setting.type == kRegSz ? DWORD(REG_SZ) : DWORD(REG_DWORD)) << setting.name;
    }
    EXPECT_EQ(RawValue("LinkColour"), std::make_pair(DWORD(REG_DWORD), DwordData(0x0000FF)));
    // Ten UTF-16 characters and the terminator make 11 units of two bytes, so 22. The length is
    // spelled out because the first zero byte would otherwise end the literal.
    EXPECT_EQ(RawValue("Font").second, std::string("S\0a\0n\0s\0-\0s\0e\0r\0i\0f\0\0\0", 22));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RegistryOfWindowsTest, SavedTextInAnyScriptAndNumbersLoadAgain)
{
    AlbumSettings saved;
    store.LoadDefaultSettings(saved);
    saved.Design.BackImage = "C:\\Thèmes\\東京 sky.gif";
    saved.Design.LinkColour = 0x00FF00;
    // Saving needs the key, which the load at the start of this test has made.
    ASSERT_TRUE(store.SaveCurrentSettingsAsDefault(saved));
    EXPECT_EQ(RawValue("LinkColour"), std::make_pair(DWORD(REG_DWORD), DwordData(0x00FF00)));

    AlbumSettings loaded;
    store.LoadDefaultSettings(loaded);
    EXPECT_EQ(loaded.Design.BackImage, "C:\\Thèmes\\東京 sky.gif");
    EXPECT_EQ(loaded.Design.LinkColour, 0x00FF00u);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RegistryOfWindowsTest, SavingWithoutTheKeyShowsTheRegistrysCode)
{
    AlbumSettings settings;
    EXPECT_FALSE(store.SaveCurrentSettingsAsDefault(settings));
    // One message per design value.
    ASSERT_EQ(messages.shown.size(),
              std::size_t(std::ranges::count_if(kStoredSettings, &StoredSetting::IsDesignSetting)));
    // The 2 is ERROR_FILE_NOT_FOUND, because SetUp deleted the key and no load has made it again.
    EXPECT_EQ(messages.shown.front(),
              "Error Opening Registry Key Entry:\r\nKey/Path=SOFTWARE\\Pictavelo\r\nDLL Returned=2");
}

}  // namespace
}  // namespace pictavelo
