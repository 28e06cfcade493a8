#pragma once

// The quality, 0 to 100, that the program encodes its own JPEG files at, whichever encoder
// the build has.
namespace pictavelo::JpegQuality {

inline constexpr int kPercent = 85;

}  // namespace pictavelo::JpegQuality
