/*
 * Tests the loading, saving and restoring of settings in SettingsStore, from whole files down to
 * single registry routines. Tests built on SettingsStoreTest run a store over a RegistryFile in a
 * temporary folder: they write the file themselves or let a first load create it, then compare the
 * settings, the Tips value, the recorded messages and the file. Expected values come from the
 * table kStoredSettings, backed by golden and hand-written files that do not depend on it.
 * SettingsStoreRoutinesTest puts a scripted registry underneath instead, to choose each status and
 * failure. A design can only be saved once the settings key exists, so most tests load or write a
 * store first.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "TestHelpers.h"
#include "platform/PathText.h"
#include "platform/RegistryExportFormat.h"
#include "platform/posix/RegistryFile.h"
#include "settings/SettingsStore.h"

namespace pictavelo {

// Readable failures for the design record.
static void PrintTo(const DesignSettings& design, std::ostream* out)
{
    *out << "{BackImage \"" << design.BackImage << "\", colours " << design.BackColour << " " << design.TitleForeground
         << " " << design.SectionForeground << " " << design.SectionBackground << " " << design.LinkColour << " "
         << design.ContentForeground << " " << design.ContentBackground << ", Font \"" << design.Font << "\"}";
}

// GoogleTest finds PrintTo through the namespace of the printed type, so this overload stands
// outside the unnamed namespace. The name alone is enough to tell which setting a parameterised
// test ran with.
static void PrintTo(const StoredSetting& setting, std::ostream* out) { *out << setting.name; }

namespace {

using test::ReadFile;
using test::TemporaryFolder;
using test::WriteFile;
namespace fs = std::filesystem;
namespace Export = RegistryExportFormat;

// The full path as the exported file spells it. The store's own error messages show only the part
// after the root, SOFTWARE\Pictavelo.
constexpr const char* kKeyPath = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Pictavelo";

// Keeps every message in the order shown, so that tests can check the count and wording, or that
// nothing was shown. A question fails the test at once.
class RecordedMessages : public UserMessages {
public:
    void Show(const Message& message) override { shown.push_back(message); }
    bool AskYesNo(const Message& question) override
    {
        // ADD_FAILURE does not end the test: the answer below lets the store run on, and the
        // remaining checks still report.
        ADD_FAILURE() << "the settings store asks nothing, yet asked: " << question.text;
        return false;
    }

    std::vector<Message> shown;
};

// The stored form of a value: what the store writes for data of the setting's type.
Export::Value StoredForm(const StoredSetting& setting, const RegistryData& data)
{
    // The stored type comes from the setting, not from the data. Data that is not text must hold a
    // 32-bit number, or std::get throws std::bad_variant_access.
    if (const auto* text = std::get_if<std::string>(&data)) return {std::string(setting.name), setting.type, *text};
    return {std::string(setting.name), setting.type, DwordData(std::get<std::uint32_t>(data))};
}

// A design that differs from the built-in defaults in every value.
// One message per design value when none can be saved.
const auto kDesignValues = std::size_t(std::ranges::count_if(kStoredSettings, &StoredSetting::IsDesignSetting));

// These values must agree with every-value-distinct.reg: SavingWritesEachFieldUnderItsOwnName
// saves this design and compares the whole file with it. The colours use the numbers 1 to 21 once
// each, so two swapped colour fields cannot pass unnoticed.
AlbumSettings ChosenDesign()
{
    AlbumSettings settings;
    settings.Design.BackImage = "/home/ann/Themes/sky.gif";
    settings.Design.BackColour = MakeColourNumber(1, 2, 3);
    settings.Design.TitleForeground = MakeColourNumber(4, 5, 6);
    settings.Design.SectionForeground = MakeColourNumber(7, 8, 9);
    settings.Design.SectionBackground = MakeColourNumber(10, 11, 12);
    settings.Design.LinkColour = MakeColourNumber(13, 14, 15);
    settings.Design.ContentForeground = MakeColourNumber(16, 17, 18);
    settings.Design.ContentBackground = MakeColourNumber(19, 20, 21);
    settings.Design.Font = "Serif";
    // Thumbnails and PhotoCaptions are on at a first start, so the chosen design has to turn them
    // off to differ.
    settings.Design.Thumbnails = false;
    settings.Design.PhotoCaptions = false;
    settings.Design.RemoveLocation = true;
    settings.Design.WebCopies = true;
    settings.Design.WebSize = 4096;
    return settings;
}

// What the main window shows before a load: yet another design.
AlbumSettings ShownDesign()
{
    AlbumSettings settings;
    settings.Design.BackImage = "/shown/before.gif";
    settings.Design.BackColour = MakeColourNumber(100, 0, 0);
    settings.Design.TitleForeground = MakeColourNumber(0, 100, 0);
    settings.Design.SectionForeground = MakeColourNumber(0, 0, 100);
    settings.Design.SectionBackground = MakeColourNumber(100, 100, 0);
    settings.Design.LinkColour = MakeColourNumber(0, 100, 100);
    settings.Design.ContentForeground = MakeColourNumber(100, 0, 100);
    settings.Design.ContentBackground = MakeColourNumber(100, 100, 100);
    // Not the built-in font, so a test can tell whether a missing Font kept the shown value or
    // went back to "Sans-serif".
    settings.Design.Font = "Serif";
    // The captions, location, web copy and web size fields keep the defaults of DesignSettings.
    // SettingsStoreWebSizeTest relies on this when it expects DesignSettings{}.WebSize after a
    // size is refused.
    settings.Design.Thumbnails = true;
    return settings;
}

// What a first start, a restore and a load without access must all end with: the member defaults
// of DesignSettings, with the font name given outright.
DesignSettings BuiltInDesign()
{
    DesignSettings design;
    design.Font = "Sans-serif";
    return design;
}

// Gives each test a store of its own in a fresh temporary folder, with helpers that write and read
// the store file directly. The helpers work on the file rather than through the store under test,
// so a wrong write cannot be hidden by an equally wrong read.
class SettingsStoreTest : public testing::Test {
protected:
    // Writes the store file with these values in the settings key.
    void WriteStore(const std::vector<Export::Value>& values) const
    {
        // Replaces the whole file without telling the registry or the store. Tests that call this
        // between two loads therefore also check that a load takes its values from the file and
        // not from an earlier load.
        WriteFile(registry.FilePath(), Export::Format({{kKeyPath, values}}));
    }

    // ChosenDesign's values and "Tips" = tips, less the value named leftOut.
    std::vector<Export::Value> ChosenValues(std::uint32_t tips, std::string_view leftOut = "") const
    {
        const AlbumSettings chosen = ChosenDesign();
        std::vector<Export::Value> values;
        // Values are added in table order. Comparisons with StoredValues() compare vectors, so the
        // order counts as well as the content.
        for (const auto& setting : kStoredSettings) {
            if (setting.name == leftOut) continue;
            // CurrentValue takes a design setting from the design passed in. Any other setting
            // gets the number from the caller, since a design does not hold it.
            values.push_back(setting.IsDesignSetting() ? StoredForm(setting, store.CurrentValue(setting, chosen))
                                                       : StoredForm(setting, tips));
        }
        return values;
    }

    // ChosenValues(0) with one value replaced by another of the same name.
    std::vector<Export::Value> ChosenValuesWith(const Export::Value& replacement) const
    {
        auto values = ChosenValues(0);
        // Matches by name and keeps the position, so the file stays in table order. A replacement
        // whose name is not in the table changes nothing.
        std::ranges::replace_if(
            values, [&](const Export::Value& value) { return value.name == replacement.name; }, replacement);
        return values;
    }

    // Fails the test if the file does not parse, or holds anything but the one settings key. It
    // then returns an empty list, so the caller can go on to its own checks.
    std::vector<Export::Value> StoredValues() const
    {
        const auto keys = Export::Parse(ReadFile(registry.FilePath()));
        if (!keys || keys->size() != 1 || keys->front().path != kKeyPath) {
            ADD_FAILURE() << "the store file does not hold the settings key alone:\n" << ReadFile(registry.FilePath());
            return {};
        }
        return keys->front().values;
    }

    // Gives nullopt for a name the file does not hold, which never equals an expected value in the
    // comparisons.
    std::optional<Export::Value> StoredValue(std::string_view name) const
    {
        for (const auto& value : StoredValues())
            if (value.name == name) return value;
        return std::nullopt;
    }

    // Members are built in this order and destroyed in reverse: the folder comes first and goes
    // last, so it outlives the registry and the store that use it.
    TemporaryFolder temp;
    fs::path storeFolder = temp.Path() / "Pictavelo";
    RegistryFile registry{storeFolder};
    RecordedMessages messages;
    SettingsStore store{registry, messages};
};

TEST_F(SettingsStoreTest, FirstStartCreatesAllValuesWithTheirDefaults)
{
    AlbumSettings settings;
    store.LoadDefaultSettings(settings);

    EXPECT_EQ(settings.Design, BuiltInDesign());
    EXPECT_EQ(settings.BackImageName(), "");
    EXPECT_EQ(store.ShowTipsAtStartup(), 1);
    EXPECT_TRUE(messages.shown.empty());
    test::ExpectMatchesGolden(ReadFile(registry.FilePath()), "settings-store-first-start.reg");

    std::vector<Export::Value> defaults;
    // The golden file above fixes the bytes, and this list fixes the agreement with the table. A
    // default changed in the table alone fails against the golden file.
    for (const auto& setting : kStoredSettings) defaults.push_back(StoredForm(setting, setting.BuiltInDefault()));
    EXPECT_EQ(StoredValues(), defaults);
}

TEST_F(SettingsStoreTest, LoadsEveryStoredValue)
{
    WriteStore(ChosenValues(0));
    // Starting from a different design proves that the load replaced the fields. With a plain
    // AlbumSettings, a field that was skipped could pass by holding its default.
    AlbumSettings settings = ShownDesign();
    store.LoadDefaultSettings(settings);

    EXPECT_EQ(settings.Design, ChosenDesign().Design);
    EXPECT_EQ(settings.BackImageName(), "sky.gif");
    EXPECT_EQ(store.ShowTipsAtStartup(), 0);
    EXPECT_EQ(StoredValues(), ChosenValues(0)) << "a load that finds every value writes nothing";
}

// Written by hand, not through the table of stored settings, with a value of its own for
// every name: a table that puts a value into another field, even one with the same built-in
// default, is caught here.
const fs::path kEveryValueDistinct = fs::path(PICTAVELO_TEST_DATA) / "settings" / "every-value-distinct.reg";

TEST_F(SettingsStoreTest, AHandWrittenStoreLoadsEachValueIntoTheFieldOfItsName)
{
    // The store folder has to be there first, because fs::copy_file creates no folders.
    fs::create_directories(storeFolder);
    fs::copy_file(kEveryValueDistinct, registry.FilePath());
    AlbumSettings settings = ShownDesign();
    store.LoadDefaultSettings(settings);

    EXPECT_EQ(settings.Design.BackImage, "/home/ann/Themes/sky.gif");
    EXPECT_EQ(settings.Design.BackColour, MakeColourNumber(1, 2, 3));
    EXPECT_EQ(settings.Design.TitleForeground, MakeColourNumber(4, 5, 6));
    EXPECT_EQ(settings.Design.SectionForeground, MakeColourNumber(7, 8, 9));
    EXPECT_EQ(settings.Design.SectionBackground, MakeColourNumber(10, 11, 12));
    EXPECT_EQ(settings.Design.LinkColour, MakeColourNumber(13, 14, 15));
    EXPECT_EQ(settings.Design.ContentForeground, MakeColourNumber(16, 17, 18));
    EXPECT_EQ(settings.Design.ContentBackground, MakeColourNumber(19, 20, 21));
    EXPECT_EQ(settings.Design.Font, "Serif");
    EXPECT_FALSE(settings.Design.Thumbnails);
    EXPECT_FALSE(settings.Design.PhotoCaptions);
    EXPECT_TRUE(settings.Design.RemoveLocation);
    EXPECT_TRUE(settings.Design.WebCopies);
    EXPECT_EQ(settings.Design.WebSize, 4096);
    EXPECT_EQ(store.ShowTipsAtStartup(), 0);
}

TEST_F(SettingsStoreTest, SavingWritesEachFieldUnderItsOwnName)
{
    AlbumSettings settings;
    // Creates the settings key. Without it the save below would fail, as
    // SaveWritesIntoTheKeyThatTheLoadCreated shows.
    store.LoadDefaultSettings(settings);
    ASSERT_TRUE(store.SaveCurrentSettingsAsDefault(ChosenDesign()));
    ASSERT_TRUE(store.SaveShowTipsAtStartup(0));

    // Compares whole files, so names, types, order and line ends must all match the hand-written
    // one.
    EXPECT_EQ(ReadFile(registry.FilePath()), ReadFile(kEveryValueDistinct));
}

// The parameter is a pointer to a member of DesignSettings, so one test body serves each switch
// through the .* operator.
class SettingsStoreSwitchTest : public SettingsStoreTest, public testing::WithParamInterface<DesignSwitch> {};

TEST_P(SettingsStoreSwitchTest, IsOnUntilTheStoreSaysOff)
{
    const auto designSwitch = GetParam();
    AlbumSettings firstStart;
    store.LoadDefaultSettings(firstStart);
    EXPECT_TRUE(firstStart.Design.*designSwitch);

    firstStart.Design.*designSwitch = false;
    ASSERT_TRUE(store.SaveCurrentSettingsAsDefault(firstStart));
    AlbumSettings nextStart;
    // A second store object stands for the next program start: what it loads can only have come
    // from the file.
    SettingsStore(registry, messages).LoadDefaultSettings(nextStart);
    EXPECT_FALSE(nextStart.Design.*designSwitch);
}

INSTANTIATE_TEST_SUITE_P(Switches, SettingsStoreSwitchTest,
                         testing::Values(&DesignSettings::Thumbnails, &DesignSettings::PhotoCaptions),
                         [](const auto& info) {
                             // GoogleTest needs a unique name for each parameter. Every switch
                             // other than Thumbnails gets the second name here, so a third switch
                             // in the list needs a name of its own.
                             return std::string(info.param == &DesignSettings::Thumbnails ? "SmallThumbnails"
                                                                                          : "CaptionsFromPhotos");
                         });

// Runs once for each row of kStoredSettings, so a setting added to the table is covered without a
// new test.
class SettingsStoreMissingValueTest : public SettingsStoreTest, public testing::WithParamInterface<StoredSetting> {};

TEST_P(SettingsStoreMissingValueTest, IsWrittenAloneWhileTheOthersLoad)
{
    // Loaded once whole, as at start-up, then the value is deleted before a New.
    const StoredSetting& missing = GetParam();
    WriteStore(ChosenValues(0));
    AlbumSettings startUp;
    store.LoadDefaultSettings(startUp);
    // Writes the same file less one value. The store object is kept, so it still holds the Tips
    // value 0 from the first load.
    WriteStore(ChosenValues(0, missing.name));
    const AlbumSettings shown = ShownDesign();
    AlbumSettings settings = shown;
    store.LoadDefaultSettings(settings);

    // The file gets the built-in default even where the design in memory keeps the shown value, as
    // the loop below expects.
    EXPECT_EQ(StoredValue(missing.name), StoredForm(missing, missing.BuiltInDefault()));
    EXPECT_EQ(StoredValues().size(), kStoredSettings.size());
    const AlbumSettings chosen = ChosenDesign();
    for (const auto& setting : kStoredSettings) {
        if (!setting.IsDesignSetting()) continue;
        // Three outcomes: a value that is present loads from the file, a missing Font becomes the
        // built-in font, and any other missing design value keeps what was shown. With BackColour
        // missing, the field stays MakeColourNumber(100, 0, 0) while the file receives the
        // default.
        const auto expected = setting.name != missing.name ? store.CurrentValue(setting, chosen)
                              : setting.name == "Font"     ? setting.BuiltInDefault()
                                                           : store.CurrentValue(setting, shown);
        EXPECT_EQ(store.CurrentValue(setting, settings), expected) << setting.name;
    }
    // A missing Tips goes to its default 1, although the same store loaded 0 just before: the
    // earlier number is not kept.
    EXPECT_EQ(store.ShowTipsAtStartup(), missing.name == "Tips" ? 1 : 0);
    EXPECT_EQ(settings.BackImageName(), PathText::LastComponent(settings.Design.BackImage));
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(EachValue, SettingsStoreMissingValueTest, testing::ValuesIn(kStoredSettings),
                         [](const testing::TestParamInfo<StoredSetting>& info) {
                             // The setting's name becomes part of the test name, so it must be
                             // unique in the table and made of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// One stored web size and the size the design must have after the load.
struct StoredWebSizeCase {
    std::uint32_t stored;
    int loaded;  // what the shown design keeps when the size is out of range
};

class SettingsStoreWebSizeTest : public SettingsStoreTest, public testing::WithParamInterface<StoredWebSizeCase> {};

TEST_P(SettingsStoreWebSizeTest, OnlyASizeInRangeIsTaken)
{
    WriteStore(ChosenValuesWith({"WebSize", kRegDword, DwordData(GetParam().stored)}));
    AlbumSettings settings = ShownDesign();
    store.LoadDefaultSettings(settings);
    EXPECT_EQ(settings.Design.WebSize, GetParam().loaded);
}

// Both limits belong to the range: 640 and 8192 are taken, while 639 and 8193 are refused. A
// refused size leaves the field alone, and ShownDesign has the default there.
INSTANTIATE_TEST_SUITE_P(Sizes, SettingsStoreWebSizeTest,
                         testing::Values(StoredWebSizeCase{640, 640}, StoredWebSizeCase{8192, 8192},
                                         StoredWebSizeCase{639, DesignSettings{}.WebSize},
                                         StoredWebSizeCase{8193, DesignSettings{}.WebSize},
                                         StoredWebSizeCase{0, DesignSettings{}.WebSize}));

// The parameter is the length of the stored path in bytes.
class SettingsStoreLongTextTest : public SettingsStoreTest, public testing::WithParamInterface<std::size_t> {};

// The first read takes 255 bytes, as the registry's own callers do; a longer text is read
// again into a buffer of its size.
TEST_P(SettingsStoreLongTextTest, LoadsWhole)
{
    // The slash counts towards the length: for 254 it is followed by 253 letters.
    const std::string path = "/" + std::string(GetParam() - 1, 'x');
    WriteStore(ChosenValuesWith({"BackImage", kRegSz, path}));
    AlbumSettings settings = ShownDesign();
    store.LoadDefaultSettings(settings);

    EXPECT_EQ(settings.Design.BackImage, path);
    EXPECT_EQ(StoredValue("BackImage")->data, path);
    // A value other than the long one must still load, so the larger read has not disturbed the
    // rest.
    EXPECT_EQ(settings.Design.LinkColour, ChosenDesign().Design.LinkColour);
}

// 254, 255 and 256 lie around the size of the first read, while 1000 and 70000 are well past it.
// 70000 is also more than 65535, the most a 16-bit length could hold.
INSTANTIATE_TEST_SUITE_P(Lengths, SettingsStoreLongTextTest, testing::Values(254u, 255u, 256u, 1000u, 70000u));

TEST_F(SettingsStoreTest, ALongBackgroundPathIsSavedAndLoadsAgain)
{
    AlbumSettings saved;
    store.LoadDefaultSettings(saved);
    saved = ChosenDesign();
    // 10 + 300 + 8 = 318 characters, longer than the first read of 255 bytes.
    saved.Design.BackImage = "/home/ann/" + std::string(300, 'd') + "/sky.gif";
    ASSERT_TRUE(store.SaveCurrentSettingsAsDefault(saved));

    AlbumSettings loaded;
    SettingsStore(registry, messages).LoadDefaultSettings(loaded);
    EXPECT_EQ(loaded.Design, saved.Design);
    EXPECT_TRUE(messages.shown.empty());
}

// Two bytes of binary data read as the number 1, for a design value and for Tips alike. The colour
// shown before is MakeColourNumber(100, 0, 0), and Tips was loaded as 0 in the first round, so
// neither 1 can be left over from earlier.
TEST_F(SettingsStoreTest, ANumberOfAnotherTypeReadsAsOne)
{
    for (const char* name : {"BackColour", "Tips"}) {
        const Export::Value handWritten{name, kRegBinary, "\x05\x06"};
        WriteStore(ChosenValuesWith(handWritten));
        AlbumSettings settings = ShownDesign();
        store.LoadDefaultSettings(settings);

        EXPECT_EQ(store.CurrentValue(*std::ranges::find(kStoredSettings, name, &StoredSetting::name), settings),
                  RegistryData(std::uint32_t(1)))
            << name;
        EXPECT_EQ(StoredValue(name), handWritten) << "a value that reads is left as it is";
    }
}

TEST_F(SettingsStoreTest, ATextOfAnotherTypeCountsAsMissing)
{
    // Binary data reads as the number 1, which is no path and no font style; a number
    // read into the text buffer is no text either.
    auto values = ChosenValuesWith({"BackImage", kRegBinary, "\x2f\x61"});
    Export::Key key{kKeyPath, values};
    // ChosenValuesWith swaps a single value, so the second one is replaced through the key.
    key.Set({"Font", kRegDword, DwordData(1)});
    WriteStore(key.values);
    AlbumSettings settings = ShownDesign();
    store.LoadDefaultSettings(settings);

    // The two texts part ways as they do when missing: the image keeps what was shown, the font
    // takes the built-in one. In the file both are replaced by their defaults, now with the text
    // type.
    EXPECT_EQ(settings.Design.BackImage, "/shown/before.gif");
    EXPECT_EQ(settings.Design.Font, "Sans-serif");
    EXPECT_EQ(StoredValue("BackImage"), (Export::Value{"BackImage", kRegSz, ""}));
    EXPECT_EQ(StoredValue("Font"), (Export::Value{"Font", kRegSz, "Sans-serif"}));
}

TEST_F(SettingsStoreTest, AStoredTextEndsAtItsFirstNul)
{
    // The length 18 is given because the text has a NUL inside: 13 characters of path, the NUL and
    // 4 more. Without it the string would end at the path and test nothing.
    WriteStore(ChosenValuesWith({"BackImage", kRegSz, std::string("/themes/a.gif\0junk", 18)}));
    AlbumSettings settings;
    store.LoadDefaultSettings(settings);

    EXPECT_EQ(settings.Design.BackImage, "/themes/a.gif");
    EXPECT_EQ(settings.BackImageName(), "a.gif");
}

// The match is exact, so "serif" in small letters is not "Serif". Unlike a Font of the wrong type,
// which is overwritten, an unknown text stays in the file and only the font in memory changes.
TEST_F(SettingsStoreTest, AStoredFontOutsideTheListSelectsSansSerif)
{
    struct Case {
        const char* stored;
        const char* selected;
    };
    for (const auto& [stored, selected] :
         {Case{"Serif", "Serif"}, Case{"Sans-serif", "Sans-serif"}, Case{"serif", "Sans-serif"},
          Case{"Comic Sans", "Sans-serif"}, Case{"", "Sans-serif"}}) {
        WriteStore(ChosenValuesWith({"Font", kRegSz, stored}));
        AlbumSettings settings = ShownDesign();
        store.LoadDefaultSettings(settings);

        EXPECT_EQ(settings.Design.Font, selected) << stored;
        EXPECT_EQ(StoredValue("Font")->data, stored) << "the stored text is left as it is";
    }
}

// An empty text is a value, not a missing one: it clears the image, where a missing BackImage
// would keep "/shown/before.gif".
TEST_F(SettingsStoreTest, AnEmptyStoredBackgroundImageLoadsAsNone)
{
    WriteStore(ChosenValuesWith({"BackImage", kRegSz, ""}));
    AlbumSettings settings = ShownDesign();
    store.LoadDefaultSettings(settings);

    EXPECT_EQ(settings.Design.BackImage, "");
    EXPECT_EQ(settings.BackImageName(), "");
}

TEST_F(SettingsStoreTest, SavedSettingsLoadAgain)
{
    AlbumSettings chosen = ChosenDesign();
    // Run for the key it creates. It also fills chosen with the defaults, which is why the design
    // is set again afterwards.
    store.LoadDefaultSettings(chosen);
    chosen = ChosenDesign();
    chosen.Design.BackImage = R"(/home/ann/My "best" \ themes/sky.gif)";
    // After its load, store holds Tips as 1, while this second object writes 0 to the file. If
    // saving the design wrote Tips too, the 1 would overwrite the 0.
    SettingsStore otherStart(registry, messages);
    otherStart.SaveShowTipsAtStartup(0);
    EXPECT_TRUE(store.SaveCurrentSettingsAsDefault(chosen));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(StoredValue("Tips")->data, DwordData(0)) << "saving the design does not write Tips";

    AlbumSettings loaded;
    store.LoadDefaultSettings(loaded);
    EXPECT_EQ(loaded.Design, chosen.Design);
    EXPECT_EQ(loaded.BackImageName(), "sky.gif");
}

TEST_F(SettingsStoreTest, TextsAreEscapedInTheFile)
{
    AlbumSettings chosen;
    store.LoadDefaultSettings(chosen);
    chosen.Design.BackImage = R"(C:\Photos\"quoted"\bg.gif)";
    ASSERT_TRUE(store.SaveCurrentSettingsAsDefault(chosen));

    // Each backslash is doubled and each quote gets a backslash in front, so \"quoted" is stored
    // as \\\"quoted\". The line ends in the search text show that the entry fills a line of its
    // own, ended by CR and LF.
    EXPECT_NE(ReadFile(registry.FilePath()).find("\r\n\"BackImage\"=\"C:\\\\Photos\\\\\\\"quoted\\\"\\\\bg.gif\"\r\n"),
              std::string::npos)
        << ReadFile(registry.FilePath());
    AlbumSettings loaded;
    store.LoadDefaultSettings(loaded);
    EXPECT_EQ(loaded.Design.BackImage, chosen.Design.BackImage);
}

TEST_F(SettingsStoreTest, SaveWritesIntoTheKeyThatTheLoadCreated)
{
    // No load has run, so there is no key to open, and saving does not create one. Each design
    // value fails on its own with code 2, and nothing stops at the first failure.
    EXPECT_FALSE(store.SaveCurrentSettingsAsDefault(ChosenDesign()));
    ASSERT_EQ(messages.shown.size(), kDesignValues);
    EXPECT_EQ(messages.shown.back().text,
              "Error Opening Registry Key Entry:\r\nKey/Path=SOFTWARE\\Pictavelo\r\nDLL Returned=2");
}

TEST_F(SettingsStoreTest, RestoreWritesTheNineDesignDefaultsAndLeavesTips)
{
    WriteStore(ChosenValues(0));
    AlbumSettings settings = ChosenDesign();
    store.LoadDefaultSettings(settings);

    EXPECT_TRUE(store.RestoreOriginalDefaults(settings));
    EXPECT_EQ(settings.Design, BuiltInDesign());
    EXPECT_EQ(settings.BackImageName(), "");
    // Tips was stored as 0 and its default is 1, so a restore that touched it would show here and
    // in the file below.
    EXPECT_EQ(store.ShowTipsAtStartup(), 0);
    EXPECT_TRUE(messages.shown.empty());

    std::vector<Export::Value> expected;
    for (const auto& setting : kStoredSettings)
        expected.push_back(setting.IsDesignSetting() ? StoredForm(setting, setting.BuiltInDefault())
                                                     : StoredForm(setting, std::uint32_t(0)));
    EXPECT_EQ(StoredValues(), expected);
}

TEST_F(SettingsStoreTest, TheTipsCheckBoxWritesTipsAtOnce)
{
    // Ends with 0 after 1 so that a change is seen in both directions. The first round also writes
    // into an empty store without any load, which a save of the design cannot do.
    for (const std::int32_t ticked : {0, 1, 0}) {
        EXPECT_TRUE(store.SaveShowTipsAtStartup(ticked));
        EXPECT_EQ(store.ShowTipsAtStartup(), ticked);
        EXPECT_EQ(StoredValue("Tips"), (Export::Value{"Tips", kRegDword, DwordData(ticked)}));

        SettingsStore nextStart(registry, messages);
        AlbumSettings settings;
        nextStart.LoadDefaultSettings(settings);
        EXPECT_EQ(nextStart.ShowTipsAtStartup(), ticked);
    }
}

// Tips is kept as the number it is and not reduced to 0 or 1.
TEST_F(SettingsStoreTest, AStoredTipsOtherThanOneIsKept)
{
    WriteStore(ChosenValues(7));
    AlbumSettings settings;
    store.LoadDefaultSettings(settings);
    EXPECT_EQ(store.ShowTipsAtStartup(), 7);
}

// Where a store file was cut short: after this text, or in the middle when it is empty.
class SettingsStoreCutFileTest : public SettingsStoreTest, public testing::WithParamInterface<const char*> {};

TEST_P(SettingsStoreCutFileTest, IsKeptAsideAndDefaultsAreWritten)
{
    WriteStore(ChosenValues(0));
    const std::string whole = ReadFile(registry.FilePath());
    const std::string_view cutAfter = GetParam();
    // An empty parameter cuts at half the length. Otherwise the text is searched for and the cut
    // falls right after it.
    const auto found = cutAfter.empty() ? whole.size() / 2 : whole.find(cutAfter);
    ASSERT_NE(found, std::string::npos) << "the store holds no " << cutAfter;
    const auto cut = cutAfter.empty() ? found : found + cutAfter.size();
    const std::string cutFile = whole.substr(0, cut);
    // A file that ends with a whole line would be a different case, so the test insists on a
    // broken last line. Even the cut after "\r" meets this, as the "\n" is missing.
    ASSERT_FALSE(cutFile.ends_with('\n')) << "the cut must fall inside a line";
    WriteFile(registry.FilePath(), cutFile);

    AlbumSettings settings;
    store.LoadDefaultSettings(settings);
    EXPECT_EQ(settings.Design, BuiltInDesign());
    EXPECT_EQ(store.ShowTipsAtStartup(), 1);
    EXPECT_TRUE(messages.shown.empty());
    test::ExpectMatchesGolden(ReadFile(registry.FilePath()), "settings-store-first-start.reg");

    std::vector<fs::path> kept;
    // The damaged file must survive under a new name beside the fresh one: exactly one such file,
    // with the same bytes as before the load.
    for (const auto& entry : fs::directory_iterator(storeFolder))
        if (entry.path().filename().string().starts_with("settings.reg.broken-")) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept.front()), cutFile);
}

// Two cuts fall inside a number, after one and after four of its eight digits. One falls inside a
// quoted text, and one between the CR and LF that end the Tips line.
INSTANTIATE_TEST_SUITE_P(Cuts, SettingsStoreCutFileTest,
                         testing::Values("", "\"LinkColour\"=dword:0", "\"LinkColour\"=dword:000f",
                                         "\"BackImage\"=\"/home/ann/The", "\"Tips\"=dword:00000000\r"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return "Cut" + std::to_string(info.index);
                         });

TEST_F(SettingsStoreTest, AReadOnlyStoreFileIsNotWrittenAndEachValueSaysSo)
{
    WriteStore(ChosenValues(0));
    fs::permissions(registry.FilePath(), fs::perms(0444));
    const std::string before = ReadFile(registry.FilePath());

    AlbumSettings settings;
    EXPECT_FALSE(store.RestoreOriginalDefaults(settings));
    EXPECT_EQ(ReadFile(registry.FilePath()), before);
    ASSERT_EQ(messages.shown.size(), kDesignValues);
    // Compares message number n with row n of the table. This works because the messages come in
    // table order, and only while the design settings stand before the others there.
    for (std::size_t value = 0; value < messages.shown.size(); ++value) {
        // The key itself opens here, so the message is the one for writing and names the value.
        // When the key cannot be opened, the message gives the key path instead.
        EXPECT_EQ(messages.shown[value].text, "Error Setting Registry Key Entry:\r\nKey=" +
                                                  std::string(kStoredSettings[value].name) + "\r\nDLL Returned=5");
        EXPECT_EQ(messages.shown[value].caption, "ODBC Registry");
    }
}

// Ways the store folder can be out of reach; each is the "no rights" case.
struct UnreachableStore {
    const char* fault;
    // A plain function pointer, so the lambdas in the list below can capture nothing and get the
    // folder as an argument.
    void (*make)(const fs::path& storeFolder);
};

void PrintTo(const UnreachableStore& store, std::ostream* out) { *out << store.fault; }

class SettingsStoreNoRightsTest : public SettingsStoreTest, public testing::WithParamInterface<UnreachableStore> {
protected:
    // Spoils the folder before the test body runs. The fixture's members already exist by then, so
    // the registry meets the fault when the test first uses it.
    void SetUp() override
    {
        GetParam().make(storeFolder);
        // Only the case with a read-only folder can be skipped. When the folder is a plain file,
        // is_directory is false and the test runs for root as well.
        if (fs::is_directory(storeFolder) && ::access(storeFolder.c_str(), W_OK) == 0)
            GTEST_SKIP() << "permission bits do not stop this user (root) from writing";
    }

    void ExpectOpeningMessageForEachDesignValue() const
    {
        // A failed ASSERT leaves only this helper and not the test that called it, so the tests
        // call it as their last step.
        ASSERT_EQ(messages.shown.size(), kDesignValues);
        for (const auto& message : messages.shown) {
            EXPECT_EQ(message.text,
                      "Error Opening Registry Key Entry:\r\nKey/Path=SOFTWARE\\Pictavelo\r\nDLL Returned=5");
            EXPECT_EQ(message.caption, "ODBC Registry");
            EXPECT_EQ(message.icon, MessageIcon::Warning);
        }
    }
};

// Without access to the store, a load still gives a complete design and Tips 1, and the user is
// not told. Only saving and restoring report the failure.
TEST_P(SettingsStoreNoRightsTest, LoadKeepsTheWindowsDesignSilently)
{
    AlbumSettings settings;
    store.LoadDefaultSettings(settings);
    EXPECT_EQ(settings.Design, BuiltInDesign());
    EXPECT_EQ(store.ShowTipsAtStartup(), 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_P(SettingsStoreNoRightsTest, SaveShowsOneMessagePerValue)
{
    EXPECT_FALSE(store.SaveCurrentSettingsAsDefault(ChosenDesign()));
    ExpectOpeningMessageForEachDesignValue();
}

// The design passed in gets the defaults although none of them could be saved, so the result false
// speaks of the store and not of the design.
TEST_P(SettingsStoreNoRightsTest, RestoreChangesTheWindowBeforeTheMessages)
{
    AlbumSettings settings = ChosenDesign();
    EXPECT_FALSE(store.RestoreOriginalDefaults(settings));
    EXPECT_EQ(settings.Design, BuiltInDesign());
    ExpectOpeningMessageForEachDesignValue();
}

TEST_P(SettingsStoreNoRightsTest, TheTipsCheckBoxFailsSilently)
{
    EXPECT_FALSE(store.SaveShowTipsAtStartup(0));
    // The new choice holds for this run of the program even though it could not be written.
    EXPECT_EQ(store.ShowTipsAtStartup(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SettingsStoreNoRightsTest,
    testing::Values(UnreachableStore{"FolderIsAFile",
                                     [](const fs::path& storeFolder) { WriteFile(storeFolder, "not a folder"); }},
                    UnreachableStore{"ReadOnlyFolder",
                                     [](const fs::path& storeFolder) {
                                         fs::create_directories(storeFolder);
                                         // Read and execute rights let the folder be listed and
                                         // entered, but no file can be created in it.
                                         fs::permissions(storeFolder, fs::perms::owner_read | fs::perms::owner_exec);
                                     }}),
    [](const testing::TestParamInfo<UnreachableStore>& info) { return std::string(info.param.fault); });

// A registry whose answers a test chooses, for failures a real store cannot be made to show.
class ScriptedRegistry : public Registry {
public:
    OpenedKey OpenKey(RegistryRoot, std::string_view) override { return Opened(openStatus); }
    OpenedKey CreateKey(RegistryRoot, std::string_view) override { return Opened(createStatus); }
    QueriedValue QueryValue(RegistryKey, std::string_view valueName, std::span<char> buffer) override
    {
        if (failure) throw std::runtime_error(failure);
        const auto found = values.find(std::string(valueName));
        if (found == values.end()) return {kErrorFileNotFound, 0, 0};
        const auto& [type, data] = found->second;
        // Reports the size needed and copies nothing, so the caller can try again with a larger
        // buffer. Data of exactly the buffer's size still fits.
        if (data.size() > buffer.size()) return {kErrorMoreData, type, data.size()};
        std::ranges::copy(data, buffer.begin());
        return {kErrorSuccess, type, data.size()};
    }
    RegistryStatus SetValue(RegistryKey, std::string_view valueName, RegistryValueType type,
                            std::string_view data) override
    {
        if (failure) throw std::runtime_error(failure);
        // A write that is made to fail leaves the map unchanged, so a test can tell from the map
        // that nothing was stored.
        if (setStatus == kErrorSuccess) values[std::string(valueName)] = {type, std::string(data)};
        return setStatus;
    }
    RegistryStatus CloseKey(RegistryKey) override
    {
        --openKeys;
        return kErrorSuccess;
    }

    RegistryStatus openStatus = kErrorSuccess;
    RegistryStatus createStatus = kErrorSuccess;
    RegistryStatus setStatus = kErrorSuccess;
    const char* failure = nullptr;  // thrown by reads and writes when set
    std::map<std::string, std::pair<RegistryValueType, std::string>> values;
    // Goes up on each successful open or create and down on each close. It must be 0 at the end of
    // a test.
    int openKeys = 0;

private:
    OpenedKey Opened(RegistryStatus status)
    {
        if (status == kErrorSuccess) ++openKeys;
        return {status, RegistryKey{1}};
    }
};

// Calls the routines for single values directly, always on the value BackColour, so that a result
// can be traced to one call. The three helpers hide that SetRegValue takes the name before the
// type and CreateRegValue the other way round.
class SettingsStoreRoutinesTest : public testing::Test {
protected:
    bool Set(RegistryValueType type, const RegistryData& data)
    {
        return store.SetRegValue(kSettingsRoot, kSettingsSubkey, "BackColour", type, data);
    }
    bool Create(RegistryValueType type, const RegistryData& data)
    {
        return store.CreateRegValue(kSettingsRoot, kSettingsSubkey, type, "BackColour", data);
    }
    std::optional<RegistryData> Query(RegistryValueType expectedType)
    {
        return store.QueryRegValue(kSettingsRoot, kSettingsSubkey, "BackColour", expectedType);
    }
    // Runs after every test here, so it also covers the paths where a write fails or the registry
    // throws while a key is open.
    void TearDown() override { EXPECT_EQ(registry.openKeys, 0) << "every opened key is closed again"; }

    ScriptedRegistry registry;
    RecordedMessages messages;
    SettingsStore store{registry, messages};
};

TEST_F(SettingsStoreRoutinesTest, AFailedWriteNamesTheValueAndTheCode)
{
    registry.setStatus = kErrorRegistryIoFailed;
    EXPECT_FALSE(Set(kRegDword, std::uint32_t(7)));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Error Setting Registry Key Entry:\r\nKey=BackColour\r\nDLL Returned=1016");
    EXPECT_EQ(messages.shown[0].caption, "ODBC Registry");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);

    // The same failed write through CreateRegValue returns false only. Loading uses this silence:
    // a store without access gives no messages.
    EXPECT_FALSE(Create(kRegDword, std::uint32_t(7)));
    EXPECT_EQ(messages.shown.size(), 1u) << "CreateRegValue shows nothing";
}

TEST_F(SettingsStoreRoutinesTest, SetNeverCreatesTheKeyButCreateDoes)
{
    // Only opening fails and creating still succeeds, which separates the routine that needs an
    // existing key from the one that makes it.
    registry.openStatus = kErrorFileNotFound;
    EXPECT_FALSE(Set(kRegDword, std::uint32_t(7)));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Error Opening Registry Key Entry:\r\nKey/Path=SOFTWARE\\Pictavelo\r\nDLL Returned=2");
    EXPECT_TRUE(registry.values.empty());

    EXPECT_TRUE(Create(kRegDword, std::uint32_t(7)));
    EXPECT_EQ(registry.values.at("BackColour"), std::pair(kRegDword, DwordData(7)));
    registry.createStatus = kErrorAccessDenied;
    EXPECT_FALSE(Create(kRegDword, std::uint32_t(8)));
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(SettingsStoreRoutinesTest, DataIsConvertedToTheTypeWritten)
{
    // The text is read as a decimal number and stored as its bytes. The other way round, 255
    // becomes the three characters "255", with no NUL at the end.
    EXPECT_TRUE(Set(kRegDword, std::string("12615680")));
    EXPECT_EQ(registry.values.at("BackColour"), std::pair(kRegDword, DwordData(12615680)));
    EXPECT_TRUE(Set(kRegSz, std::uint32_t(255)));
    EXPECT_EQ(registry.values.at("BackColour"), std::pair(kRegSz, std::string("255")));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SettingsStoreRoutinesTest, AnUnexpectedFailureIsShownUnderItsOwnCaption)
{
    // The registry is still working at this point: the failure comes from turning "white" into a
    // number. The next call fails inside the registry, and both end as a message and not as an
    // exception.
    EXPECT_FALSE(Set(kRegDword, std::string("white")));
    registry.failure = "the disk went away";
    EXPECT_FALSE(Set(kRegDword, std::uint32_t(7)));
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].caption, "YourAppName");
    EXPECT_NE(messages.shown[0].text.find("white"), std::string::npos) << messages.shown[0].text;
    EXPECT_EQ(messages.shown[1].text, "the disk went away");
    EXPECT_EQ(messages.shown[1].caption, "YourAppName");
    EXPECT_EQ(messages.shown[1].icon, MessageIcon::Warning);

    // The registry still throws here. Both routines must catch that and return an empty result or
    // false without a message.
    EXPECT_FALSE(Create(kRegDword, std::uint32_t(7)));
    EXPECT_FALSE(Query(kRegDword));
    EXPECT_EQ(messages.shown.size(), 2u) << "reading and creating show nothing";
}

// The type the registry reports decides how the data is read, and the expected type decides how
// much may be read. With a number expected, the four bytes "abcd" come back as text, while the
// five of "abcde" give nothing.
TEST_F(SettingsStoreRoutinesTest, AReadTakesTheTypeTheRegistryReports)
{
    struct Case {
        RegistryValueType storedType;
        std::string stored;
        RegistryValueType expectedType;
        std::optional<RegistryData> read;
    };
    const Case cases[] = {
        {kRegDword, DwordData(0xC08000), kRegDword, RegistryData(std::uint32_t(0xC08000))},
        {kRegDword, DwordData(0xC08000), kRegSz, RegistryData(std::uint32_t(0xC08000))},
        {kRegDword, "\x10", kRegDword, RegistryData(std::uint32_t(0x10))},
        {kRegSz, "abcd", kRegDword, RegistryData(std::string("abcd"))},
        {kRegSz, "abcde", kRegDword, std::nullopt},
        {kRegSz, std::string("ab\0", 3), kRegSz, RegistryData(std::string("ab\0", 3))},
        {kRegBinary, "\x07", kRegDword, RegistryData(std::uint32_t(1))},
        {11, std::string(8, '\0'), kRegSz, RegistryData(std::uint32_t(1))},
        {11, std::string(8, '\0'), kRegDword, std::nullopt},
    };
    for (const auto& [storedType, stored, expectedType, read] : cases) {
        registry.values["BackColour"] = {storedType, stored};
        EXPECT_EQ(Query(expectedType), read) << "stored type " << storedType << ", " << stored.size() << " bytes";
    }
    // The last two cases, a value that is not there and a key that cannot be opened, look the same
    // to the caller: an empty result and no message.
    registry.values.clear();
    EXPECT_FALSE(Query(kRegSz));
    registry.openStatus = kErrorAccessDenied;
    EXPECT_FALSE(Query(kRegSz));
    EXPECT_TRUE(messages.shown.empty());
}

TEST(TrimAtNulTest, KeepsTheTextBeforeTheFirstNul)
{
    struct Case {
        std::string text;
        std::string trimmed;
    };
    // The lengths are given so that the NULs become part of the strings. "a\0b\0" shows that the
    // first NUL counts and not the last, and a NUL at the start leaves an empty text.
    for (const auto& [text, trimmed] : {Case{"", ""}, Case{"Serif", "Serif"}, Case{std::string("Serif\0", 6), "Serif"},
                                        Case{std::string("a\0b\0", 4), "a"}, Case{std::string("\0abc", 4), ""}})
        EXPECT_EQ(SettingsStore::TrimAtNul(text), trimmed);
}

}  // namespace
}  // namespace pictavelo
