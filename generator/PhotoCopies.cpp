#include "generator/PhotoCopies.h"

#include <exception>
#include <utility>

#include "platform/FileError.h"
#include "platform/FileSystem.h"

namespace pictavelo {

PhotoCopies::PhotoCopies(LocationRemoval* locationRemoval)
    : locationRemoval_(locationRemoval), copies_(1, [this](const Job& job) { Make(job); })
{
}

void PhotoCopies::Copy(std::string source, std::string target, RecordedPhoto& photo)
{
    // The photo's pages come next, and by then every earlier photo must be in the album. A photo
    // to copy is queued first, so the worker goes on to it without a pause.
    copies_.WaitFor(copies_.Add({std::move(source), std::move(target), &photo}));
}

// Told here rather than by the worker: an album made again would otherwise hand every
// unchanged photo over to the worker and back.
void PhotoCopies::Keep() { copies_.WaitForAll(); }

void PhotoCopies::Finish() { copies_.WaitForAll(); }

void PhotoCopies::Make(const Job& job) const
{
    try {
        const auto copied = FileSystem::CopyFileReplacing(
            job.source, job.target, locationRemoval_ ? locationRemoval_->For(job.source) : FileSystem::HeadRewrite{});
        job.photo->stamp = copied.source;
        job.photo->files.copy = RecordedFile{.stamp = copied.copy};
    } catch (const FileError& failure) {
        // The failure's own file, not the photo: the album's side may be the one at fault.
        throw FileError("The photo \"" + job.source + "\" could not be copied.\r\n" + failure.what(), failure.Path());
    }
}

}  // namespace pictavelo
