#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace pictavelo {

// Takes the place a photo was taken out of the album's copy of it, as the copy is written, and
// names the photos it could not take it out of; their copies are the photos as they are.
// Copies made on several threads may share it.
class LocationRemoval {
public:
    // What rewrites the start of photo's copy, where its metadata lies.
    FileSystem::HeadRewrite For(const std::string& photo);
    // The photos whose metadata could not be followed, in the order they were copied.
    std::vector<std::string> Kept() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> kept_;
};

}  // namespace pictavelo
