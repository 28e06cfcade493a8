/*
 * Compresses an RgbImage into a JPEG held in memory. Compress sets the library's parameters and
 * fills buffer_ and size_, which Encode copies into a string. One compressor, created by the
 * constructor, serves each call until the destructor.
 */
#include "imaging/JpegEncoder.h"

#include <cstdlib>

#include "imaging/JpegQuality.h"
#include "imaging/PhotoNotDecodable.h"

namespace pictavelo {

JpegEncoder::JpegEncoder()
{
    errors_.AttachTo(*reinterpret_cast<jpeg_common_struct*>(&info_));
    if (setjmp(errors_.Jump()) != 0) {
        // The destructor never runs for an object whose constructor throws.
        jpeg_destroy_compress(&info_);
        throw PhotoNotDecodable(errors_.Cause());
    }
    jpeg_create_compress(&info_);
}

JpegEncoder::~JpegEncoder()
{
    jpeg_destroy_compress(&info_);
    // The library leaves this buffer to its caller, so destroying the compressor does not free it.
    std::free(buffer_);
}

std::string JpegEncoder::Encode(const RgbImage& image, const std::string& icc)
{
    Compress(image, icc);
    return {reinterpret_cast<const char*>(buffer_), std::size_t(size_)};
}

void JpegEncoder::Compress(const RgbImage& image, const std::string& icc)
{
    if (setjmp(errors_.Jump()) != 0) throw PhotoNotDecodable(errors_.Cause());
    jpeg_mem_dest(&info_, &buffer_, &size_);
    info_.image_width = JDIMENSION(image.width);
    info_.image_height = JDIMENSION(image.height);
    info_.input_components = RgbImage::kChannels;
    info_.in_color_space = JCS_RGB;
    // Needs in_color_space set first, and overwrites quality, coding and sampling, so those
    // follow.
    jpeg_set_defaults(&info_);
    jpeg_set_quality(&info_, JpegQuality::kPercent, TRUE);
    info_.optimize_coding = TRUE;
    // Each 16x16 pixels give four luma blocks but one block per colour channel.
    info_.comp_info[0].h_samp_factor = 2;
    info_.comp_info[0].v_samp_factor = 2;
    for (int i = 1; i < 3; ++i) {
        info_.comp_info[i].h_samp_factor = 1;
        info_.comp_info[i].v_samp_factor = 1;
    }
    jpeg_start_compress(&info_, TRUE);
    // The profile's markers must come after the start and before the first row.
    if (!icc.empty()) jpeg_write_icc_profile(&info_, reinterpret_cast<const JOCTET*>(icc.data()), unsigned(icc.size()));
    for (int y = 0; y < image.height; ++y) {
        // The library takes rows as non-const pointers but only reads them.
        JSAMPROW row = const_cast<std::uint8_t*>(image.Pixel(0, y));
        jpeg_write_scanlines(&info_, &row, 1);
    }
    jpeg_finish_compress(&info_);
}

}  // namespace pictavelo
