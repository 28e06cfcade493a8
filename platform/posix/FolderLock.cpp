/*
 * Takes an exclusive flock on a folder without waiting and keeps it until the destructor closes
 * the descriptor.
 */
#include "platform/FolderLock.h"

#include <cerrno>
#include <system_error>

#include "platform/FileError.h"
#include "platform/PathText.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace pictavelo {

FolderLock::FolderLock(const std::string& folder)
    : handle_(::open(PathText::FolderOnDisk(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (handle_ < 0) throw FileError("Cannot open the folder", folder, std::generic_category().message(errno));
    // Retries only when a signal interrupts; on another failure, such as a lock held elsewhere,
    // construction still succeeds, with held_ false.
    while (!held_) {
        if (::flock(static_cast<int>(handle_), LOCK_EX | LOCK_NB) == 0) held_ = true;
        else if (errno != EINTR) break;
    }
}

FolderLock::~FolderLock() { ::close(static_cast<int>(handle_)); }

}  // namespace pictavelo
