#include "generator/PhotoThumbnails.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

#include "generator/PageVocabulary.h"
#include "imaging/PhotoNotDecodable.h"
#include "platform/FileError.h"
#include "platform/NativePath.h"
#include "platform/PathText.h"

namespace pictavelo {

PhotoThumbnails::PhotoThumbnails(std::string thumbnailsFolder, MemoryBudget& budget)
    : thumbnailsFolder_(std::move(thumbnailsFolder)),
      maker_(PageVocabulary::kThumbnailHeight, budget),
      jobs_(std::max(1u, std::thread::hardware_concurrency()), [this](const Job& job) { Make(job); })
{
}

void PhotoThumbnails::Queue(std::size_t sequence, const ListedPhoto& photo, const std::string& albumName, bool current)
{
    jobs_.Add({sequence, photo, albumName == photo.FileName() ? std::string() : albumName, current});
}

bool PhotoThumbnails::Made(std::size_t sequence)
{
    // The photos were queued in walk order, so the photo's job is the pool's job of that number.
    jobs_.WaitFor(sequence + 1);
    return !misses_.Has(sequence);
}

void PhotoThumbnails::Make(const Job& job)
{
    if (job.current) return;
    auto source = PathText::Join(job.photo.Folder(), job.photo.FileName());
    auto cause = MakeThumbnail(source, job.albumName.empty() ? job.photo.FileName() : job.albumName);
    if (!cause.empty()) misses_.Add(job.sequence, {std::move(source), std::move(cause)});
}

std::string PhotoThumbnails::MakeThumbnail(const std::string& photo, const std::string& albumName) const
{
    const auto thumbnail = PathText::Join(thumbnailsFolder_, albumName);
    try {
        maker_.Make(photo, thumbnail);
    } catch (const PhotoNotDecodable& failure) {
        // A thumbnail of what the photo was before would stand for it in no page.
        std::error_code ignored;
        std::filesystem::remove(NativePath::FromUtf8(thumbnail), ignored);
        return failure.what();
    }
    return {};
}

}  // namespace pictavelo
