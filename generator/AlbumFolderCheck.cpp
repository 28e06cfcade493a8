#include "generator/AlbumFolderCheck.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "generator/PageVocabulary.h"
#include "platform/FileSystem.h"
#include "platform/NativePath.h"
#include "platform/PathText.h"

namespace fs = std::filesystem;

namespace pictavelo::AlbumFolderCheck {

namespace {

namespace Folder = PageVocabulary::Folder;

constexpr const char* kSelectAnother = "\r\nPlease select another Album Folder.";

// The path with every symbolic link resolved, also where the tail does not exist yet.
fs::path Resolved(const std::string& path)
{
    std::error_code error;
    const auto onDisk = NativePath::FromUtf8(PathText::FolderOnDisk(path));
    auto resolved = fs::weakly_canonical(onDisk, error);
    return error ? onDisk.lexically_normal() : resolved;
}

// Whether inner is outer or lies somewhere below it.
bool LiesWithin(const fs::path& inner, const fs::path& outer)
{
    auto outerEnd = outer.end();
    if (outer.has_relative_path() && outer.filename().empty()) --outerEnd;  // "a/b/" ends in an empty part
    return std::mismatch(outer.begin(), outerEnd, inner.begin(), inner.end()).first == outerEnd;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// Whether the folder holds an album written earlier: its style sheet and its icons.
bool HoldsEarlierAlbum(const std::string& albumFolder)
{
    std::error_code ignored;
    const auto styleSheet = PathText::Join(albumFolder, Folder::kStyles, PageVocabulary::kStyleSheet);
    if (!fs::is_regular_file(NativePath::FromUtf8(styleSheet), ignored)) return false;
    return std::all_of(PageVocabulary::Icon::kAll.begin(), PageVocabulary::Icon::kAll.end(), [&](auto icon) {
        return fs::is_regular_file(NativePath::FromUtf8(PathText::Join(albumFolder, Folder::kBitmaps, icon)), ignored);
    });
}

// The folders the album writes into: its six, and its thumbnails' when it has them.
std::vector<std::string_view> WrittenFolders(const AlbumSettings& settings)
{
    std::vector<std::string_view> folders(Folder::kAll.begin(), Folder::kAll.end());
    if (settings.Design.Thumbnails) folders.push_back(Folder::kThumbnails);
    return folders;
}

// The album replaces what its folders hold: none of them may hold the user's photos.
std::optional<Problem> ProblemWithThePhotoTree(const AlbumSettings& settings)
{
    const auto photos = Resolved(settings.PhotosFolder);
    const bool earlierAlbum = HoldsEarlierAlbum(settings.AlbumFolder());
    for (const auto folder : WrittenFolders(settings)) {
        const auto path = PathText::Join(settings.AlbumFolder(), folder);
        const auto output = Resolved(path);
        if (LiesWithin(photos, output)) {
            return Problem{"The album's folder " + Quoted(path) + " would hold the Photos Folder " +
                               Quoted(settings.PhotosFolder) + ", and the album writes into it." + kSelectAnother,
                           path};
        }
        std::error_code ignored;
        if (!earlierAlbum && fs::is_directory(output, ignored) && LiesWithin(output, photos)) {
            return Problem{"The folder " + Quoted(path) +
                               " belongs to the photos, not to an earlier album, and the album writes into it." +
                               kSelectAnother,
                           path};
        }
    }
    return std::nullopt;
}

// Every folder of the album can be made: none is in the way as a file, and the folder that
// will hold them can be written.
std::optional<Problem> ProblemWithTheFolders(const AlbumSettings& settings)
{
    std::error_code error;
    bool allExist = true;
    for (const auto folder : WrittenFolders(settings)) {
        const auto path = PathText::Join(settings.AlbumFolder(), folder);
        const auto status = fs::symlink_status(NativePath::FromUtf8(path), error);
        if (fs::is_symlink(status)) {
            allExist = false;  // replaced by a folder of the album's own
        } else if (fs::exists(status) && !fs::is_directory(status)) {
            return Problem{"Cannot create the folder " + Quoted(path) + ": " +
                               std::make_error_code(std::errc::file_exists).message() + kSelectAnother,
                           path};
        } else {
            allExist = allExist && fs::exists(status);
        }
    }
    if (allExist) return std::nullopt;

    // The nearest folder that exists is where the making starts.
    auto existing = NativePath::FromUtf8(PathText::FolderOnDisk(settings.AlbumFolder()));
    while (!fs::exists(existing, error) && existing.has_relative_path()) existing = existing.parent_path();
    if (existing.empty()) existing = ".";
    const auto existingPath = NativePath::ToUtf8(existing);
    if (!fs::is_directory(existing, error)) {
        return Problem{"Cannot create the folder " + Quoted(existingPath) + ": " +
                           std::make_error_code(std::errc::not_a_directory).message() + kSelectAnother,
                       existingPath};
    }
    if (const auto cause = FileSystem::WhyNoFoldersCanBeMadeIn(existing); !cause.empty())
        return Problem{"Cannot create folders in " + Quoted(existingPath) + ": " + cause + kSelectAnother,
                       existingPath};
    return std::nullopt;
}

// The first file in the way of the album that the record does not list, as an album path.
std::optional<std::string> FirstUnlistedFile(const AlbumSettings& settings, const AlbumRecord* record)
{
    const auto listed = [&](const std::string& albumPath) { return record && record->File(albumPath); };
    for (const std::string_view name : {std::string_view(settings.AlbumFileName()), std::string_view("autorun.inf")}) {
        std::error_code error;
        if (fs::exists(fs::symlink_status(NativePath::FromUtf8(PathText::Join(settings.AlbumFolder(), name)), error)) &&
            !listed(std::string(name)))
            return std::string(name);
    }
    for (const auto folder : WrittenFolders(settings)) {
        std::error_code error;
        const auto path = NativePath::FromUtf8(PathText::Join(settings.AlbumFolder(), folder));
        // A link in a folder's place is replaced by a folder of the album's own; what it leads to is not touched.
        if (fs::is_symlink(fs::symlink_status(path, error))) continue;
        std::vector<std::string> unlisted;
        for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
            // The album writes no hidden file and no folder, so it never replaces one.
            if (FileSystem::IsHidden(*entry) || entry->is_directory(error)) continue;
            auto albumPath = AlbumRecordFile::InFolder(folder, NativePath::ToUtf8(entry->path().filename()));
            if (!listed(albumPath)) unlisted.push_back(std::move(albumPath));
        }
        if (!unlisted.empty()) return *std::min_element(unlisted.begin(), unlisted.end());
    }
    return std::nullopt;
}

}  // namespace

std::optional<Problem> ProblemWithTheName(const AlbumSettings& settings)
{
    const auto& name = settings.AlbumFileName();
    for (const std::string_view extension : {".htm", ".html"}) {
        if (!PathText::HasExtension(name, extension)) continue;
        // Nothing but the extension names no page; on POSIX systems it is a hidden file, which
        // file lists leave out.
        if (name.size() == extension.size()) {
            return Problem{"The album file " + Quoted(name) +
                               " is only an extension, without a name.\r\nPlease select the Save Album As field.",
                           settings.AlbumPath()};
        }
        return std::nullopt;
    }
    return Problem{
        "The album file " + Quoted(name) + " is not an .htm or .html file.\r\nPlease select the Save Album As field.",
        settings.AlbumPath()};
}

std::optional<Problem> UnlistedFile(const AlbumSettings& settings, const std::optional<AlbumRecord>& record)
{
    // An album made before albums kept a record is known by its style sheet and icons, and
    // replaced as it always was; it gets its record at this run.
    if (!record && HoldsEarlierAlbum(settings.AlbumFolder())) return std::nullopt;
    const auto unlisted = FirstUnlistedFile(settings, record ? &*record : nullptr);
    if (!unlisted) return std::nullopt;
    const auto path = AlbumRecordFile::FullPath(settings.AlbumFolder(), *unlisted);
    return Problem{"The Album Folder holds the file " + Quoted(path) +
                       ", which this album did not write; Pictavelo never replaces or removes such a file."
                       "\r\nPlease move it away, or select another Album Folder.",
                   path};
}

std::optional<Problem> ProblemWith(const AlbumSettings& settings)
{
    for (const auto check : {ProblemWithTheName, ProblemWithThePhotoTree, ProblemWithTheFolders}) {
        if (auto problem = check(settings)) return problem;
    }
    return std::nullopt;
}

}  // namespace pictavelo::AlbumFolderCheck
