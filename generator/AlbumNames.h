#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace pictavelo {

// The album's Photos, Pages and Sections folders are flat, and the disk they land on may
// ignore letter case. Every photo and every section gets file names that no other one
// uses there: the first met keeps its own, a later one gets " (2)", " (3)", ... added.
class AlbumNames {
public:
    void Clear();

    // The cover photo's copy takes its name before any photo of the tree.
    void ReserveCoverPhoto(const std::string& fileName);

    // The name under which the photo with this walk sequence number is copied; decided in
    // the first pass, looked up in the later ones.
    std::string AssignPhotoName(std::size_t sequence, const std::string& fileName);
    std::string PhotoName(std::size_t sequence, const std::string& fileName) const;

    // The base of a new section's page files (list page base + ".htm", thumbnail page
    // base + "TN.htm").
    std::string AssignSectionPages(const std::string& sectionName);

    // The name under which the background image is copied into Bitmaps: its own, unless a
    // navigation icon there has it (in any letter case), then " (2)" is added.
    static std::string BackgroundImageName(const std::string& fileName);

private:
    bool PhotoNameTaken(const std::string& lowerBase) const;

    std::unordered_set<std::string> photoBases_;  // lower-case photo names less ".jpg"
    std::unordered_map<std::size_t, std::string> renamedPhotos_;
    std::unordered_map<std::string, int> nextNumbers_;  // lower-case base -> number to try next
    std::unordered_set<std::string> sectionFiles_;      // lower-case page file names
};

}  // namespace pictavelo
