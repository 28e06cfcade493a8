#include "generator/PhotoCopies.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "imaging/PhotoMetadata.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"

namespace pictavelo {

PhotoCopies::PhotoCopies(LocationRemoval* locationRemoval)
    : locationRemoval_(locationRemoval), copies_(1, [this](const Job& job) { Make(job); })
{
}

void PhotoCopies::Copy(std::string source, std::string target, RecordedPhoto& photo, bool describe)
{
    Queue({std::move(source), std::move(target), &photo, describe});
}

void PhotoCopies::Keep(std::string source, RecordedPhoto& photo, bool describe)
{
    // Told here rather than by the worker when there is nothing to read: an album made again
    // would otherwise hand every unchanged photo over to the worker and back.
    if (describe) Queue({std::move(source), std::string(), &photo, describe});
    else copies_.WaitForAll();
}

void PhotoCopies::Queue(Job job)
{
    // The previous photo's pages come next, and by then every earlier photo must be in the
    // album. A photo is queued first, so the worker goes on to it without a pause.
    const auto number = copies_.Add(std::move(job));
    try {
        copies_.WaitFor(number);
    } catch (...) {
        // The failure is this photo's own, which may come before the wait ends: the earlier
        // photos are copied, and the next wait throws it.
        if (made_ < number) throw;
    }
}

void PhotoCopies::Finish() { copies_.WaitForAll(); }

void PhotoCopies::Make(const Job& job)
{
    try {
        // The copy hands its first bytes to the metadata reader, which most often finds the
        // photo's markers within them, before the removal of the location may change them.
        std::string start;
        if (!job.target.empty()) {
            auto head = locationRemoval_ ? locationRemoval_->For(job.source) : FileSystem::HeadRewrite{};
            if (job.describe) {
                head.bytes = std::max(head.bytes, PhotoMetadata::kStartWanted);
                head.rewrite = [&start, rewrite = std::move(head.rewrite)](std::vector<std::uint8_t>& bytes) {
                    start.assign(bytes.begin(), bytes.end());
                    if (rewrite) rewrite(bytes);
                };
            }
            const auto copied = FileSystem::CopyFileReplacing(job.source, job.target, head);
            job.photo->stamp = copied.source;
            job.photo->files.copy = RecordedFile{.stamp = copied.copy};
        }
        if (job.describe) job.photo->described = PhotoMetadata::Read(job.source, start);
        ++made_;
    } catch (const FileError& failure) {
        // The failure's own file, not the photo: the album's side may be the one at fault.
        throw FileError("The photo \"" + job.source + "\" could not be copied.\r\n" + failure.what(), failure.Path());
    }
}

}  // namespace pictavelo
