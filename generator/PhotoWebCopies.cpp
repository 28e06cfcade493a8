#include "generator/PhotoWebCopies.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "imaging/PhotoNotDecodable.h"
#include "platform/PathText.h"

namespace pictavelo {

PhotoWebCopies::PhotoWebCopies(std::string photosFolder, int longestSide, MemoryBudget& budget)
    : photosFolder_(std::move(photosFolder)),
      maker_(longestSide, budget),
      jobs_(std::max(1u, std::thread::hardware_concurrency()), [this](const Job& job) { Make(job); })
{
}

void PhotoWebCopies::Queue(std::size_t sequence, std::string photoPath, std::string albumName, bool current)
{
    jobs_.Add({sequence, std::move(photoPath), std::move(albumName), current});
}

std::optional<PhotoWebCopies::Made> PhotoWebCopies::Outcome(std::size_t sequence)
{
    // The photos were queued in walk order, so the photo's job is the pool's job of that number.
    jobs_.WaitFor(sequence + 1);
    std::lock_guard lock(madeMutex_);
    const auto made = made_.find(sequence);
    if (made == made_.end()) return std::nullopt;
    // Asked for once, in walk order: an album of many photos holds only those not yet asked for.
    auto outcome = made->second;
    made_.erase(made);
    return outcome;
}

void PhotoWebCopies::Make(const Job& job)
{
    if (job.current) return;
    // Taken before the photo is read: a photo changed while it is read is made again next time.
    const auto photo = FileSystem::PhotoStampOf(job.photoPath);
    try {
        if (!photo) throw PhotoNotDecodable("No such file or directory");
        const auto copy = maker_.Make(job.photoPath, PathText::Join(photosFolder_, job.albumName));
        std::lock_guard lock(madeMutex_);
        made_[job.sequence] = {*photo, copy};
    } catch (const PhotoNotDecodable& failure) {
        // The caller copies the photo as it is in its place.
        misses_.Add(job.sequence, {job.photoPath, failure.what()});
    }
}

}  // namespace pictavelo
