#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "imaging/PhotoDescription.h"
#include "platform/FileSystem.h"
#include "settings/AlbumSettings.h"

namespace pictavelo {

// A file the album wrote, as it was when the album wrote it.
struct RecordedFile {
    FileSystem::FileStamp stamp{};
    // A page's content hash (XXH64): a page that would be written with the same content
    // need not be written again while the file is unchanged since.
    std::optional<std::uint64_t> contentHash{};
    // Named before a run writes it, stamped once the run has ended: a file that a run killed
    // part-way left behind is still the album's own.
    bool pending = false;
    // A photo's copy made for the web: the longest side it was made for. Nothing for a copy of
    // the photo as it is (its location taken out or not, as the record's settings say).
    std::optional<int> webSize{};

    bool operator==(const RecordedFile&) const = default;
};

// The files the album made of a photo, each as the album wrote it; nothing for one it has not
// written. By the photo's name: its copy in Photos, its thumbnail in Thumbnails, its photo page
// and that page's slide-show twin in Pages.
struct RecordedPhotoFiles {
    std::optional<RecordedFile> copy{};
    std::optional<RecordedFile> thumbnail{};
    std::optional<RecordedFile> photoPage{};
    std::optional<RecordedFile> slideShowPage{};

    bool operator==(const RecordedPhotoFiles&) const = default;
};

// A photo of the album: where it came from, what the album made of it, what the user set in
// the editor and what the photo's metadata says.
struct RecordedPhoto {
    std::string source;                    // its path in the photo tree, inside the photos folder, "/" between names
    FileSystem::PhotoStamp stamp{};        // of the photo when it was copied
    std::string name{};                    // its copy's name in the album's Photos folder
    std::string page{};                    // its photo page's name in Pages; the slide-show twin follows
    std::optional<std::string> caption{};  // as saved in the editor
    std::optional<std::string> title{};    // as saved in the editor
    // What the photo says of itself, as read when it was copied; nothing when it was not read.
    std::optional<PhotoDescription> described{};
    RecordedPhotoFiles files{};
    // Its copy was to leave out the place it was taken, but its metadata could not be followed:
    // the copy is the photo as it is, which each run that keeps it says again.
    bool copyKeepsLocation = false;

    bool operator==(const RecordedPhoto&) const = default;
};

// What an album is and what it wrote, kept in the album folder (AlbumRecordFile). Paths in
// it are inside the album folder, "/" between names: a file of one of the album's folders
// ("Pages/Beach.htm") or the album's home page and autorun.inf in the album folder itself.
// A photo's own files are kept with the photo, every other file in files.
class AlbumRecord {
public:
    AlbumSettings settings{};
    // When the photos' stamps were taken, in the units of file times: a photo changed this
    // close to it may have changed again within the same tick of its clock.
    std::int64_t stampedAt = 0;
    using FileMap = std::map<std::string, RecordedFile, std::less<>>;
    FileMap files{};                      // but the photos' own
    std::vector<RecordedPhoto> photos{};  // in walk order

    // Makes File and the Photo lookups find the photos as they are now; to be called again
    // once photos are added or renamed. Gives the position of a photo whose source, name or
    // page another photo has too, when there is one.
    std::optional<std::size_t> IndexPhotos();

    // The file the record lists at albumPath, a photo's own or another; nothing when it lists none.
    const RecordedFile* File(std::string_view albumPath) const;
    RecordedFile* File(std::string_view albumPath);
    // Hands every file the record lists to take, with its path inside the album.
    void ForEachFile(const std::function<void(const std::string& albumPath, const RecordedFile& file)>& take) const;

    const RecordedPhoto* PhotoFrom(std::string_view source) const;
    const RecordedPhoto* PhotoNamed(std::string_view name) const;
    RecordedPhoto* PhotoWithPage(std::string_view page);

    bool operator==(const AlbumRecord& other) const
    {
        return settings == other.settings && stampedAt == other.stampedAt && files == other.files &&
               photos == other.photos;
    }

    // A photo's position in photos, under the hash of one of its texts.
    struct IndexEntry {
        std::uint64_t hash;
        std::uint32_t position;
    };

private:
    // The photos by the hashes of their sources, names and pages: hashes sort and compare
    // quicker than the long paths they stand for.
    std::vector<IndexEntry> bySource_;
    std::vector<IndexEntry> byName_;
    std::vector<IndexEntry> byPage_;
};

// The album record's file. A person can read it (JSON); it is read strictly, as any input.
namespace AlbumRecordFile {

// The record's file name in the album folder.
constexpr std::string_view kName = "pictavelo-album.json";

// The record of the album in albumFolder; nothing when the folder has none. Throws FileError
// naming the record and the cause when it can't be read or is no valid record: it doesn't
// parse, a value has the wrong type, or a path in it is not one of the album's own
// (AlbumRecordFile::IsAlbumPath) or a photo's source leaves the photos folder.
std::optional<AlbumRecord> Read(const std::string& albumFolder);

// The settings of the album whose home page is homePage, as its record keeps them, to make
// the album again: the album's folder is where the page is now, the home page's name the
// recorded one. Nothing when the folder has no record; throws FileError as Read does.
std::optional<AlbumSettings> ReadSettings(const std::string& homePage);

// Writes the record into albumFolder whole or not at all (never through a link in its place);
// throws FileError.
void Write(const std::string& albumFolder, const AlbumRecord& record);

// Whether path names a file the album may write: one file, named without separators, in one
// of the album's folders (PageVocabulary::Folder, and Thumbnails), or homePageName or
// autorun.inf in the album folder itself; never "." or "..", never a sub-folder.
bool IsAlbumPath(std::string_view path, std::string_view homePageName);

// The path inside the album of the file name in one of the album's folders.
std::string InFolder(std::string_view folder, std::string_view name);

// The full path of the file that albumPath names inside albumFolder.
std::string FullPath(const std::string& albumFolder, std::string_view albumPath);

}  // namespace AlbumRecordFile

}  // namespace pictavelo
