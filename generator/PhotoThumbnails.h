#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "generator/FolderLister.h"
#include "generator/PhotoMisses.h"
#include "generator/WorkerPool.h"
#include "imaging/MemoryBudget.h"
#include "imaging/ThumbnailMaker.h"

namespace pictavelo {

// Makes the small copies of the photos for the thumbnail pages on every core while the pages
// are written. Photos are queued as the first walk meets them; the walk that writes the pages
// asks for each photo's outcome in the same order, which waits until its thumbnail is there. A thumbnail
// that an earlier run made of the same photo is kept.
class PhotoThumbnails {
public:
    // The thumbnails go into thumbnailsFolder under the photos' names in the album; their makers
    // share the budget with the copies for the web.
    PhotoThumbnails(std::string thumbnailsFolder, MemoryBudget& budget);

    // The photos are queued in walk order, sequence counting them from 0; albumName is the
    // photo's name in the album. A photo whose thumbnail of an earlier run is current keeps it.
    void Queue(std::size_t sequence, const ListedPhoto& photo, const std::string& albumName, bool current);
    // Whether the photo has its thumbnail; false when none could be made of it. Throws the
    // error that kept a thumbnail from being written: the album can't be completed then.
    bool Made(std::size_t sequence);

    // The photos that no thumbnail could be made of, in walk order.
    std::vector<PhotoMisses::Miss> Misses() const { return misses_.InWalkOrder(); }

private:
    struct Job {
        std::size_t sequence;
        ListedPhoto photo;
        std::string albumName;  // empty when the photo keeps its own name
        bool current;
    };

    void Make(const Job& job);
    // Gives the cause when no thumbnail can be made.
    std::string MakeThumbnail(const std::string& photo, const std::string& albumName) const;

    const std::string thumbnailsFolder_;
    ThumbnailMaker maker_;

    PhotoMisses misses_;
    WorkerPool<Job> jobs_;  // last: its threads use every member above
};

}  // namespace pictavelo
