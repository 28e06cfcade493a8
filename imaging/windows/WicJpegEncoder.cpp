/*
 * Encodes an RGB image as a JPEG into a memory stream and returns a copy of the bytes. The order
 * of the calls matters: the options are set before the frame is initialized with them, and size
 * and pixel format come before the pixels. The frame is committed before the encoder, and the
 * stream is read only after both. WicSession::Check turns a failed call into an exception naming
 * its step.
 */
#include "imaging/windows/WicJpegEncoder.h"

#include <vector>

#include "imaging/JpegQuality.h"
#include "imaging/PhotoNotDecodable.h"

namespace pictavelo {

namespace {

using Microsoft::WRL::ComPtr;

// One option of the encoder's frame.
void SetOption(IPropertyBag2& options, const wchar_t* name, const VARIANT& value, const char* step)
{
    PROPBAG2 option{};
    // Write takes pointers without const although it only reads the name and the value, hence the
    // casts.
    option.pstrName = const_cast<LPOLESTR>(name);
    WicSession::Check(options.Write(1, &option, const_cast<VARIANT*>(&value)), step);
}

}  // namespace

std::string WicJpegEncoder::Encode(const RgbImage& image) const
{
    auto& factory = session_.Factory();
    ComPtr<IStream> file;
    // TRUE makes the stream own its memory and free it with its last reference, so nothing is
    // freed here and the bytes are copied out while the stream lives.
    WicSession::Check(::CreateStreamOnHGlobal(nullptr, TRUE, &file), "Making room for the thumbnail");
    ComPtr<IWICBitmapEncoder> encoder;
    WicSession::Check(factory.CreateEncoder(GUID_ContainerFormatJpeg, nullptr, &encoder), "Making a JPEG encoder");
    WicSession::Check(encoder->Initialize(file.Get(), WICBitmapEncoderNoCache), "Starting the JPEG encoder");
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IPropertyBag2> options;
    WicSession::Check(encoder->CreateNewFrame(&frame, &options), "Starting the JPEG encoder");
    VARIANT quality{};
    quality.vt = VT_R4;
    // The option is a float from 0 to 1, so 85 percent is passed as 0.85.
    quality.fltVal = float(JpegQuality::kPercent) / 100;
    SetOption(*options.Get(), L"ImageQuality", quality, "Setting the JPEG quality");
    VARIANT subsampling{};
    subsampling.vt = VT_UI1;
    subsampling.bVal = WICJpegYCrCbSubsampling420;
    SetOption(*options.Get(), L"JpegYCrCbSubsampling", subsampling, "Setting the JPEG colour resolution");
    WicSession::Check(frame->Initialize(options.Get()), "Starting the JPEG encoder");
    WicSession::Check(frame->SetSize(UINT(image.width), UINT(image.height)), "Starting the JPEG encoder");
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    WicSession::Check(frame->SetPixelFormat(&format), "Starting the JPEG encoder");
    // SetPixelFormat overwrites its argument with the nearest format the encoder supports, so
    // success alone doesn't mean that blue-green-red was accepted.
    if (format != GUID_WICPixelFormat24bppBGR)
        throw PhotoNotDecodable("The Windows Imaging Component's JPEG encoder takes no 24-bit colour");

    // The image stays as it is; red and blue change places in a copy.
    std::vector<BYTE> bgr(image.pixels.size());
    for (std::size_t at = 0; at < bgr.size(); at += RgbImage::kChannels) {
        bgr[at] = image.pixels[at + 2];
        bgr[at + 1] = image.pixels[at + 1];
        bgr[at + 2] = image.pixels[at];
    }
    const auto stride = UINT(RgbImage::ByteSize(image.width, 1));
    WicSession::Check(frame->WritePixels(UINT(image.height), stride, UINT(bgr.size()), bgr.data()),
                      "Encoding the thumbnail");
    WicSession::Check(frame->Commit(), "Encoding the thumbnail");
    WicSession::Check(encoder->Commit(), "Encoding the thumbnail");

    HGLOBAL memory = nullptr;
    WicSession::Check(::GetHGlobalFromStream(file.Get(), &memory), "Reading the encoded thumbnail");
    // The memory block may be larger than the file written into it, so the length comes from the
    // stream.
    STATSTG written{};
    WicSession::Check(file->Stat(&written, STATFLAG_NONAME), "Reading the encoded thumbnail");
    const auto* bytes = static_cast<const char*>(::GlobalLock(memory));
    std::string encoded(bytes, std::size_t(written.cbSize.QuadPart));
    ::GlobalUnlock(memory);
    return encoded;
}

}  // namespace pictavelo
