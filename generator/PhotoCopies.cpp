#include "generator/PhotoCopies.h"

#include <exception>
#include <utility>

#include "platform/FileError.h"
#include "platform/FileSystem.h"

namespace pictavelo {

PhotoCopies::PhotoCopies() : copies_(1, Make) {}

void PhotoCopies::Copy(std::string source, std::string target)
{
    // The photo's pages come next, and by then every earlier photo must be in the album. A photo
    // to copy is queued first, so the worker goes on to it without a pause. Whether the copy is
    // current is told here rather than by the worker: an album made again would otherwise hand
    // every unchanged photo over to the worker and back.
    if (IsCurrent(source, target)) copies_.WaitForAll();
    else copies_.WaitFor(copies_.Add({std::move(source), std::move(target)}));
}

void PhotoCopies::Finish() { copies_.WaitForAll(); }

bool PhotoCopies::IsCurrent(const std::string& source, const std::string& target)
{
    // The copy first: in a new album there is none, and the photo need not be looked at.
    const auto copy = FileSystem::StampOfOwnFile(target);
    return copy && FileSystem::StampOf(source) == copy;
}

void PhotoCopies::Make(const Job& job)
{
    try {
        FileSystem::CopyFileReplacing(job.source, job.target);
    } catch (const FileError& failure) {
        // The failure's own file, not the photo: the album's side may be the one at fault.
        throw FileError("The photo \"" + job.source + "\" could not be copied.\r\n" + failure.what(), failure.Path());
    }
}

}  // namespace pictavelo
