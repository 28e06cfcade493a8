#pragma once

#include <string>

#include "imaging/RgbImage.h"
#include "imaging/windows/WicSession.h"

namespace pictavelo {

// Encodes an image as a small JPEG file through the Windows Imaging Component: quality 85,
// colour at half resolution both ways (4:2:0), no metadata.
class WicJpegEncoder {
public:
    explicit WicJpegEncoder(const WicSession& session) : session_(session) {}

    // The file's bytes; throws PhotoNotDecodable naming the step that failed.
    std::string Encode(const RgbImage& image) const;

private:
    const WicSession& session_;
};

}  // namespace pictavelo
