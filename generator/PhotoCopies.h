#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace pictavelo {

// Copies the photos into the album on a thread of its own, so that the copying and the
// writing of pages share the machine's cores. The queue is short: the walk never runs far
// ahead of the copies. A copy that fails stops the copying; the next Copy or Finish throws
// its error.
class PhotoCopies {
public:
    PhotoCopies();
    ~PhotoCopies();
    PhotoCopies(const PhotoCopies&) = delete;
    PhotoCopies& operator=(const PhotoCopies&) = delete;

    void Copy(std::string source, std::string target);
    // Waits until every photo is copied.
    void Finish();

private:
    void Work();
    void ThrowIfFailed();

    static constexpr std::size_t kQueuedAtMost = 256;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<std::string, std::string>> queue_;
    bool busy_ = false;      // the worker is copying a photo taken from the queue
    bool stopping_ = false;  // no more photos will come
    std::exception_ptr error_;
    std::thread worker_;
};

}  // namespace pictavelo
