/*
 * Makes the scaled upright JPEG in memory, going over the photo's file twice. The first pass reads
 * only the markers, which give the size and orientation and so the memory the work will take. That
 * much is reserved from the budget before the file is read whole and decoded. Rows then pass one
 * at a time from the decoder into the downscaler, and the encoder turns its result into the
 * returned bytes.
 */
#include "imaging/windows/WicScaledCopy.h"

#include <io.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "imaging/AreaDownscaler.h"
#include "imaging/ExifOrientation.h"
#include "imaging/PhotoNotDecodable.h"
#include "imaging/windows/JpegFrameHeader.h"
#include "imaging/windows/WicJpegDecoder.h"
#include "imaging/windows/WicJpegEncoder.h"
#include "imaging/windows/WicSession.h"
#include "platform/FileSystem.h"

namespace pictavelo::WicScaledCopy {

namespace {

// The encoder's tables and state.
constexpr std::size_t kWicEncoderBytes = std::size_t(1) << 20;
// Besides the downscaler's upright result: the encoder's copy of it in its own order of
// colours, and the encoded file, each at most as large.
constexpr std::size_t kWicCopies = 2;

struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using PhotoFile = std::unique_ptr<std::FILE, FileClose>;

std::size_t SizeOf(std::FILE& photo)
{
    const auto size = ::_filelengthi64(::_fileno(&photo));
    if (size < 0) throw PhotoNotDecodable("The photo's size could not be read");
    return std::size_t(size);
}

// The whole photo file, read from its start.
std::string Contents(std::FILE& photo, std::size_t size)
{
    std::string contents(size, '\0');
    // Reading the header has moved the stream on, so it goes back to the start first.
    std::rewind(&photo);
    if (std::fread(contents.data(), 1, contents.size(), &photo) != contents.size())
        throw PhotoNotDecodable("The photo could not be read whole");
    return contents;
}

}  // namespace

std::string Make(const std::string& photoPath, const StoredSize& stored, MemoryBudget& budget)
{
    auto opened = FileSystem::OpenForReading(photoPath);
    if (opened.stream == nullptr) throw PhotoNotDecodable(opened.cause);
    // Owns the stream from here on, so it is closed however Make ends.
    const PhotoFile file(opened.stream);
    const JpegFrameHeader header(*file);
    const auto orientation = ExifOrientation::FromExif(header.Exif());
    const auto size = stored(header.Width(), header.Height(), orientation);

    const auto copyBytes = RgbImage::ByteSize(size.width, size.height);
    const auto fileBytes = SizeOf(*file);
    // The file's own bytes count too, since the decoder reads from them for as long as it lives.
    const auto bytes = fileBytes + WicJpegDecoder::MemoryNeeded(header) + kWicEncoderBytes + copyBytes * kWicCopies +
                       AreaDownscaler::MemoryNeeded(header.Width(), size.width, size.height);
    // Multiplied in 64 bits: 65535 by 65535 pixels would overflow an int.
    const auto pixels = std::int64_t(header.Width()) * header.Height();
    // Going over the budget isn't enough to refuse a photo; one of at most kMostPixelsAlone pixels
    // still goes on to Reserve.
    if (bytes > budget.Total() && pixels > ScaledCopy::kMostPixelsAlone) throw PhotoNotDecodable::TooLarge();
    // Declared before the buffers and the decoder, so it is released only after they are gone.
    const auto reservation = budget.Reserve(bytes);

    const auto photo = Contents(*file, fileBytes);
    // Must outlive the decoder, whose COM objects have to go before the session leaves its
    // apartment.
    const WicSession session;
    WicJpegDecoder decoder(session, photo);
    // The reservation and the copy's size were worked out from the header, so they would not hold
    // for another size.
    if (decoder.Width() != header.Width() || decoder.Height() != header.Height())
        throw PhotoNotDecodable("The Windows Imaging Component decodes the photo at another size");
    AreaDownscaler downscaler(decoder.Width(), decoder.Height(), size.width, size.height, orientation);
    std::vector<std::uint8_t> row(RgbImage::ByteSize(decoder.Width(), 1));
    for (int y = 0; y < decoder.Height(); ++y) {
        decoder.ReadRgbRow(row.data());
        downscaler.AddRow(row.data());
    }
    return WicJpegEncoder(session).Encode(downscaler.Result());
}

}  // namespace pictavelo::WicScaledCopy
