#pragma once

#include "platform/FileSystem.h"

// Takes the place a photo was taken out of the album's copy of it, as the copy is written.
namespace pictavelo::LocationRemoval {

// What rewrites the start of a photo's copy, where its metadata lies. kept tells, once the
// copy is written, whether the photo's metadata could not be followed: its copy is then the
// photo as it is, the location with it.
FileSystem::HeadRewrite For(bool& kept);

}  // namespace pictavelo::LocationRemoval
