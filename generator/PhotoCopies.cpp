#include "generator/PhotoCopies.h"

#include "platform/FileError.h"
#include "platform/FileSystem.h"

namespace pictavelo {

PhotoCopies::PhotoCopies() : worker_([this] { Work(); }) {}

PhotoCopies::~PhotoCopies()
{
    {
        // Reached without Finish only when the run stopped early; what is queued is dropped.
        std::lock_guard lock(mutex_);
        queue_.clear();
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void PhotoCopies::Copy(std::string source, std::string target)
{
    // Told here rather than by the worker: an album made again would otherwise hand every
    // unchanged photo over to the worker and back.
    const bool current = IsCurrent(source, target);
    std::unique_lock lock(mutex_);
    ThrowIfFailed();
    if (!current) {
        queue_.emplace_back(std::move(source), std::move(target));
        changed_.notify_all();
    }
    // The photo's pages come next, and by then every earlier photo must be in the album. A photo
    // to copy is queued first, so the worker goes on to it without a pause.
    const auto earlierCopied = [&] {
        return current ? queue_.empty() && !busy_ : queue_.empty() || (queue_.size() == 1 && !busy_);
    };
    changed_.wait(lock, [&] { return earlierCopied() || error_; });
    ThrowIfFailed();
}

void PhotoCopies::Finish()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return (queue_.empty() && !busy_) || error_; });
    ThrowIfFailed();
}

bool PhotoCopies::IsCurrent(const std::string& source, const std::string& target)
{
    // The copy first: in a new album there is none, and the photo need not be looked at.
    const auto copy = FileSystem::StampOfOwnFile(target);
    return copy && FileSystem::StampOf(source) == copy;
}

void PhotoCopies::ThrowIfFailed()
{
    if (error_) std::rethrow_exception(error_);
}

void PhotoCopies::Work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !queue_.empty() || stopping_; });
        if (queue_.empty()) return;
        if (error_) {
            queue_.clear();
            continue;
        }
        auto [source, target] = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        std::exception_ptr error;
        try {
            FileSystem::CopyFileReplacing(source, target);
        } catch (const FileError& failure) {
            // The failure's own file, not the photo: the album's side may be the one at fault.
            error = std::make_exception_ptr(
                FileError("The photo \"" + source + "\" could not be copied.\r\n" + failure.what(), failure.Path()));
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        busy_ = false;
        if (error && !error_) error_ = error;
        changed_.notify_all();
    }
}

}  // namespace pictavelo
