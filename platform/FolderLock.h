#pragma once

#include <string>

namespace pictavelo {

// An advisory lock on a folder, held for as long as the object lives, so that two runs never
// write one album at once. The lock is taken on the folder itself: nothing is left in it.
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
    int descriptor_;
    bool held_ = false;
};

}  // namespace pictavelo
