#pragma once

#include <string>

#include "generator/WorkerPool.h"

namespace pictavelo {

// Copies the photos into the album on a thread of its own, so that a photo is copied while
// its pages are written. Copy queues the photo, then waits for the earlier photos' copies,
// so a failed copy stops the walk before the next photo's pages: the next Copy or Finish
// throws its error, which names the photo. Gone without Finish only when the run stopped
// early, it drops the photos still queued.
class PhotoCopies {
public:
    PhotoCopies();

    // Copies the photo unless the target is a current copy of it.
    void Copy(std::string source, std::string target);
    // Waits until every photo is copied.
    void Finish();

    // Whether target is a copy of source from an earlier run that is still current: a regular
    // file of its own (no link) of the same size and modification time, which copies keep.
    static bool IsCurrent(const std::string& source, const std::string& target);

private:
    struct Job {
        std::string source;
        std::string target;
    };

    static void Make(const Job& job);

    WorkerPool<Job> copies_;
};

}  // namespace pictavelo
