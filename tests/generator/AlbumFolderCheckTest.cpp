/*
 * Checks that creating an album is refused, and the folder tree left unchanged, when its place
 * would endanger the user's files or can't be made or read. Each PlaceCase arranges a small world
 * below a temporary root; the one test body adds a photo and a cover, takes a snapshot, runs
 * Create and compares both the result and the tree. The order of arranging, snapshot and Create
 * must stay, or the arranged files would count as written by the run.
 */
#include <gtest/gtest.h>

#include "AlbumTestSupport.h"

namespace pictavelo::test {
namespace {

using Outcome = CreateAlbumResult::Outcome;

// A place for the album where writing it would harm the user's files or stop half-way.
struct PlaceCase {
    // Becomes the test's name through the lambda that ends each suite, so it must be unique within
    // the suite and hold only letters, digits and underscores.
    const char* what;
    // A plain function pointer: the lambdas in the tables convert to it only as long as they
    // capture nothing.
    void (*arrange)(const fs::path& root);  // the world below root besides photos/a.jpg
    const char* photos;                     // below root
    const char* album;                      // below root
    const char* message;                    // "{}" stands for root
    const char* path;                       // the one the refusal is about; "{}" stands for root
    // Set by the cases about a Thumbnails folder; it stands last so that the others can leave it
    // out.
    bool thumbnails = false;                // the album has small thumbnails
};

// The text with every "{}" replaced by root, and the separators of the system.
std::string BelowRoot(const char* text, const fs::path& root)
{
    // Separators are converted before root goes in, so this step doesn't touch root's own text.
    std::string expanded = WithSeparators(text);
    // Each search starts again at the front, so root must not contain "{}" itself, or the loop
    // would not end. With root /tmp/x, "{}/P/Photos" gives "/tmp/x/P/Photos" on POSIX.
    for (auto at = expanded.find("{}"); at != std::string::npos; at = expanded.find("{}"))
        expanded.replace(at, 2, CoreText(root));
    return expanded;
}

// AlbumFixture already brings in testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class RefusedPlaceTest : public AlbumFixture, public testing::WithParamInterface<PlaceCase> {};

TEST_P(RefusedPlaceTest, RefusesBeforeWritingAnything)
{
    const auto& place = GetParam();
    // Made before arrange, which may add to this folder or link to it.
    MakePhotos(Photos(), {"a.jpg"});
#ifdef _WIN32
    // A missing privilege for links skips the case here; on other systems an exception from
    // arrange fails it.
    try {
        place.arrange(temp.Path());
    } catch (const fs::filesystem_error& error) {
        GTEST_SKIP() << "making symbolic links takes a privilege on Windows: " << error.what();
    }
#else
    place.arrange(temp.Path());
#endif
    // Kept outside the photos and the album, so that the cover is no part of the conflict. Its
    // bytes differ from the "JPEG mine" of a user's cover.jpg, so the two can be told apart.
    WriteFile(temp.Path() / "elsewhere/cover.jpg", "JPEG cover");
    auto settings = SettingsFor(Below(temp.Path(), place.photos));
    settings.SetAlbumPath(temp / place.album);
    settings.SetCoverPhoto(temp / "elsewhere/cover.jpg");
    settings.Design.Thumbnails = place.thumbnails;
    // Taken once the whole world stands, the cover included.
    const auto before = TreeContents(temp.Path());

    const auto result = Create(settings);

    EXPECT_EQ(result.outcome, Outcome::Refused);
    // Even where the clash is with the Photos Folder, the user is sent to the album's field.
    EXPECT_EQ(result.focus, InputField::AlbumPath);
    // The whole text counts, the system's reason included. Only the link loop's message ends
    // without asking the user to select something.
    EXPECT_EQ(result.message, BelowRoot(place.message, temp.Path()));
    // Names the obstacle, not the folder wanted: for file/album/album.htm it is the existing
    // {}/file, not {}/file/album. For a linked Photos folder it is the link's path, not its
    // target.
    EXPECT_EQ(result.problemPath, BelowRoot(place.path, temp.Path()));
    // Exactly one entry: a second message, or any other step that gets logged, fails the case.
    EXPECT_EQ(log, std::vector<std::string>{"message"});
    // Also catches work left half done: with a file in the place of Pages, a Styles or Photos
    // folder made before the refusal would show up as a new entry.
    EXPECT_EQ(TreeContents(temp.Path()), before);
}

// For cases where the album's file name alone is the reason to refuse.
void Nothing(const fs::path&) {}

// The album's own subfolder may be the Photos Folder or lie above it: with photos in
// album/Photos/2003 and the album at album/album.htm, album/Photos is a parent, so comparing for
// equal paths isn't enough. A folder in the photo tree may carry a name the album uses but hold
// the user's files. Last come unfit file names, where a bare extension is recognized in either
// case: ".HTML" gets the same kind of message as ".htm".
INSTANTIATE_TEST_SUITE_P(
    TheUsersFiles, RefusedPlaceTest,
    testing::Values(
        PlaceCase{"album_Photos_is_the_photos_folder",
                  [](const fs::path& root) { WriteFile(root / "P/Photos/cover.jpg", "JPEG mine"); }, "P/Photos",
                  "P/album.htm",
                  "The album's folder \"{}/P/Photos\" would hold the Photos Folder \"{}/P/Photos\", and the album "
                  "writes into it.\r\nPlease select another Album Folder.",
                  "{}/P/Photos"},
        PlaceCase{"photos_folder_inside_an_album_folder",
                  [](const fs::path& root) { WriteFile(root / "album/Photos/2003/x.jpg", "JPEG mine"); },
                  "album/Photos/2003", "album/album.htm",
                  "The album's folder \"{}/album/Photos\" would hold the Photos Folder \"{}/album/Photos/2003\", "
                  "and the album "
                  "writes into it.\r\nPlease select another Album Folder.",
                  "{}/album/Photos"},
        PlaceCase{"album_Photos_links_to_the_photos_folder",
                  [](const fs::path& root) {
                      fs::create_directories(root / "album");
                      // The target comes first, the link second. By name album/Photos and photos
                      // have nothing in common; only following the link shows that they are one
                      // folder.
                      fs::create_directory_symlink(root / "photos", root / "album/Photos");
                  },
                  "photos", "album/album.htm",
                  "The album's folder \"{}/album/Photos\" would hold the Photos Folder \"{}/photos\", and the "
                  "album writes into it.\r\nPlease select another Album Folder.",
                  "{}/album/Photos"},
        PlaceCase{"users_Photos_folder_in_the_tree",
                  [](const fs::path& root) {
                      // No album has been made in Trip, so its Photos folder can't be a leftover
                      // that may be written over.
                      WriteFile(root / "photos/Trip/Photos/y.jpg", "JPEG mine");
                      WriteFile(root / "photos/Other/y.jpg", "JPEG other");
                      ;
                  },
                  "photos", "photos/Trip/album.htm",
                  "The folder \"{}/photos/Trip/Photos\" belongs to the photos, not to an earlier album, and the "
                  "album writes into it.\r\nPlease select another Album Folder.",
                  "{}/photos/Trip/Photos"},
        PlaceCase{"users_Styles_folder_in_the_tree",
                  [](const fs::path& root) { WriteFile(root / "photos/Sub/Styles/styles.css", "mine"); }, "photos",
                  "photos/Sub/album.htm",
                  "The folder \"{}/photos/Sub/Styles\" belongs to the photos, not to an earlier album, and the "
                  "album writes into it.\r\nPlease select another Album Folder.",
                  "{}/photos/Sub/Styles"},
        PlaceCase{"album_Thumbnails_is_the_photos_folder",
                  [](const fs::path& root) { WriteFile(root / "P/Thumbnails/cover.jpg", "JPEG mine"); }, "P/Thumbnails",
                  "P/album.htm",
                  "The album's folder \"{}/P/Thumbnails\" would hold the Photos Folder \"{}/P/Thumbnails\", and "
                  "the album writes into it.\r\nPlease select another Album Folder.",
                  "{}/P/Thumbnails", true},
        PlaceCase{"users_Thumbnails_folder_in_the_tree",
                  [](const fs::path& root) { WriteFile(root / "photos/Trip/Thumbnails/y.jpg", "JPEG mine"); }, "photos",
                  "photos/Trip/album.htm",
                  "The folder \"{}/photos/Trip/Thumbnails\" belongs to the photos, not to an earlier album, and "
                  "the album writes into it.\r\nPlease select another Album Folder.",
                  "{}/photos/Trip/Thumbnails", true},
        PlaceCase{"album_file_is_a_photo",
                  [](const fs::path& root) { WriteFile(root / "photos/S/b.jpg", "JPEG mine"); }, "photos",
                  "photos/S/b.jpg",
                  "The album file \"b.jpg\" is not an .htm or .html file.\r\nPlease select the Save Album As field.",
                  "{}/photos/S/b.jpg"},
        PlaceCase{"album_file_without_extension", Nothing, "photos", "album/album",
                  "The album file \"album\" is not an .htm or .html file.\r\nPlease select the Save Album As field.",
                  "{}/album/album"},
        PlaceCase{"album_file_only_htm", Nothing, "photos", "album/.htm",
                  "The album file \".htm\" is only an extension, without a name.\r\nPlease select the Save Album As "
                  "field.",
                  "{}/album/.htm"},
        PlaceCase{"album_file_only_HTML", Nothing, "photos", "album/.HTML",
                  "The album file \".HTML\" is only an extension, without a name.\r\nPlease select the Save Album As "
                  "field.",
                  "{}/album/.HTML"}),
    [](const auto& info) { return std::string(info.param.what); });

// A folder of the album that can't be made stops the run before the first folder is made.
INSTANTIATE_TEST_SUITE_P(
    FoldersThatCannotBeMade, RefusedPlaceTest,
    testing::Values(
        PlaceCase{"Styles_is_a_file", [](const fs::path& root) { WriteFile(root / "album/Styles", "a file"); },
                  "photos", "album/album.htm",
                  "Cannot create the folder \"{}/album/Styles\": File exists\r\nPlease select another Album Folder.",
                  "{}/album/Styles"},
        PlaceCase{"Photos_is_a_file", [](const fs::path& root) { WriteFile(root / "album/Photos", "a file"); },
                  "photos", "album/album.htm",
                  "Cannot create the folder \"{}/album/Photos\": File exists\r\nPlease select another Album Folder.",
                  "{}/album/Photos"},
        PlaceCase{"Sections_is_a_file", [](const fs::path& root) { WriteFile(root / "album/Sections", "a file"); },
                  "photos", "album/album.htm",
                  "Cannot create the folder \"{}/album/Sections\": File exists\r\nPlease select another Album Folder.",
                  "{}/album/Sections"},
        PlaceCase{"Pages_is_a_file", [](const fs::path& root) { WriteFile(root / "album/Pages", "a file"); }, "photos",
                  "album/album.htm",
                  "Cannot create the folder \"{}/album/Pages\": File exists\r\nPlease select another Album Folder.",
                  "{}/album/Pages"},
        PlaceCase{"Thumbnails_is_a_file", [](const fs::path& root) { WriteFile(root / "album/Thumbnails", "a file"); },
                  "photos", "album/album.htm",
                  "Cannot create the folder \"{}/album/Thumbnails\": File exists\r\nPlease select another Album "
                  "Folder.",
                  "{}/album/Thumbnails", true},
        PlaceCase{"album_folder_below_a_file", [](const fs::path& root) { WriteFile(root / "file", "a file"); },
                  "photos", "file/album/album.htm",
                  "Cannot create the folder \"{}/file\": Not a directory\r\nPlease select another Album Folder.",
                  "{}/file"}),
    [](const auto& info) { return std::string(info.param.what); });

// An album folder that can't be listed is not taken for an empty one.
INSTANTIATE_TEST_SUITE_P(UnreadableAlbumFolder, RefusedPlaceTest,
                         testing::Values(PlaceCase{
                             "album_folder_is_a_link_loop",
                             [](const fs::path& root) { fs::create_directory_symlink(root / "album", root / "album"); },
                             "photos", "album/album.htm",
                             "Cannot read the folder \"{}/album\": Too many levels of symbolic links", "{}/album"}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace pictavelo::test
