#include "generator/PhotoThumbnails.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "generator/PageVocabulary.h"
#include "generator/PhotoCopies.h"
#include "imaging/PhotoNotDecodable.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"
#include "platform/NativePath.h"
#include "platform/PathText.h"

namespace pictavelo {

namespace {

// What the decoders of all threads may hold at once, which keeps the whole run under 100 MiB
// whatever the photos' size, with room for the run's own memory of a large tree. A progressive
// photo is held whole as coefficients: one of 12 megapixels takes about 36 MiB, and 72 MiB when
// its colour is not subsampled, which then gets no thumbnail.
constexpr std::size_t kDecoderMemory = std::size_t{64} << 20;

}  // namespace

PhotoThumbnails::PhotoThumbnails(std::string photosFolder, std::string thumbnailsFolder)
    : photosFolder_(std::move(photosFolder)),
      thumbnailsFolder_(std::move(thumbnailsFolder)),
      budget_(kDecoderMemory),
      maker_(PageVocabulary::kThumbnailHeight, budget_)
{
    const auto threads = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

PhotoThumbnails::~PhotoThumbnails()
{
    {
        // Before every outcome was asked for only when the run stopped early; the rest is dropped.
        std::lock_guard lock(mutex_);
        queue_.clear();
        stopping_ = true;
    }
    changed_.notify_all();
    for (auto& worker : workers_) worker.join();
}

void PhotoThumbnails::Queue(std::size_t sequence, const std::string& folder, const std::string& fileName,
                            const std::string& albumName)
{
    {
        std::lock_guard lock(mutex_);
        if (outcomes_.size() <= sequence) outcomes_.resize(sequence + 1, Outcome::Pending);
        queue_.push_back({sequence, &folder, &fileName, albumName == fileName ? std::string() : albumName});
    }
    changed_.notify_all();
}

bool PhotoThumbnails::Made(std::size_t sequence)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return outcomes_.at(sequence) != Outcome::Pending || error_; });
    if (error_) std::rethrow_exception(error_);
    return outcomes_[sequence] == Outcome::Made;
}

std::vector<PhotoThumbnails::Miss> PhotoThumbnails::Misses() const
{
    std::lock_guard lock(mutex_);
    std::vector<Miss> misses;
    misses.reserve(misses_.size());
    for (const auto& [sequence, miss] : misses_) misses.push_back(miss);
    return misses;
}

void PhotoThumbnails::Work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !queue_.empty() || stopping_; });
        if (queue_.empty()) return;
        const auto job = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        const auto source = PathText::Join(*job.folder, *job.fileName);
        const auto& albumName = job.albumName.empty() ? *job.fileName : job.albumName;
        std::string cause;
        std::exception_ptr error;
        try {
            cause = MakeThumbnail(source, albumName);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        if (error && !error_) error_ = error;
        if (!cause.empty()) misses_[job.sequence] = {source, cause};
        outcomes_[job.sequence] = cause.empty() ? Outcome::Made : Outcome::Missed;
        changed_.notify_all();
    }
}

std::string PhotoThumbnails::MakeThumbnail(const std::string& photo, const std::string& albumName) const
{
    const auto thumbnail = PathText::Join(thumbnailsFolder_, albumName);
    const auto source = FileSystem::StampOf(photo);
    // The photo's copy from an earlier run vouches for the size, the thumbnail for the time.
    const auto made = FileSystem::StampOfOwnFile(thumbnail);
    if (source && made && made->modified == source->modified &&
        PhotoCopies::IsCurrent(photo, PathText::Join(photosFolder_, albumName)))
        return {};
    try {
        maker_.Make(photo, thumbnail);
    } catch (const PhotoNotDecodable& failure) {
        // A thumbnail of what the photo was before would stand for it in no page.
        std::error_code ignored;
        std::filesystem::remove(NativePath::FromUtf8(thumbnail), ignored);
        return failure.what();
    }
    if (source) FileSystem::SetModificationTime(thumbnail, source->modified);
    return {};
}

}  // namespace pictavelo
