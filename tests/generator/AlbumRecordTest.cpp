/*
 * Checks that an album's record survives being written and read back, that a text which is no
 * valid record is refused with its cause, and that only paths of the album's own files are
 * accepted. FullRecord builds a record in memory with values at their limits, while RecordText,
 * SettingsWith, PhotoWith and FileWith build JSON text in which a case varies one part. The tests
 * that touch the disk each work in a TemporaryFolder, and Write and Read are given the album's
 * folder, not the record's file. A golden file pins the written form, and fixed values pin
 * ContentHash.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TestHelpers.h"
#include "generator/AlbumRecord.h"
#include "generator/ContentHash.h"
#include "platform/FileError.h"
#include "platform/PathText.h"

namespace pictavelo {
namespace {

using test::CoreText;
using test::ReadFile;
using test::TemporaryFolder;
using test::WithSeparators;
using test::WriteFile;
namespace fs = std::filesystem;

// A record with something of every kind: every setting away from its default, files with and
// without a hash and pending, photos with and without caption and title, names in UTF-8 and
// names of bytes that are no UTF-8 (Latin-1 file names on Linux).
AlbumRecord FullRecord()
{
    AlbumRecord record;
    auto& settings = record.settings;
    settings.AlbumTitle = "Été 2003 – 東京 <&>";
    // "\xE9" is one byte that is no UTF-8 on its own. A hexadecimal escape takes in every
    // hexadecimal digit that follows, so the character after it must not be one; here a space ends
    // it.
    settings.PhotosFolder = WithSeparators("/home/anne/Caf\xE9 photos");
    // The file name in this path is the album's home page. The reader accepts "album.htm" in the
    // list of files only because it is that name; with another home page the record below would be
    // refused.
    settings.SetAlbumPath(WithSeparators("/home/anne/albums/Été/album.htm"));
    settings.SetCoverPhoto(WithSeparators("/home/anne/Caf\xE9 photos/cover.jpg"));
    settings.SetAudioFile(WithSeparators("/home/anne/music/Chanson d'été.mp3"));
    settings.LoopSound = false;
    settings.SoundOnCoverOnly = true;
    settings.Design.BackImage = WithSeparators("/usr/share/pictavelo/themes/Paper.jpg");
    settings.Design.BackColour = MakeColourNumber(1, 2, 3);
    settings.Design.TitleForeground = MakeColourNumber(4, 5, 6);
    settings.Design.SectionForeground = MakeColourNumber(7, 8, 9);
    settings.Design.SectionBackground = MakeColourNumber(10, 11, 12);
    settings.Design.LinkColour = MakeColourNumber(13, 14, 15);
    settings.Design.ContentForeground = MakeColourNumber(16, 17, 18);
    // 0xFFFFFFFF is 4294967295, the largest colour number that the reader takes.
    settings.Design.ContentBackground = 0xFFFFFFFF;  // the settings store takes any number
    settings.Design.Font = "Serif";
    settings.Design.Thumbnails = true;
    settings.Design.WebCopies = true;
    // This must lie from kSmallestWebSize to kLargestWebSize, or the record could be written but
    // not read back.
    settings.Design.WebSize = 4096;
    // An odd number of this size has no exact double, so a time that went through floating point
    // on its way would come back changed.
    record.stampedAt = 1'700'000'000'123'456'789;
    // A file has its size and time, then its hash if there is one, then whether it is pending.
    // This hash has its top bit set, so it would not fit a signed 64-bit number.
    record.files["album.htm"] = {{1234, 1'700'000'000'000'000'001}, 0xFEDCBA9876543210, false};
    record.files["autorun.inf"] = {{56, -5}, std::nullopt, false};
    // A hash of 1 must be written with fifteen zeros in front, as the reader takes exactly 16
    // digits.
    record.files["Pages/Été.htm"] = {{0, 0}, 0x0000000000000001, true};
    // The largest size and time, with the smallest time in the entry after it: the reader must
    // take the whole range of both, not only plausible values.
    record.files["Photos/Caf\xE9.jpg"] = {{UINTMAX_MAX, INT64_MAX}, std::nullopt, true};
    record.files["Thumbnails/Caf\xE9.jpg"] = {{7, INT64_MIN}, std::nullopt, false};
    // This photo has neither caption nor title, but an empty PhotoDescription, which must not read
    // back as a missing one. Its copy is only pending, with a size and time of zero, and it has no
    // other files.
    record.photos.push_back({"Caf\xE9/\xFF.jpg",
                             {1, 2, 3, 4, 5},
                             "\xFF.jpg",
                             "\xFF.htm",
                             std::nullopt,
                             std::nullopt,
                             PhotoDescription{},
                             {.copy = RecordedFile{.pending = true}}});
    // This photo has all four files of its own and a stamp with numbers at their limits. Its
    // caption holds a line break, characters that mean something in HTML and one beyond 16 bits,
    // while its title is no UTF-8 and must be kept as bytes. The copy carries a web size. The
    // slide show page has a hash of 0, which must read back as a hash and not as none.
    record.photos.push_back({"東京/夜景 1.jpg",
                             {UINTMAX_MAX, INT64_MIN, INT64_MAX, UINT64_MAX, UINT64_MAX},
                             "夜景 1.jpg",
                             "夜景 1.htm",
                             "Fish <&> chips 🐟\r\nsecond line",
                             "Caf\xE9 at night",
                             PhotoDescription{.caption = "Boats <&> \xF0\x9F\x90\x9F", .title = "Caf\xE9"},
                             {.copy = RecordedFile{{UINTMAX_MAX, INT64_MIN}, std::nullopt, false, 4096},
                              .thumbnail = RecordedFile{{3, 4}, std::nullopt, false},
                              .photoPage = RecordedFile{{5, 6}, 0xFFFFFFFFFFFFFFFF, false},
                              .slideShowPage = RecordedFile{{7, 8}, 0, true}}});
    // An empty caption is not the same as no caption, and must come back as an empty text. This
    // photo has no files, so the record lists nothing for it.
    record.photos.push_back({"Beach.jpg", {}, "Beach.jpg", "Beach.htm", "", std::nullopt});
    return record;
}

// Written, then read back: the same record, byte for byte in every text.
TEST(AlbumRecordFileTest, ARecordReadsBackAsItWasWritten)
{
    TemporaryFolder album;
    const auto record = FullRecord();
    AlbumRecordFile::Write(CoreText(album.Path()), record);

    const auto read = AlbumRecordFile::Read(CoreText(album.Path()));
    // The checks below look into the record, so the test must stop here if there is none.
    ASSERT_TRUE(read.has_value());
    // Comparing the parts before the whole shows which part differs when the last comparison
    // fails.
    EXPECT_EQ(read->settings, record.settings);
    EXPECT_EQ(read->stampedAt, record.stampedAt);
    EXPECT_EQ(read->files, record.files);
    EXPECT_EQ(read->photos, record.photos);
    EXPECT_EQ(*read, record);
}

// A photo's own files are kept with the photo; the record finds each by its path in the album,
// as it finds any other file, and lists them all.
TEST(AlbumRecordFileTest, EveryFileTheRecordListsIsFoundByItsPath)
{
    auto record = FullRecord();
    // With three photos that differ in source, name and page there is no clash to report, so the
    // result is empty. The index is made before the files are looked up by path below.
    ASSERT_EQ(record.IndexPhotos(), std::nullopt);
    std::map<std::string, RecordedFile> listed;
    record.ForEachFile([&listed](const std::string& path, const RecordedFile& file) {
        // emplace keeps the first entry and returns false for a path it already has, so this also
        // fails when a file is listed twice.
        EXPECT_TRUE(listed.emplace(path, file).second) << path;
    });
    // Five files are kept in record.files, one belongs to the first photo and four to the second;
    // "Beach.jpg" has none. That makes ten.
    EXPECT_EQ(listed.size(), record.files.size() + 1 + 4);
    for (const auto& [path, file] : listed) {
        // The lookup must work on a record that can't be changed; the calls after this loop use
        // the record as it is.
        const auto* found = std::as_const(record).File(path);
        ASSERT_NE(found, nullptr) << path;
        EXPECT_EQ(*found, file) << path;
    }
    // The addresses are compared, not the values: File must lead to the entry kept in the photo
    // and not to a copy of it. A slide show page is the photo's page with "$H" before the
    // extension, so "夜景 1.htm" gives "夜景 1$H.htm".
    EXPECT_EQ(record.File("Pages/夜景 1$H.htm"), &*record.photos[1].files.slideShowPage);
    EXPECT_EQ(record.File("Thumbnails/夜景 1.jpg"), &*record.photos[1].files.thumbnail);
    // Each of these is close to a listed path: a photo without a recorded copy, one without a
    // thumbnail, "$H" put in twice, a photo's name among the pages, a page without its folder, a
    // folder that holds no photos' files, and a folder alone. None may be taken for a file of the
    // record.
    for (const std::string_view unlisted : {"Photos/Beach.jpg", "Thumbnails/\xFF.jpg", "Pages/夜景 1$H$H.htm",
                                            "Pages/夜景 1.jpg", "夜景 1.htm", "Sounds/夜景 1.jpg", "Photos"}) {
        EXPECT_EQ(record.File(unlisted), nullptr) << unlisted;
    }
}

// The record's form, which later versions must go on reading: readable, indented JSON.
TEST(AlbumRecordFileTest, TheRecordIsWrittenAsTheGoldenFileHasItAndReadFromIt)
{
#ifdef _WIN32
    GTEST_SKIP() << "the golden record holds POSIX paths";
#endif
    // These values and the golden file belong together: changing one without the other makes the
    // comparison fail. The second half of the test needs them too, as the golden file must read
    // back as this same record.
    AlbumRecord record;
    record.settings.AlbumTitle = "Summer";
    record.settings.PhotosFolder = "/photos";
    record.settings.SetAlbumPath("/albums/summer/album.htm");
    record.settings.Design.Font = "Sans-serif";
    record.settings.Design.Thumbnails = false;
    record.stampedAt = 1'700'000'000'000'000'000;
    // The leading zero of this hash must appear in the file, where a hash has 16 digits.
    record.files["album.htm"] = {{2048, 1'699'999'999'000'000'000}, 0x0123456789ABCDEF, false};
    record.files["Pages/Beach.htm"] = {{1024, 1'699'999'999'500'000'000}, std::nullopt, true};
    // The source mixes a folder with a name that is no UTF-8, so the golden file also fixes how
    // such bytes are written. The photo has a copy and both pages but no thumbnail, in line with
    // the switch above.
    record.photos.push_back({"Beach/Caf\xE9.jpg",
                             {300, 10, 11, 2049, 123456},
                             "Caf\xE9.jpg",
                             "Caf\xE9.htm",
                             "Sun & sea\r\n<3",
                             "Beach café",
                             std::nullopt,
                             {.copy = RecordedFile{{300, 10}, std::nullopt, false},
                              .photoPage = RecordedFile{{2000, 14}, 0x00000000000000AB, false},
                              .slideShowPage = RecordedFile{{2100, 15}, std::nullopt, true}}});
    record.photos.push_back({"Été.jpg", {400, 12, 13, 2049, 123457}, "Été.jpg", "Été.htm", std::nullopt, std::nullopt});
    // Set on this photo only, so the golden file has one photo with it and one without.
    record.photos.back().copyKeepsLocation = true;
    TemporaryFolder album;
    AlbumRecordFile::Write(CoreText(album.Path()), record);
    test::ExpectMatchesGolden(ReadFile(album.Path() / AlbumRecordFile::kName), "album-record.json");

    // Write has just put a record here, and without overwrite_existing copy_file would fail on it.
    // Once it is replaced, what Read sees is the golden text and not what this run wrote.
    fs::copy_file(test::GoldenPath("album-record.json"), album.Path() / AlbumRecordFile::kName,
                  fs::copy_options::overwrite_existing);
    EXPECT_EQ(AlbumRecordFile::Read(CoreText(album.Path())), record);
}

// An album made before a switch existed was made as the switch off makes it.
TEST(AlbumRecordFileTest, ASwitchMissingFromAnOlderRecordReadsAsOff)
{
    // Each switch comes as its name in the JSON and the member it is read into; all the pairs have
    // one type, which a loop over a braced list needs.
    for (const auto& [name, field] : {std::pair{"Thumbnails", &DesignSettings::Thumbnails},
                                      std::pair{"PhotoCaptions", &DesignSettings::PhotoCaptions},
                                      std::pair{"RemoveLocation", &DesignSettings::RemoveLocation},
                                      std::pair{"WebCopies", &DesignSettings::WebCopies}}) {
        SCOPED_TRACE(name);
        AlbumRecord record;
        // The current folder gives an absolute album path in the form of whichever system runs the
        // test.
        record.settings.SetAlbumPath(CoreText(fs::current_path() / "album.htm"));
        auto& design = record.settings.Design;
        // All four are on, so a switch that reads as off can only be off because its member is
        // missing.
        design.Thumbnails = design.PhotoCaptions = design.RemoveLocation = design.WebCopies = true;
        TemporaryFolder album;
        AlbumRecordFile::Write(CoreText(album.Path()), record);
        auto json = nlohmann::json::parse(ReadFile(album.Path() / AlbumRecordFile::kName));
        // erase returns how many members it removed. Anything but 1 means that the switch isn't
        // written under this name, and the rest would then test nothing.
        ASSERT_EQ(json["settings"]["Design"].erase(name), 1U);
        WriteFile(album.Path() / AlbumRecordFile::kName, json.dump(2));

        const auto read = AlbumRecordFile::Read(CoreText(album.Path()));
        ASSERT_TRUE(read);
        EXPECT_FALSE(read->settings.Design.*field);
        // The written record is brought to what is expected, so that the comparison also shows the
        // other three switches still on.
        record.settings.Design.*field = false;
        EXPECT_EQ(read->settings, record.settings);
    }
}

TEST(AlbumRecordFileTest, AnOlderRecordHasTheCopiesOfThePhotosAsTheyAre)
{
#ifdef _WIN32
    GTEST_SKIP() << "the golden record holds POSIX paths";
#endif
    TemporaryFolder album;
    fs::copy_file(test::GoldenPath("album-record.json"), album.Path() / AlbumRecordFile::kName);
    const auto record = AlbumRecordFile::Read(CoreText(album.Path()));
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->settings.Design.WebCopies);
    // This asks whether there is a size at all, not whether it is zero. The golden file's first
    // photo was recorded with a copy that has none, which stands for a copy as large as the photo.
    EXPECT_FALSE(record->photos[0].files.copy->webSize);
}

TEST(AlbumRecordFileTest, ACopySizeOutOfRangeMakesTheFileNoRecord)
{
    // One below the smallest size and one above the largest. Write puts either into the file
    // without complaint; it is Read that checks the range. FullRecord has nothing else wrong, as
    // the first test reads it back whole.
    for (const int size : {kSmallestWebSize - 1, kLargestWebSize + 1}) {
        TemporaryFolder album;
        auto record = FullRecord();
        record.settings.Design.WebSize = size;
        AlbumRecordFile::Write(CoreText(album.Path()), record);
        EXPECT_THROW(AlbumRecordFile::Read(CoreText(album.Path())), FileError) << size;
    }
}

TEST(AlbumRecordFileTest, AFolderWithoutRecordHasNone)
{
    TemporaryFolder temp;
    // Having no record is no error: both an empty folder and one that doesn't exist give an empty
    // result instead of a FileError.
    EXPECT_EQ(AlbumRecordFile::Read(CoreText(temp.Path())), std::nullopt);
    EXPECT_EQ(AlbumRecordFile::Read(temp / "no such album"), std::nullopt);
}

// The text in JSON's quotes; the tests' texts need no escape but that of "\".
std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    // ..\Beach.jpg becomes "..\\Beach.jpg" with its quotes. Both arms of the choice must be
    // strings, hence the string of one character.
    for (const char c : text) quoted += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return quoted + "\"";
}

// The settings of a valid record, its album path written the platform's way.
const std::string kSettingsText =
    R"({"AlbumTitle": "Trip", "PhotosFolder": "photos", "AlbumPath": )" +
    Quoted(test::WithSeparators("/albums/trip/album.htm")) +
    R"(, "CoverPhotoPath": "", "AudioFilePath": "", "LoopSound": true, "SoundOnCoverOnly": false,
        "Design": {"BackImage": "", "BackColour": 16777215, "TitleForeground": 0, "SectionForeground": 0,
                   "SectionBackground": 0, "LinkColour": 255, "ContentForeground": 0, "ContentBackground": 0,
                   "Font": "Serif", "Thumbnails": false}})";

// The settings of a valid record with the first of a text put in place of another.
std::string SettingsWith(std::string_view text, std::string_view replacement)
{
    // This is a copy, so kSettingsText stays as it is for the other cases.
    auto settings = kSettingsText;
    // The text must occur in the settings: find would otherwise give npos, and replace throws on
    // that. Only the first occurrence changes, so "true" stands for LoopSound, the first switch
    // that is on.
    return settings.replace(settings.find(text), text.size(), replacement);
}

// A valid record, but for what the case puts in.
struct RecordText {
    // The members only view their texts. A case may pass the result of SettingsWith or PhotoWith
    // because such a string lives to the end of the expression, in which Text() is called too. A
    // RecordText kept in a variable would be left with views of strings that are gone.
    std::string_view head = R"("format": "pictavelo-album-record", "version": 1)";
    std::string_view settings = kSettingsText;
    // One file has a hash and the other is pending; neither has both, so a record may leave out
    // either member.
    std::string_view files = R"([{"path": "album.htm", "size": 1, "modified": 2, "hash": "0123456789abcdef"},
                                 {"path": "Pages/Beach.htm", "size": 1, "modified": 2, "pending": true}])";
    std::string_view photos = R"([{"source": "Trip/Beach.jpg",
                                   "stamp": {"size": 1, "modified": 2, "changed": 3, "device": 4, "identity": 5},
                                   "name": "Beach.jpg", "page": "Beach.htm", "caption": "Sea", "title": "Beach",
                                   "files": {"copy": {"size": 1, "modified": 2}}}])";
    // This goes behind the last member and inside the closing brace, so a text put here must begin
    // with a comma.
    std::string_view tail = "";

    std::string Text() const
    {
        // The time is always written here, which is why a tail with another "stampedAt" makes a
        // record with that member twice.
        return "{" + std::string(head) + ", \"settings\": " + std::string(settings) +
               ", \"stampedAt\": 3, \"files\": " + std::string(files) + ", \"photos\": " + std::string(photos) +
               std::string(tail) + "}";
    }
};

// A photo of a valid record, with one member put in or in place of its own.
std::string PhotoWith(std::string_view member, std::string_view value)
{
    // The photo has no caption and no title of its own, so a case that gives one of them adds a
    // member, while one that gives "name" or "files" replaces what stands here.
    std::vector<std::pair<std::string_view, std::string_view>> members = {
        {"source", R"("Beach.jpg")"},
        {"stamp", R"({"size": 1, "modified": 2, "changed": 3, "device": 4, "identity": 5})"},
        {"name", R"("Beach.jpg")"},
        {"page", R"("Beach.htm")"},
        {"files",
         R"({"copy": {"size": 1, "modified": 2}, "photoPage": {"size": 3, "modified": 4, "hash": "0123456789abcdef"}})"}};
    // The search compares the first half of each pair, the member's name, and gives the end of the
    // list when there is none of that name.
    const auto own = std::ranges::find(members, member, &std::pair<std::string_view, std::string_view>::first);
    if (own != members.end()) own->second = value;
    else members.emplace_back(member, value);
    std::string photo;
    // The first member opens the list and the object, the others follow a comma. With "name" set
    // to "..", the text begins [{"source": "Beach.jpg", "stamp": and has "name": ".." in its usual
    // place.
    for (const auto& [name, text] : members)
        photo += (photo.empty() ? "[{\"" : ", \"") + std::string(name) + "\": " + std::string(text);
    return photo + "}]";
}

// A list of one file, so errors in it name files[0]. The members are put in as they are, which
// lets a case leave one out or give it a wrong value.
std::string FileWith(std::string_view members) { return "[{" + std::string(members) + "}]"; }

struct InvalidRecordCase {
    // The test's name is made from this, so two descriptions must still differ once everything but
    // letters and digits has become "_".
    std::string description;
    std::string text;
    std::string cause;  // what the error must say after the record's path
};

// GoogleTest finds this function by the type's namespace, and shows the description instead of the
// whole text of the record.
void PrintTo(const InvalidRecordCase& invalid, std::ostream* out) { *out << invalid.description; }

class InvalidRecord : public testing::TestWithParam<InvalidRecordCase> {};

// If the unvaried text were refused itself, an invalid case could fail for a reason other than the
// part it varies. This test keeps the default of RecordText a valid record.
TEST(AlbumRecordFileTest, TheTextTheInvalidCasesVaryIsValid)
{
    TemporaryFolder album;
    WriteFile(album.Path() / AlbumRecordFile::kName, RecordText{}.Text());
    const auto record = AlbumRecordFile::Read(CoreText(album.Path()));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->files.size(), 2u);
    EXPECT_EQ(record->photos.at(0).caption, "Sea");
    // The album path in the settings has the platform's separators, and its last part must still
    // come out as the home page, since the list of files names it.
    EXPECT_EQ(record->settings.AlbumFileName(), "album.htm");
}

TEST_P(InvalidRecord, IsRefusedNamingTheRecordAndTheCause)
{
    TemporaryFolder album;
    const auto recordPath = CoreText(album.Path() / AlbumRecordFile::kName);
    WriteFile(recordPath, GetParam().text);
    try {
        AlbumRecordFile::Read(CoreText(album.Path()));
        // Reached only if Read returned. An exception of another type passes the catch below and
        // fails the test as well.
        ADD_FAILURE() << "read as a record: " << GetParam().text;
    } catch (const FileError& error) {
        EXPECT_EQ(error.Path(), recordPath);
        const std::string start = "Cannot read \"" + recordPath + "\": ";
        // Only the beginning of the message is compared, up to the length of the expected text. A
        // case can thus stop at "parse error" and leave out the position and wording that the JSON
        // library adds. A message that is too short differs and fails.
        EXPECT_EQ(std::string(error.what()).substr(0, start.size() + GetParam().cause.size()),
                  start + GetParam().cause);
    }
}

// Starts the cause of every case except that of a later version, which is a record, only one that
// can't be read.
const std::string kNot = "not an album record: ";

// Most cases change one part of a valid record, and the cause names the place, as in
// files[0].size. Some numbers lie one beyond a limit: 4294967296 is 2^32, and 9223372036854775808
// is 2^63, one more than a signed time can hold. A text that is no UTF-8 is written as {"bytes":
// ...} with pairs of lower-case digits, so "414", with half a byte left over, is refused, and so
// is "4A". In the last case only the name is shared; the sources and pages differ, and that is
// enough.
INSTANTIATE_TEST_SUITE_P(
    Records, InvalidRecord,
    testing::Values(
        InvalidRecordCase{"empty", "", kNot + "not JSON: parse error at line 1, column 1"},
        InvalidRecordCase{"cut short", RecordText{}.Text().substr(0, 100), kNot + "not JSON: parse error"},
        InvalidRecordCase{"trailing text", RecordText{}.Text() + " {}", kNot + "not JSON: parse error"},
        InvalidRecordCase{"comment", "// a record\n" + RecordText{}.Text(), kNot + "not JSON: parse error"},
        InvalidRecordCase{"not an object", "[]", kNot + "the record is not an object"},
        InvalidRecordCase{"no format", RecordText{.head = R"("version": 1)"}.Text(),
                          kNot + "the record has no member \"format\""},
        InvalidRecordCase{"another format", RecordText{.head = R"("format": "other", "version": 1)"}.Text(),
                          kNot + "format is not \"pictavelo-album-record\""},
        InvalidRecordCase{"format not a text", RecordText{.head = R"("format": 1, "version": 1)"}.Text(),
                          kNot + "format is not \"pictavelo-album-record\""},
        InvalidRecordCase{"a later version",
                          RecordText{.head = R"("format": "pictavelo-album-record", "version": 2)"}.Text(),
                          "an album record of version 2, which this version of Pictavelo cannot read"},
        InvalidRecordCase{"version as text",
                          RecordText{.head = R"("format": "pictavelo-album-record", "version": "1")"}.Text(),
                          kNot + "version is not a whole number"},
        InvalidRecordCase{"a member no record has", RecordText{.tail = R"(, "comment": "mine")"}.Text(),
                          kNot + "the record has a member \"comment\" that no album record has"},
        InvalidRecordCase{"a member twice", RecordText{.tail = R"(, "stampedAt": 4)"}.Text(),
                          kNot + "an object has two members \"stampedAt\""},
        InvalidRecordCase{"settings missing a design member",
                          RecordText{.settings = SettingsWith(R"("LinkColour": 255, )", "")}.Text(),
                          kNot + "settings.Design has no member \"LinkColour\""},
        InvalidRecordCase{"a colour beyond 32 bits",
                          RecordText{.settings = SettingsWith("16777215", "4294967296")}.Text(),
                          kNot + "settings.Design.BackColour is not a whole number from 0 to 4294967295"},
        InvalidRecordCase{"a switch as a number", RecordText{.settings = SettingsWith("true", "1")}.Text(),
                          kNot + "settings.LoopSound is neither true nor false"},
        InvalidRecordCase{"a title as a number", RecordText{.settings = SettingsWith(R"("Trip")", "5")}.Text(),
                          kNot + "settings.AlbumTitle is neither a text nor"},
        InvalidRecordCase{"bytes not hexadecimal",
                          RecordText{.settings = SettingsWith(R"("Trip")", R"({"bytes": "4g"})")}.Text(),
                          kNot + "settings.AlbumTitle is neither a text nor"},
        InvalidRecordCase{"bytes in upper case",
                          RecordText{.settings = SettingsWith(R"("Trip")", R"({"bytes": "4A"})")}.Text(),
                          kNot + "settings.AlbumTitle is neither a text nor"},
        InvalidRecordCase{"bytes cut short",
                          RecordText{.settings = SettingsWith(R"("Trip")", R"({"bytes": "414"})")}.Text(),
                          kNot + "settings.AlbumTitle is neither a text nor"},
        InvalidRecordCase{"bytes with more",
                          RecordText{.settings = SettingsWith(R"("Trip")", R"({"bytes": "41", "x": 1})")}.Text(),
                          kNot + "settings.AlbumTitle is neither a text nor"},
        InvalidRecordCase{"files not a list", RecordText{.files = "{}"}.Text(), kNot + "files is not a list"},
        InvalidRecordCase{
            "a file outside the album",
            RecordText{.files = FileWith(R"("path": "../elsewhere.htm", "size": 1, "modified": 2)")}.Text(),
            kNot + "files[0].path is not a file of the album's own"},
        InvalidRecordCase{"a file at an absolute path",
                          RecordText{.files = FileWith(R"("path": "/etc/passwd", "size": 1, "modified": 2)")}.Text(),
                          kNot + "files[0].path is not a file of the album's own"},
        InvalidRecordCase{"a page not the record's home page",
                          RecordText{.files = FileWith(R"("path": "index.htm", "size": 1, "modified": 2)")}.Text(),
                          kNot + "files[0].path is not a file of the album's own"},
        InvalidRecordCase{"a file recorded twice",
                          RecordText{.files = R"([{"path": "album.htm", "size": 1, "modified": 2},
                                                  {"path": "album.htm", "size": 3, "modified": 4}])"}
                              .Text(),
                          kNot + "files[1].path is recorded twice"},
        InvalidRecordCase{"a negative size",
                          RecordText{.files = FileWith(R"("path": "album.htm", "size": -1, "modified": 2)")}.Text(),
                          kNot + "files[0].size is not a whole number from 0 to 18446744073709551615"},
        InvalidRecordCase{"a time with a fraction",
                          RecordText{.files = FileWith(R"("path": "album.htm", "size": 1, "modified": 2.5)")}.Text(),
                          kNot + "files[0].modified is not a whole number"},
        InvalidRecordCase{"a time beyond 64 bits",
                          RecordText{.files = FileWith(R"("path": "album.htm", "size": 1,
                                                          "modified": 9223372036854775808)")}
                              .Text(),
                          kNot + "files[0].modified is not a whole number from -9223372036854775808"},
        InvalidRecordCase{"a file without its time",
                          RecordText{.files = FileWith(R"("path": "album.htm", "size": 1)")}.Text(),
                          kNot + "files[0] has no member \"modified\""},
        InvalidRecordCase{"a short hash",
                          RecordText{.files = FileWith(R"("path": "album.htm", "size": 1, "modified": 2,
                                                          "hash": "0123")")}
                              .Text(),
                          kNot + "files[0].hash is not 16 lower-case hexadecimal digits"},
        InvalidRecordCase{"an upper-case hash",
                          RecordText{.files = FileWith(R"("path": "album.htm", "size": 1, "modified": 2,
                                                          "hash": "0123456789ABCDEF")")}
                              .Text(),
                          kNot + "files[0].hash is not 16 lower-case hexadecimal digits"},
        InvalidRecordCase{"a hash as a number",
                          RecordText{.files = FileWith(R"("path": "album.htm", "size": 1, "modified": 2,
                                                          "hash": 81985529216486895)")}
                              .Text(),
                          kNot + "files[0].hash is neither a text nor"},
        InvalidRecordCase{"pending as text",
                          RecordText{.files = FileWith(R"("path": "album.htm", "size": 1, "modified": 2,
                                                          "pending": "yes")")}
                              .Text(),
                          kNot + "files[0].pending is neither true nor false"},
        InvalidRecordCase{"photos not a list", RecordText{.photos = R"({"Beach.jpg": {}})"}.Text(),
                          kNot + "photos is not a list"},
        InvalidRecordCase{"a photo's source absolute",
                          RecordText{.photos = PhotoWith("source", R"("/Beach.jpg")")}.Text(),
                          kNot + "photos[0].source is not a path inside the photos folder"},
        InvalidRecordCase{"a photo's source climbing out",
                          RecordText{.photos = PhotoWith("source", R"("Trip/../../Beach.jpg")")}.Text(),
                          kNot + "photos[0].source is not a path inside the photos folder"},
        InvalidRecordCase{"a photo's source with an empty name",
                          RecordText{.photos = PhotoWith("source", R"("Trip//Beach.jpg")")}.Text(),
                          kNot + "photos[0].source is not a path inside the photos folder"},
        InvalidRecordCase{"a photo's source empty", RecordText{.photos = PhotoWith("source", R"("")")}.Text(),
                          kNot + "photos[0].source is not a path inside the photos folder"},
        InvalidRecordCase{"a photo's name with a folder",
                          RecordText{.photos = PhotoWith("name", R"("Trip/Beach.jpg")")}.Text(),
                          kNot + "photos[0].name is not a plain file name"},
        InvalidRecordCase{"a photo's name climbing out", RecordText{.photos = PhotoWith("name", R"("..")")}.Text(),
                          kNot + "photos[0].name is not a plain file name"},
        InvalidRecordCase{"a photo's page in a folder",
                          RecordText{.photos = PhotoWith("page", R"("../Beach.htm")")}.Text(),
                          kNot + "photos[0].page is not a plain file name"},
        InvalidRecordCase{"a photo's page with NUL",
                          RecordText{.photos = PhotoWith("page", R"("Beach.htm\u0000.jpg")")}.Text(),
                          kNot + "photos[0].page is not a plain file name"},
        InvalidRecordCase{"a photo without its page",
                          RecordText{.photos = R"([{"source": "Beach.jpg", "stamp": {"size": 1, "modified": 2,
                                                    "changed": 3, "device": 4, "identity": 5}, "name": "Beach.jpg"}])"}
                              .Text(),
                          kNot + "photos[0] has no member \"page\""},
        InvalidRecordCase{"a photo's stamp without identity",
                          RecordText{.photos = PhotoWith("stamp", R"({"size": 1, "modified": 2, "changed": 3,
                                                                      "device": 4})")}
                              .Text(),
                          kNot + "photos[0].stamp has no member \"identity\""},
        InvalidRecordCase{"a photo's device negative",
                          RecordText{.photos = PhotoWith("stamp", R"({"size": 1, "modified": 2, "changed": 3,
                                                                      "device": -4, "identity": 5})")}
                              .Text(),
                          kNot + "photos[0].stamp.device is not a whole number from 0"},
        InvalidRecordCase{"a caption as a number", RecordText{.photos = PhotoWith("caption", "3")}.Text(),
                          kNot + "photos[0].caption is neither a text nor"},
        InvalidRecordCase{"a title as null", RecordText{.photos = PhotoWith("title", "null")}.Text(),
                          kNot + "photos[0].title is neither a text nor"},
        InvalidRecordCase{"a photo member no record has", RecordText{.photos = PhotoWith("rating", "5")}.Text(),
                          kNot + "photos[0] has a member \"rating\" that no album record has"},
        InvalidRecordCase{"a photo without its files",
                          RecordText{.photos = R"([{"source": "Beach.jpg", "stamp": {"size": 1, "modified": 2,
                                                    "changed": 3, "device": 4, "identity": 5}, "name": "Beach.jpg",
                                                    "page": "Beach.htm"}])"}
                              .Text(),
                          kNot + "photos[0] has no member \"files\""},
        InvalidRecordCase{"a photo's file of a kind no record has",
                          RecordText{.photos = PhotoWith("files", R"({"poster": {"size": 1, "modified": 2}})")}.Text(),
                          kNot + "photos[0].files has a member \"poster\" that no album record has"},
        InvalidRecordCase{"a photo's copy without its time",
                          RecordText{.photos = PhotoWith("files", R"({"copy": {"size": 1}})")}.Text(),
                          kNot + "photos[0].files.copy has no member \"modified\""},
        InvalidRecordCase{"a photo's page with a short hash",
                          RecordText{.photos = PhotoWith("files", R"({"photoPage": {"size": 1, "modified": 2,
                                                                                    "hash": "12"}})")}
                              .Text(),
                          kNot + "photos[0].files.photoPage.hash is not 16 lower-case hexadecimal digits"},
        InvalidRecordCase{"two photos of one name",
                          RecordText{.photos = R"([{"source": "A/Beach.jpg", "stamp": {"size": 1, "modified": 2,
                                                    "changed": 3, "device": 4, "identity": 5}, "name": "Beach.jpg",
                                                    "page": "Beach.htm", "files": {}},
                                                   {"source": "B/Beach.jpg", "stamp": {"size": 1, "modified": 2,
                                                    "changed": 3, "device": 4, "identity": 5}, "name": "Beach.jpg",
                                                    "page": "Beach_1.htm", "files": {}}])"}
                              .Text(),
                          kNot + "photos[1] has the source, the name or the page of another photo"}),
    [](const testing::TestParamInfo<InvalidRecordCase>& info) {
        std::string name;
        // GoogleTest takes only letters, digits and "_" in these names: "a photo's page with NUL"
        // becomes a_photo_s_page_with_NUL. isalnum is undefined for negative values other than
        // EOF, hence the cast from char.
        for (const char c : info.param.description) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// "\" is a name's character on POSIX and a separator on Windows, "C:" a name and a drive: on Windows
// either leads out of the photos folder.
TEST(AlbumRecordFileTest, APhotoSourceLeavesThePhotosFolderByWindowsSeparatorsOnWindowsOnly)
{
    TemporaryFolder album;
    // The sources are written as JSON has them, quotes included: the two backslashes in the first
    // stand for a single one in the photo's path.
    for (const std::string_view source : {R"("..\\Beach.jpg")", R"("C:Beach.jpg")"}) {
        SCOPED_TRACE(source);
        WriteFile(album.Path() / AlbumRecordFile::kName, RecordText{.photos = PhotoWith("source", source)}.Text());
        // An ordinary condition instead of #ifdef, so both branches are compiled on every system.
        if (PathText::kStyle == PathText::Style::Windows) {
            EXPECT_THROW(AlbumRecordFile::Read(CoreText(album.Path())), FileError);
        } else {
            const auto record = AlbumRecordFile::Read(CoreText(album.Path()));
            ASSERT_TRUE(record.has_value());
            // Quoted turns the source that was read back into its JSON form, so the comparison
            // shows that the backslash was kept as a character of the name and not turned into a
            // separator.
            EXPECT_EQ(Quoted(record->photos.at(0).source), source);
        }
    }
}

// What is in the record's place can't be read: the error names the record with the system's cause.
TEST(AlbumRecordFileTest, AFolderInTheRecordsPlaceIsReportedAsUnreadable)
{
    TemporaryFolder album;
    const auto recordPath = CoreText(album.Path() / AlbumRecordFile::kName);
    // Something is there under the record's name, so this must not pass for an album without a
    // record, for which Read returns an empty result.
    fs::create_directory(album.Path() / AlbumRecordFile::kName);
    try {
        AlbumRecordFile::Read(CoreText(album.Path()));
        ADD_FAILURE() << "a folder read as a record";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Path(), recordPath);
        // rfind from position 0 looks at the beginning only. The rest is the system's own wording,
        // which differs from one system to another.
        EXPECT_EQ(std::string(error.what()).rfind("Cannot read \"" + recordPath + "\": ", 0), 0u) << error.what();
    }
}

// Another file linked into the record's place is left as it was: the record replaces the link.
TEST(AlbumRecordFileTest, WritingReplacesALinkInTheRecordsPlaceInsteadOfWritingThroughIt)
{
    TemporaryFolder temp;
    const auto album = temp.Path() / "album";
    fs::create_directories(album);
    const auto theirs = temp.Path() / "theirs.json";
    const auto recordFile = album / AlbumRecordFile::kName;
    const auto record = FullRecord();
    // The hard link comes first, as it is tested on every system. Each round makes both files
    // anew, so the second doesn't depend on what the first left.
    for (const bool symbolic : {false, true}) {
#ifdef _WIN32
        if (symbolic) continue;  // making symbolic links takes a privilege on Windows
#endif
        SCOPED_TRACE(symbolic ? "symbolic link" : "hard link");
        // This removes the link or record itself and never what a link points to. In the first
        // round there is nothing to remove, which is no error.
        fs::remove(recordFile);
        WriteFile(theirs, "their own file");
        if (symbolic) fs::create_symlink(theirs, recordFile);
        else fs::create_hard_link(theirs, recordFile);

        AlbumRecordFile::Write(CoreText(album), record);

        EXPECT_EQ(ReadFile(theirs), "their own file");
        // is_symlink looks at the entry itself, without following it.
        EXPECT_FALSE(fs::is_symlink(recordFile));
        // A count of 1 shows that the record is a file of its own. Had the hard link been written
        // through, both names would still share one file and the count would be 2.
        EXPECT_EQ(fs::hard_link_count(recordFile), 1u);
        EXPECT_EQ(AlbumRecordFile::Read(CoreText(album)), record);
        // "theirs.json" lies outside the album folder and isn't counted, so the record must be the
        // only thing in it.
        EXPECT_EQ(test::TreeContents(album).size(), 1u) << "no file left beside the record";
    }
}

struct AlbumPathCase {
    // A view with its own length, unlike a plain C string, can hold a path with a NUL in the
    // middle.
    std::string_view path;
    std::string_view homePageName;
    bool isAlbumPath;
};

// The texts are printed as strings, which puts them in quotes and escapes what can't be shown, so
// an empty path or one with a NUL can be told apart in a failure.
void PrintTo(const AlbumPathCase& albumPath, std::ostream* out)
{
    *out << testing::PrintToString(std::string(albumPath.path)) << " with home page "
         << testing::PrintToString(std::string(albumPath.homePageName));
}

class AlbumPath : public testing::TestWithParam<AlbumPathCase> {};

#ifdef _WIN32
// The expected answer for a name with a backslash in it, which is a plain file name on POSIX but a
// path on Windows.
constexpr bool kOnPosix = false;
#else
constexpr bool kOnPosix = true;
#endif

// The path is compared as text, without a look at the disk: either one of the known folders, a "/"
// and one plain name, or without a folder exactly the home page's name or "autorun.inf".
TEST_P(AlbumPath, IsOneFileOfTheAlbumsOwnFoldersOrItsHomePageOrAutorun)
{
    EXPECT_EQ(AlbumRecordFile::IsAlbumPath(GetParam().path, GetParam().homePageName), GetParam().isAlbumPath);
}

using namespace std::string_view_literals;

// Case counts on every system, so "PHOTOS/Beach.jpg" and "Album.htm" are refused even where the
// disk would find the same file. "", "." and ".." are refused although the home page's name is the
// same text, so a match with that name alone isn't enough. One folder is the limit:
// "Pages/Trip/Beach.htm" is refused, as is "Pages//Beach.htm" with its empty part. The cases with
// a NUL need the sv suffix, since a view made from a plain literal would end at the NUL and leave
// an acceptable path.
INSTANTIATE_TEST_SUITE_P(
    Paths, AlbumPath,
    testing::Values(
        AlbumPathCase{"Bitmaps/next.gif", "album.htm", true}, AlbumPathCase{"Photos/Caf\xE9.jpg", "album.htm", true},
        AlbumPathCase{"Pages/Beach$H.htm", "album.htm", true},
        AlbumPathCase{"Sections/SummerTN.htm", "album.htm", true}, AlbumPathCase{"Sounds/song.mp3", "album.htm", true},
        AlbumPathCase{"Styles/styles.css", "album.htm", true}, AlbumPathCase{"Thumbnails/東京.jpg", "album.htm", true},
        AlbumPathCase{"Pages/.hidden.htm", "album.htm", true}, AlbumPathCase{"album.htm", "album.htm", true},
        AlbumPathCase{"Mon album.HTM", "Mon album.HTM", true}, AlbumPathCase{"autorun.inf", "album.htm", true},
        AlbumPathCase{"index.htm", "album.htm", false}, AlbumPathCase{"Album.htm", "album.htm", false},
        AlbumPathCase{"AUTORUN.INF", "album.htm", false}, AlbumPathCase{"styles.css", "album.htm", false},
        AlbumPathCase{"", "", false}, AlbumPathCase{".", ".", false}, AlbumPathCase{"..", "..", false},
        // A backslash separates folders on Windows only.
        AlbumPathCase{"a\\b.htm", "a\\b.htm", kOnPosix}, AlbumPathCase{"album.htm\0x"sv, "album.htm\0x"sv, false},
        AlbumPathCase{"pictavelo-album.json", "album.htm", false}, AlbumPathCase{"Pages", "album.htm", false},
        AlbumPathCase{"Pages/", "album.htm", false}, AlbumPathCase{"Pages/.", "album.htm", false},
        AlbumPathCase{"Pages/..", "album.htm", false}, AlbumPathCase{"Pages/../album.htm", "album.htm", false},
        AlbumPathCase{"Pages/Trip/Beach.htm", "album.htm", false},
        AlbumPathCase{"Pages//Beach.htm", "album.htm", false},
        AlbumPathCase{"Pages/..\\album.htm", "album.htm", kOnPosix},
        AlbumPathCase{"Pages\\Beach.htm", "album.htm", false},
        AlbumPathCase{"Pages/Beach.htm\0.jpg"sv, "album.htm", false},
        AlbumPathCase{"pages/Beach.htm", "album.htm", false}, AlbumPathCase{"PHOTOS/Beach.jpg", "album.htm", false},
        AlbumPathCase{"Other/Beach.htm", "album.htm", false}, AlbumPathCase{"/Pages/Beach.htm", "album.htm", false},
        AlbumPathCase{"./album.htm", "album.htm", false}, AlbumPathCase{"/album.htm", "album.htm", false},
        AlbumPathCase{"C:/album.htm", "album.htm", false}));

// The page writers compare these hashes with those of earlier runs, on either system: they
// must be XXH64 with seed 0, whatever the library's build.
TEST(ContentHashTest, IsXxh64WithSeedZero)
{
    // The empty text has a hash of its own, which isn't zero. Records keep these values, so
    // another function or seed would make the hashes of earlier runs match nothing.
    EXPECT_EQ(ContentHash(""), 0xEF46DB3751D8E999u);
    EXPECT_EQ(ContentHash("abc"), 0x44BC2CF5AD770999u);
    EXPECT_NE(ContentHash("abc"), ContentHash("abd"));
}

}  // namespace
}  // namespace pictavelo
