#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>

#include "AlbumTestSupport.h"

namespace pictavelo::test {
namespace {

// The repository keeps ASCII file names only, whatever bytes the album's names hold:
// golden copies and the listing name a byte above 127 as %XX.
std::string GoldenName(const std::string& relative)
{
    std::string name;
    for (const char c : relative) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            name += c;
            continue;
        }
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
        name += escaped;
    }
    return name;
}

// Compares every page, style sheet and autorun file of the album with its golden copy in
// golden/<fixture>/, and the names of all the album's files with golden/<fixture>/files.txt.
void ExpectAlbumMatchesGolden(const fs::path& albumFolder, const std::string& fixture)
{
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(albumFolder)) {
        if (!entry.is_regular_file()) continue;
        const auto relative = GoldenName(WithSlashes(CoreText(entry.path().lexically_relative(albumFolder))));
        files.insert(relative);
        const auto extension = entry.path().extension();
        if (extension == ".htm" || extension == ".css" || extension == ".inf")
            ExpectMatchesGolden(ReadFile(entry.path()), fixture + "/" + relative);
    }
    std::string listing;
    for (const auto& file : files) listing += file + "\n";
    ExpectMatchesGolden(listing, fixture + "/files.txt");
}

struct AlbumCase {
    const char* fixture;
    std::vector<std::string> photos;  // below the photos folder "Holiday"
    std::function<void(AlbumSettings&, const fs::path& temp)> choose;
};

class GoldenAlbumTest : public AlbumFixture, public testing::WithParamInterface<AlbumCase> {};

TEST_P(GoldenAlbumTest, WritesTheExpectedFiles)
{
#ifdef _WIN32
    const std::string fixture = GetParam().fixture;
    if (fixture == "awkward-names") GTEST_SKIP() << "names with ?, <, > or \" can't be made on Windows";
    if (fixture == "non-ascii-names") GTEST_SKIP() << "Windows names are UTF-16: a Latin-1 name can't be made there";
#endif
    const auto photos = temp.Path() / "Holiday";
    fs::create_directories(photos);
    MakePhotos(photos, GetParam().photos);
    auto settings = SettingsFor(photos);
    GetParam().choose(settings, temp.Path());

    ASSERT_EQ(Create(settings).outcome, CreateAlbumResult::Outcome::Created) << messages.shown.back().text;
    ExpectAlbumMatchesGolden(temp.Path() / "album", GetParam().fixture);
}

std::vector<std::string> Numbered(const std::string& folder, const std::string& stem, int count)
{
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back(folder + "/" + std::to_string(i) + " " + stem + std::to_string(i) + ".jpg");
    return names;
}

std::vector<std::string> Join(std::vector<std::vector<std::string>> groups)
{
    std::vector<std::string> all;
    for (auto& group : groups) all.insert(all.end(), group.begin(), group.end());
    return all;
}

