#pragma once

#include <functional>
#include <string>

#include "imaging/MemoryBudget.h"
#include "imaging/Orientation.h"
#include "imaging/ScaledCopy.h"

// A smaller upright JPEG file made of a photo through the Windows Imaging Component, the way
// the thumbnails and the copies for the web are both made there: decoded whole (Wine's offers
// no scaled decoding), averaged down to the exact size, turned upright by the photo's EXIF
// orientation and encoded. Several threads may make copies at once under one budget.
namespace pictavelo::WicScaledCopy {

// The copy's size as stored, before it is turned upright, at most the photo's: from the
// photo's stored size and its orientation.
using StoredSize = std::function<ScaledCopy::Size(int width, int height, Orientation orientation)>;

// The file's bytes. Throws PhotoNotDecodable when the photo can't be decoded or is too large.
std::string Make(const std::string& photoPath, const StoredSize& stored, MemoryBudget& budget);

}  // namespace pictavelo::WicScaledCopy
