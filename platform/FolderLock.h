#pragma once

#include <cstdint>
#include <string>

namespace pictavelo {

// An advisory lock on a folder, held for as long as the object lives, so that two runs never
// write one album at once. Nothing is left in the folder: POSIX locks the folder itself,
// Windows, which locks no folders, holds a semaphore named after the folder's full path.
class FolderLock {
public:
    // Takes the lock when no one else holds it; throws FileError when the folder can't be opened.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False when another holds the lock.
    bool Held() const { return held_; }

private:
    std::intptr_t handle_;  // a descriptor on POSIX, a HANDLE on Windows
    bool held_ = false;
};

}  // namespace pictavelo