const AlbumCase kAlbums[] = {
    // One photo: no neighbours, and its slide show goes straight home. Plain design, no extras.
    {"single-photo", {"0001.jpg"}, [](AlbumSettings&, const fs::path&) {}},
    // Sections of 3, 7 and 5 photos, a cover photo from inside the tree, looping sound, a
    // background image and the serif design.
    {"full-design",
     Join({{"01 Arrival.jpg", "02 Beach.jpg", "03 Sunset.jpg"},
           Numbered("Summer", "Swim ", 7),
           Numbered("Winter", "Ski ", 5)}),
     [](AlbumSettings& settings, const fs::path& temp) {
         WriteFile(Below(temp, "themes/paper.gif"), "GIF89a paper");
         WriteFile(Below(temp, "sound/theme.mp3"), "ID3");
         settings.SetCoverPhoto(CoreText(Below(temp, "Holiday/02 Beach.jpg")));
         settings.Design.BackImage = CoreText(Below(temp, "themes/paper.gif"));
         settings.SetAudioFile(CoreText(Below(temp, "sound/theme.mp3")));
         settings.Design.Font = "Serif";
         settings.Design.BackColour = MakeColourNumber(250, 240, 230);
         settings.Design.LinkColour = MakeColourNumber(0, 160, 0);
     }},
    // Two folders named Summer form one section; the sound plays once, on the home page only;
    // the same photo name in both folders gets a second name.
    {"same-name-folders",
     {"2003/Summer/1 Beach.jpg", "2003/Summer/2 Pier.jpg", "2004/Summer/1 Beach.jpg", "2004/Summer/3 Dunes.jpg"},
     [](AlbumSettings& settings, const fs::path& temp) {
         WriteFile(Below(temp, "sound/waves.wav"), "RIFF");
         settings.SetAudioFile(CoreText(Below(temp, "sound/waves.wav")));
         settings.LoopSound = false;
         settings.SoundOnCoverOnly = true;
     }},
    // Names that would break the markup or cut links short, and section names whose pages
    // would share a file.
    {"awkward-names",
     {"Rock & Roll/50% #1?.jpg", "Rock & Roll/a<b> \"c\".jpg", "Art/x.jpg", "ArtTN/y.jpg", "art/z.jpg"},
     [](AlbumSettings& settings, const fs::path& temp) {
         WriteFile(Below(temp, "themes/my paper (1).gif"), "GIF89a");
         settings.Design.BackImage = CoreText(Below(temp, "themes/my paper (1).gif"));
         settings.AlbumTitle = "Tom & Jerry's <Best>";
     }},
    // Accented, Japanese and Latin-1 (not UTF-8) names of folders, photos, title, sound and
    // background: every page stays ASCII, with the invalid bytes linked as they are.
    {"non-ascii-names",
     {"\xc3\x89t\xc3\xa9 \xc3\xa0 la plage/01 Ch\xc3\xa2teau.jpg",
      "\xc3\x89t\xc3\xa9 \xc3\xa0 la plage/02 Mou\xc3\xabtte.jpg",
      "\xe6\x9d\xb1\xe4\xba\xac\xe3\x82\xbf\xe3\x83\xaf\xe3\x83\xbc/\xe5\xa4\x9c\xe6\x99\xaf.jpg",
      "Caf\xe9/cr\xe8me br\xfbl\xe9"
      "e.jpg"},
     [](AlbumSettings& settings, const fs::path& temp) {
         WriteFile(Below(temp, "themes/Fond \xc3\xa9t\xc3\xa9.gif"), "GIF89a");
         WriteFile(Below(temp, "sound/Chanson d'\xc3\xa9t\xc3\xa9.mp3"), "ID3");
         settings.Design.BackImage = CoreText(Below(temp, "themes/Fond \xc3\xa9t\xc3\xa9.gif"));
         settings.SetAudioFile(CoreText(Below(temp, "sound/Chanson d'\xc3\xa9t\xc3\xa9.mp3")));
         settings.AlbumTitle = "Vacances d'\xc3\xa9t\xc3\xa9 \xe2\x80\x93 \xe6\x9d\xb1\xe4\xba\xac";
     }},
    // Small thumbnails: the cells of real photos show their thumbnails, a file that only has a
    // photo's name shows itself, and a name that needs escaping is escaped in both links.
    {"thumbnails", Numbered("Rock & Roll", "Song #", 6),
     [](AlbumSettings& settings, const fs::path& temp) {
         const auto jpeg = ReadFile(fs::path(PICTAVELO_TEST_DATA) / "photos" / "gradient.jpg");
         for (const auto& photo : Numbered("Holiday/Rock & Roll", "Song #", 6))
             if (!photo.ends_with("#4.jpg")) WriteFile(Below(temp, photo), jpeg);
         settings.Design.Thumbnails = true;
     }},
    // No photos at all, a cover photo from elsewhere: the home page still has its heading.
    {"no-photos",
     {},
     [](AlbumSettings& settings, const fs::path& temp) {
         WriteFile(Below(temp, "elsewhere/Cover.JPG"), "JPEG");
         settings.SetCoverPhoto(CoreText(Below(temp, "elsewhere/Cover.JPG")));
     }},
};

INSTANTIATE_TEST_SUITE_P(Albums, GoldenAlbumTest, testing::ValuesIn(kAlbums), [](const auto& info) {
    std::string name = info.param.fixture;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

}  // namespace
}  // namespace pictavelo::test
