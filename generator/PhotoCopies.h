#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace pictavelo {

// Copies the photos into the album on a thread of its own, so that a photo is copied while
// its pages are written. Copy queues the photo, then waits for the earlier photos' copies,
// so a failed copy stops the walk before the next photo's pages: the next Copy or Finish
// throws its error, which names the photo.
class PhotoCopies {
public:
    PhotoCopies();
    ~PhotoCopies();
    PhotoCopies(const PhotoCopies&) = delete;
    PhotoCopies& operator=(const PhotoCopies&) = delete;

    // Copies the photo unless the target is a current copy of it.
    void Copy(std::string source, std::string target);
    // Waits until every photo is copied.
    void Finish();

    // Whether target is a copy of source from an earlier run that is still current: a regular
    // file of the same size and modification time, which copies keep.
    static bool IsCurrent(const std::string& source, const std::string& target);

private:
    void Work();
    void ThrowIfFailed();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<std::string, std::string>> queue_;
    bool busy_ = false;      // the worker is copying a photo taken from the queue
    bool stopping_ = false;  // no more photos will come
    std::exception_ptr error_;
    std::thread worker_;
};

}  // namespace pictavelo
