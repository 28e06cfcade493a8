#include "imaging/JpegErrors.h"

#include <jerror.h>

#include "imaging/PhotoNotDecodable.h"

namespace pictavelo {

void JpegErrors::AttachTo(jpeg_common_struct& info)
{
    info.err = jpeg_std_error(&manager_);
    manager_.error_exit = &JpegErrors::Exit;
    manager_.emit_message = &JpegErrors::Emit;
}

void JpegErrors::Exit(jpeg_common_struct* info)
{
    // The library's handler is the first member: its address is the JpegErrors'.
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    errors->code_ = info->err->msg_code;
    info->err->format_message(info, errors->message_);
    std::longjmp(errors->jump_, 1);
}

void JpegErrors::Emit(jpeg_common_struct* info, int level)
{
    // Level -1 is a warning; the others are trace messages, never shown.
    if (level < 0) ++info->err->num_warnings;
}

std::string JpegErrors::Cause() const
{
    switch (code_) {
    case JERR_NO_SOI: return "Not a JPEG file";
    case JERR_OUT_OF_MEMORY:
    case JERR_NO_BACKING_STORE: return PhotoNotDecodable::TooLarge().what();
    default: return message_;
    }
}

}  // namespace pictavelo
