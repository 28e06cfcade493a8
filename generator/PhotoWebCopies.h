#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "generator/PhotoMisses.h"
#include "generator/WorkerPool.h"
#include "imaging/MemoryBudget.h"
#include "imaging/WebCopyMaker.h"
#include "platform/FileSystem.h"

namespace pictavelo {

// Makes the album's copies of the photos for the web on every core while the pages are written,
// as PhotoThumbnails makes the thumbnails: photos are queued as the first walk meets them, and
// the walk that writes the pages asks for each photo's outcome in the same order, which waits
// until its copy is there. A photo no copy for the web can be made of is copied as it is by the
// caller, and named among the misses.
class PhotoWebCopies {
public:
    // The copies go into photosFolder under the photos' names in the album, at most longestSide
    // pixels on their longest side; their makers share the budget with the thumbnails'.
    PhotoWebCopies(std::string photosFolder, int longestSide, MemoryBudget& budget);

    // The photos are queued in walk order, sequence counting them from 0; albumName is the
    // photo's name in the album. A photo whose copy of an earlier run is current keeps it.
    void Queue(std::size_t sequence, std::string photoPath, std::string albumName, bool current);

    // A copy made: the photo as it was before it was read, and the copy as written.
    struct Made {
        FileSystem::PhotoStamp photo;
        FileSystem::FileStamp copy;
    };
    // The photo's copy, once made; nothing when none could be made of it, or its copy stands.
    // Throws the error that kept a copy from being written: the album can't be completed then.
    std::optional<Made> Outcome(std::size_t sequence);

    // The photos that no copy for the web could be made of, in walk order.
    std::vector<PhotoMisses::Miss> Misses() const { return misses_.InWalkOrder(); }

private:
    struct Job {
        std::size_t sequence;
        std::string photoPath;
        std::string albumName;
        bool current;
    };

    void Make(const Job& job);

    const std::string photosFolder_;
    WebCopyMaker maker_;

    std::mutex madeMutex_;
    std::map<std::size_t, Made> made_;
    PhotoMisses misses_;
    WorkerPool<Job> jobs_;  // last: its threads use every member above
};

}  // namespace pictavelo
