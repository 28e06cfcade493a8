#include "imaging/ThumbnailMaker.h"

#include <io.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "imaging/AreaDownscaler.h"
#include "imaging/ExifOrientation.h"
#include "imaging/PhotoNotDecodable.h"
#include "imaging/ThumbnailGeometry.h"
#include "imaging/windows/JpegFrameHeader.h"
#include "imaging/windows/WicJpegDecoder.h"
#include "imaging/windows/WicJpegEncoder.h"
#include "imaging/windows/WicSession.h"
#include "platform/FileSystem.h"

namespace pictavelo {

namespace {

// The encoder's tables and state.
constexpr std::size_t kWicEncoderBytes = std::size_t(1) << 20;
// Besides the downscaler's result: its upright copy, the encoder's copy of that in its own
// order of colours, and the encoded file, each at most as large.
constexpr std::size_t kWicThumbnailCopies = 3;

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
    std::rewind(&photo);
    if (std::fread(contents.data(), 1, contents.size(), &photo) != contents.size())
        throw PhotoNotDecodable("The photo could not be read whole");
    return contents;
}

}  // namespace

// The Windows Imaging Component decodes the photo at full size (Wine's offers no scaled
// decoding); the rest is as on the other systems: averaged down, turned upright by its EXIF
// orientation, encoded at the same quality.
void ThumbnailMaker::Make(const std::string& photoPath, const std::string& thumbnailPath) const
{
    std::string thumbnail;
    {
        auto opened = FileSystem::OpenForReading(photoPath);
        if (opened.stream == nullptr) throw PhotoNotDecodable(opened.cause);
        const PhotoFile file(opened.stream);
        const JpegFrameHeader header(*file);
        const auto orientation = ExifOrientation::FromExif(header.Exif());
        const ThumbnailGeometry geometry(header.Width(), header.Height(), orientation, height_);

        const auto thumbnailBytes = RgbImage::ByteSize(geometry.StoredWidth(), geometry.StoredHeight());
        const auto fileBytes = SizeOf(*file);
        const auto bytes =
            fileBytes + WicJpegDecoder::MemoryNeeded(header) + kWicEncoderBytes + thumbnailBytes * kWicThumbnailCopies +
            AreaDownscaler::MemoryNeeded(header.Width(), geometry.StoredWidth(), geometry.StoredHeight());
        const auto pixels = std::int64_t(header.Width()) * header.Height();
        if (bytes > budget_.Total() && pixels > kMostPixelsAlone) throw PhotoNotDecodable::TooLarge();
        const auto reservation = budget_.Reserve(bytes);

        const auto photo = Contents(*file, fileBytes);
        const WicSession session;
        WicJpegDecoder decoder(session, photo);
        if (decoder.Width() != header.Width() || decoder.Height() != header.Height())
            throw PhotoNotDecodable("The Windows Imaging Component decodes the photo at another size");
        AreaDownscaler downscaler(decoder.Width(), decoder.Height(), geometry.StoredWidth(), geometry.StoredHeight());
        std::vector<std::uint8_t> row(RgbImage::ByteSize(decoder.Width(), 1));
        for (int y = 0; y < decoder.Height(); ++y) {
            decoder.ReadRgbRow(row.data());
            downscaler.AddRow(row.data());
        }
        thumbnail = WicJpegEncoder(session).Encode(orientation.Upright(downscaler.Result()));
    }
    FileSystem::WriteFile(thumbnailPath, thumbnail);
}

}  // namespace pictavelo
