#pragma once

#include <atomic>
#include <cstddef>
#include <string>

#include "generator/AlbumRecord.h"
#include "generator/WorkerPool.h"

namespace pictavelo {

// Copies the photos into the album on a thread of its own, reading what each says of itself
// on the way, so that a photo is copied while the previous one's pages are written. Copy
// queues the photo, then waits for the earlier photos' copies, so a failed copy stops the
// walk before the next photo's pages: the next Copy or Finish throws its error, which names
// the photo. Gone without Finish only when the run stopped early, it drops the photos still
// queued.
class PhotoCopies {
public:
    // Copies byte for byte, or with removeLocation through the location's removal.
    explicit PhotoCopies(bool removeLocation);

    // The photo's record takes the stamp of the photo as it was copied and of its copy, once
    // made, and with describe what the photo says of itself, read as it is copied; the caller
    // leaves those alone until the next Copy, Keep or Finish returns.
    void Copy(std::string source, std::string target, RecordedPhoto& photo, bool describe);
    // The photo's copy of an earlier run stands: waits for the earlier photos' copies, as Copy
    // does. With describe the photo is read for what it says of itself, as Copy reads it.
    void Keep(std::string source, RecordedPhoto& photo, bool describe);
    // Waits until every photo is copied.
    void Finish();

private:
    struct Job {
        std::string source;
        std::string target;  // empty when the copy stands
        RecordedPhoto* photo;
        bool describe;
    };

    void Queue(Job job);
    void Make(const Job& job);

    const bool removeLocation_;
    std::atomic<std::size_t> made_ = 0;  // the jobs done, all of them in the order queued
    WorkerPool<Job> copies_;
};

}  // namespace pictavelo
