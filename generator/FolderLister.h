#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace pictavelo {

struct FolderListing {
    std::string folder;                     // as the walk reached it
    std::vector<std::string> subFolders{};  // full paths, sorted by name
    std::vector<std::string> photos{};      // file names matching "*.jpg" in any letter case, sorted
};

// A photo named by the listing that holds it, which stays as long as the photo is named by
// it: work queued for a photo takes no copy of its name, and a tree of a hundred thousand
// photos takes megabytes less.
struct ListedPhoto {
    std::shared_ptr<const FolderListing> listing;
    std::size_t index = 0;

    const std::string& Folder() const { return listing->folder; }
    const std::string& FileName() const { return listing->photos[index]; }
};

// Lists the photo tree for the walk. Each folder is read from disk once and then answered
// from memory, so all four passes see the same tree in the same order. Hidden entries
// (FileSystem::IsHidden) are left out, and so is a symbolic link to a folder inside the
// tree (that folder is walked under its own name), any folder the walk has already met
// through another path (a symbolic link loop would otherwise never end) and any of the
// excluded folders (the album's own output).
class FolderLister {
public:
    FolderLister(const std::string& root, const std::vector<std::string>& excludedFolders);

    // Throws FileError when the folder can't be read.
    std::shared_ptr<const FolderListing> List(const std::string& folder);

private:
    bool IsLinkIntoTree(const std::string& path, const std::string& canonical) const;

    std::string root_;  // canonical
    std::map<std::string, std::shared_ptr<const FolderListing>> listings_;
    std::set<std::string> metFolders_;  // canonical paths of the folders met so far
};

}  // namespace pictavelo
