/*
 * Opens a JPEG held in memory through the Windows Imaging Component and hands out its rows as RGB.
 * The constructor builds the chain of stream, decoder and frame, and sizes the row buffer for the
 * pixel format the frame reports. ReadRgbRow fills that buffer with the next row and converts it
 * by its channel count. MemoryNeeded works from the header alone, so the memory can be reserved
 * before a decoder exists.
 */
#include "imaging/windows/WicJpegDecoder.h"

#include <algorithm>

#include "imaging/CmykConversion.h"
#include "imaging/PhotoNotDecodable.h"

namespace pictavelo {

namespace {

// The channels of the formats the component decodes JPEG photos into, the only ones it gives.
int ChannelsOf(const WICPixelFormatGUID& format)
{
    if (format == GUID_WICPixelFormat8bppGray) return 1;
    if (format == GUID_WICPixelFormat24bppBGR) return 3;
    if (format == GUID_WICPixelFormat32bppCMYK) return 4;
    throw PhotoNotDecodable("The Windows Imaging Component decodes the photo into an unknown pixel format");
}

constexpr std::size_t kCoefficientBytes = 2;
// The rows handed over and converted, at four bytes a pixel at most.
constexpr std::size_t kRowCopies = 2;
constexpr std::size_t kMostChannels = 4;

}  // namespace

WicJpegDecoder::WicJpegDecoder(const WicSession& session, std::string_view photo)
{
    auto& factory = session.Factory();
    WicSession::Check(factory.CreateStream(&stream_), "Opening the photo");
    // The component only reads the bytes it is handed.
    WicSession::Check(
        stream_->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(photo.data())), DWORD(photo.size())),
        "Opening the photo");
    WicSession::Check(factory.CreateDecoder(GUID_ContainerFormatJpeg, nullptr, &decoder_), "Making a JPEG decoder");
    WicSession::Check(decoder_->Initialize(stream_.Get(), WICDecodeMetadataCacheOnDemand), "Decoding the photo");
    WicSession::Check(decoder_->GetFrame(0, &frame_), "Decoding the photo");
    WicSession::Check(frame_->GetSize(&width_, &height_), "Reading the photo's size");
    WICPixelFormatGUID format{};
    WicSession::Check(frame_->GetPixelFormat(&format), "Reading the photo's pixel format");
    channels_ = ChannelsOf(format);
    decodedRow_.resize(std::size_t(width_) * std::size_t(channels_));
}

void WicJpegDecoder::ReadRgbRow(std::uint8_t* row)
{
    // Each call moves one row down and there is no way back, so a caller makes at most Height()
    // calls.
    const WICRect rect{0, nextRow_++, INT(width_), 1};
    // One row is asked for without padding, so the stride and the buffer's size are the same
    // number.
    WicSession::Check(frame_->CopyPixels(&rect, UINT(decodedRow_.size()), UINT(decodedRow_.size()), decodedRow_.data()),
                      "Reading the photo's pixels");
    const auto* decoded = decodedRow_.data();
    switch (channels_) {
    case 1:
        for (UINT x = 0; x < width_; ++x, row += 3) std::fill_n(row, 3, decoded[x]);
        break;
    case 3:
        for (UINT x = 0; x < width_; ++x, row += 3, decoded += 3) {
            row[0] = decoded[2];
            row[1] = decoded[1];
            row[2] = decoded[0];
        }
        break;
    // Only four channels get here, as ChannelsOf gives 1, 3 or 4 and throws otherwise.
    default:
        // The component gives the inks as they are, an Adobe photo's turned back.
        CmykConversion::ToRgb(decoded, row, width_, false);
    }
}

std::size_t WicJpegDecoder::MemoryNeeded(const JpegFrameHeader& header)
{
    // A 4000 by 3000 colour photo counts 36,000,000 bytes decoded and 32,000 for the rows. If it
    // is progressive with colour at half resolution both ways, its 18,000,000 samples add another
    // 36,000,000.
    const auto decoded = std::size_t(header.Width()) * std::size_t(header.Height()) * std::size_t(header.Components());
    const auto rows = std::size_t(header.Width()) * kMostChannels * kRowCopies;
    return decoded + (header.Progressive() ? header.Samples() * kCoefficientBytes : 0) + rows;
}

}  // namespace pictavelo
