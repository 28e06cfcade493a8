#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace pictavelo {

struct FolderListing {
    std::vector<std::string> subFolders;  // full paths, sorted by name
    std::vector<std::string> photos;      // file names matching "*.jpg" in any letter case, sorted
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
    const FolderListing& List(const std::string& folder);

private:
    bool IsLinkIntoTree(const std::string& path, const std::string& canonical) const;

    std::string root_;  // canonical
    std::map<std::string, FolderListing> listings_;
    std::set<std::string> metFolders_;  // canonical paths of the folders met so far
};

}  // namespace pictavelo
