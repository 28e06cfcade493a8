/*
 * Lists the photos and subfolders of one folder at a time, sorted by name, for a walk that starts
 * at a root. The lister remembers the canonical path of each folder it has handed out, so a folder
 * reachable in two ways is handed out once and links can't send the walk in circles.
 */
#include "generator/FolderLister.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/FileError.h"
#include "platform/FileSystem.h"
#include "platform/NativePath.h"
#include "platform/PathText.h"

namespace fs = std::filesystem;

namespace pictavelo {

namespace {

// Resolves links and dots, so that two spellings of one folder compare equal. A folder that can't
// be resolved keeps its path as given.
std::string Canonical(const std::string& folder)
{
    std::error_code error;
    const auto canonical = fs::canonical(NativePath::FromUtf8(PathText::FolderOnDisk(folder)), error);
    return error ? folder : NativePath::ToUtf8(canonical);
}

[[noreturn]] void CannotRead(const std::string& folder, const std::error_code& error)
{
    throw FileError("Cannot read the folder", folder, error.message());
}

}  // namespace

FolderLister::FolderLister(const std::string& root, const std::vector<std::string>& excludedFolders)
    : root_(Canonical(root))
{
    // Excluded folders count as met from the start, so List leaves them out wherever they turn up;
    // so does the root.
    for (const auto& folder : excludedFolders) metFolders_.insert(Canonical(folder));
    metFolders_.insert(root_);
}

bool FolderLister::IsLinkIntoTree(const std::string& path, const std::string& canonical) const
{
    std::error_code error;
    if (!fs::is_symlink(NativePath::FromUtf8(PathText::FolderOnDisk(path)), error)) return false;
    // With root /photos, the target /photos/trip gives "trip" and is inside, while /music gives
    // "../music" and is not. The result is empty when no relative path exists, as between two
    // Windows drives.
    const auto relative = NativePath::FromUtf8(canonical).lexically_relative(NativePath::FromUtf8(root_));
    return !relative.empty() && *relative.begin() != "..";
}

std::shared_ptr<const FolderListing> FolderLister::List(const std::string& folder)
{
    // A repeated call has to be answered from here: its subfolders are in metFolders_ by now, so a
    // second reading would drop them all.
    if (const auto listed = listings_.find(folder); listed != listings_.end()) return listed->second;

    FolderListing listing{.folder = folder};
    std::vector<std::string> folderNames;
    std::error_code error;
    fs::directory_iterator entry(NativePath::FromUtf8(PathText::FolderOnDisk(folder)), error);
    if (error) CannotRead(folder, error);
    for (const fs::directory_iterator end; entry != end; entry.increment(error)) {
        if (FileSystem::IsHidden(*entry)) continue;
        auto name = NativePath::ToUtf8(entry->path().filename());
        // The types come from the listing itself; only a link costs a look at its target.
        std::error_code typeError;
        const bool isFolder = entry->is_directory(typeError);
        // Asks again only when the first query succeeded, as a second one would overwrite its
        // error.
        const bool isFile = !typeError && !isFolder && entry->is_regular_file(typeError);
        // A link to nothing, or an entry gone since the listing, is simply not a photo.
        if (typeError && typeError != std::errc::no_such_file_or_directory)
            throw FileError("Cannot read", PathText::Join(folder, name), typeError.message());
        if (isFolder) folderNames.push_back(std::move(name));
        else if (isFile && PathText::HasExtension(name, ".jpg")) listing.photos.push_back(std::move(name));
    }
    // A failed increment turns the iterator into the end one, so the loop just stops and the error
    // shows only here.
    if (error) CannotRead(folder, error);

    std::sort(listing.photos.begin(), listing.photos.end());
    // The order also decides which of two links to the same outside folder is kept: the first by
    // name.
    std::sort(folderNames.begin(), folderNames.end());
    for (const auto& name : folderNames) {
        auto path = PathText::Join(folder, name);
        auto canonical = Canonical(path);
        // Skipped before its target is noted as met. Otherwise a link "a" to its sibling "z" would
        // come first and make the real "z" look like a duplicate.
        if (IsLinkIntoTree(path, canonical)) continue;
        if (metFolders_.insert(std::move(canonical)).second) listing.subFolders.push_back(std::move(path));
    }
    return listings_.emplace(folder, std::make_shared<const FolderListing>(std::move(listing))).first->second;
}

}  // namespace pictavelo
