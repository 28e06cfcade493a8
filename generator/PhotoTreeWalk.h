#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "generator/FolderLister.h"
#include "generator/ProgressReporter.h"
#include "platform/CancelFlag.h"

namespace pictavelo {

// A photo as the walk meets it; the texts it refers to stay only while the walk is at it.
struct WalkedPhoto {
    std::size_t sequence;  // the album's photos counted in walk order, from 0
    const ListedPhoto& listed;
    const std::string& path;     // its folder and its file name joined
    const std::string& section;  // the name of the section its folder forms
};

// Walks the photo tree, once for every step of Create Album that goes from photo to photo.
// A folder's photos come before its sub-folders, sub-folders are walked depth-first in name
// order, and every walk meets the photos in the same order, so that a step can rely on what
// the steps before it recorded of a photo. Each folder is read from disk in the first walk.
// Once the cancel flag is raised, the walk throws RunCancelled before the next photo.
class PhotoTreeWalk {
public:
    // The album's own output folders are left out, so a walk never meets the album's copies;
    // so is the cover photo, which stands on the home page only. passCount: the walks of the run.
    PhotoTreeWalk(const std::string& photosFolder, const std::vector<std::string>& outputFolders,
                  std::string coverPhoto, ProgressReporter& progress, int passCount, const CancelFlag& cancel);

    // Meets every photo, telling the progress row about each one as the walk numbered pass.
    void Walk(int pass, const std::function<void(const WalkedPhoto&)>& meet);

private:
    void StopIfCancelled() const;
    void WalkFolder(const std::string& folder, int pass, const std::function<void(const WalkedPhoto&)>& meet);

    FolderLister lister_;
    const std::string photosFolder_;
    const std::string coverPhoto_;
    ProgressReporter& progress_;
    const int passCount_;
    const CancelFlag& cancel_;
    std::size_t photoNumber_ = 0;  // photos met so far in this walk
    std::size_t photoCount_ = 0;   // photos of the album, known after the first walk
};

}  // namespace pictavelo
