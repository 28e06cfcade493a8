#include "generator/PhotoCopies.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "generator/LocationRemoval.h"
#include "imaging/PhotoMetadata.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"

namespace pictavelo {

PhotoCopies::PhotoCopies(bool removeLocation)
    : removeLocation_(removeLocation), copies_(1, [this](const Job& job) { Make(job); })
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
        // photo's markers within them: looked at as they are copied or, when the location is
        // taken out, read before the removal changes them.
        std::optional<PhotoDescription> described;
        const auto describe = [&](std::string_view start) { described = PhotoMetadata::Read(job.source, start); };
        if (!job.target.empty()) {
            FileSystem::CopiedFile copied;
            if (removeLocation_) {
                auto head = LocationRemoval::For(job.photo->copyKeepsLocation);
                if (job.describe) {
                    head.bytes = std::max(head.bytes, PhotoMetadata::kStartWanted);
                    head.rewrite = [&describe, rewrite = std::move(head.rewrite)](std::vector<std::uint8_t>& bytes) {
                        describe({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
                        rewrite(bytes);
                    };
                }
                copied = FileSystem::CopyFileReplacing(job.source, job.target, head);
            } else {
                job.photo->copyKeepsLocation = false;
                FileSystem::HeadLook look;
                if (job.describe) look = {PhotoMetadata::kStartWanted, describe};
                copied = FileSystem::CopyFileReplacing(job.source, job.target, look);
            }
            job.photo->stamp = copied.source;
            job.photo->files.copy = RecordedFile{.stamp = copied.copy};
        }
        // Read from the file when the copy handed nothing over: it stands, or it is the photo itself.
        if (job.describe) job.photo->described = described ? std::move(*described) : PhotoMetadata::Read(job.source);
        ++made_;
    } catch (const FileError& failure) {
        // The failure's own file, not the photo: the album's side may be the one at fault.
        throw FileError("The photo \"" + job.source + "\" could not be copied.\r\n" + failure.what(), failure.Path());
    }
}

}  // namespace pictavelo
