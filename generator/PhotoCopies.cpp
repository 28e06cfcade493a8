#include "generator/PhotoCopies.h"

#include <exception>
#include <utility>

#include "imaging/PhotoMetadata.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"

namespace pictavelo {

PhotoCopies::PhotoCopies() : copies_(1, [this](const Job& job) { Make(job); }) {}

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
        // The copy reads the photo's first bytes for its metadata, which most often lies within them.
        std::string start;
        if (!job.target.empty()) {
            auto copied =
                FileSystem::CopyFileReplacing(job.source, job.target, job.describe ? PhotoMetadata::kStartWanted : 0);
            job.photo->stamp = copied.source;
            job.photo->files.copy = RecordedFile{.stamp = copied.copy};
            start = std::move(copied.head);
        }
        if (job.describe) job.photo->described = PhotoMetadata::Read(job.source, start);
        ++made_;
    } catch (const FileError& failure) {
        // The failure's own file, not the photo: the album's side may be the one at fault.
        throw FileError("The photo \"" + job.source + "\" could not be copied.\r\n" + failure.what(), failure.Path());
    }
}

}  // namespace pictavelo
