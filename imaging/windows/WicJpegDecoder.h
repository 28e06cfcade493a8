#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "imaging/windows/JpegFrameHeader.h"
#include "imaging/windows/WicSession.h"

namespace pictavelo {

// Decodes a JPEG photo through the Windows Imaging Component into RGB rows one by one, at full
// size: Wine's component offers no scaled decoding. Failures throw PhotoNotDecodable naming the
// step that failed.
class WicJpegDecoder {
public:
    // Decodes the photo's file, which must outlast the decoder.
    WicJpegDecoder(const WicSession& session, std::string_view photo);

    int Width() const { return int(width_); }
    int Height() const { return int(height_); }
    // Decodes the next row into Width() RGB pixels.
    void ReadRgbRow(std::uint8_t* row);

    // The bytes that decoding a photo of that header takes at most. The component may hold the
    // whole photo decoded (Wine's does, from the start), and for a progressive photo the
    // library beneath it holds all of its coefficients besides, 2 bytes a sample (a coefficient
    // for each).
    static std::size_t MemoryNeeded(const JpegFrameHeader& header);

private:
    Microsoft::WRL::ComPtr<IWICStream> stream_;
    Microsoft::WRL::ComPtr<IWICBitmapDecoder> decoder_;
    Microsoft::WRL::ComPtr<IWICBitmapFrameDecode> frame_;
    UINT width_ = 0;
    UINT height_ = 0;
    int channels_ = 0;  // as the component gives them: grey, blue-green-red, or CMYK
    std::vector<std::uint8_t> decodedRow_;
    INT nextRow_ = 0;
};

}  // namespace pictavelo
