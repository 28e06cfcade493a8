#pragma once

#include <csetjmp>
#include <string>

#include <stdio.h>  // jpeglib.h needs FILE and size_t declared before it

#include <jpeglib.h>

namespace pictavelo {

// The error handler of one libjpeg decoder or encoder. A fatal error jumps back to the setjmp
// of the call into the library, which then throws; the frames in between are the library's
// own, so no C++ object is skipped. Warnings (a truncated photo, stray bytes) are counted but
// stay silent: the library decodes on, as a browser does.
class JpegErrors {
public:
    // Attaches the handler to the decoder or encoder before it is created.
    void AttachTo(jpeg_common_struct& info);

    // Where a fatal error jumps to: `if (setjmp(errors.Jump()) != 0) throw ...`.
    std::jmp_buf& Jump() { return jump_; }
    // The cause of the fatal error, short and plain.
    std::string Cause() const;

private:
    // Kept first, so that the library's pointer to it leads back to this object.
    static void Exit(jpeg_common_struct* info);
    static void Emit(jpeg_common_struct* info, int level);

    jpeg_error_mgr manager_{};
    std::jmp_buf jump_{};
    char message_[JMSG_LENGTH_MAX] = {};
    int code_ = 0;
};

}  // namespace pictavelo
