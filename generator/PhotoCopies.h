#pragma once

#include <string>

#include "generator/AlbumRecord.h"
#include "generator/LocationRemoval.h"
#include "generator/WorkerPool.h"

namespace pictavelo {

// Copies the photos into the album on a thread of its own, so that a photo is copied while
// its pages are written. Copy queues the photo, then waits for the earlier photos' copies,
// so a failed copy stops the walk before the next photo's pages: the next Copy or Finish
// throws its error, which names the photo. Gone without Finish only when the run stopped
// early, it drops the photos still queued.
class PhotoCopies {
public:
    // Copies byte for byte, or through the removal when there is one.
    explicit PhotoCopies(LocationRemoval* locationRemoval);

    // The photo's record takes the stamp of the photo as it was copied and of its copy, once
    // made; the caller leaves those two alone until then.
    void Copy(std::string source, std::string target, RecordedPhoto& photo);
    // The photo's copy of an earlier run stands: waits for the earlier photos' copies, as Copy does.
    void Keep();
    // Waits until every photo is copied.
    void Finish();

private:
    struct Job {
        std::string source;
        std::string target;
        RecordedPhoto* photo;
    };

    void Make(const Job& job) const;

    LocationRemoval* const locationRemoval_;
    WorkerPool<Job> copies_;
};

}  // namespace pictavelo
