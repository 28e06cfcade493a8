#include "imaging/Exiv2Library.h"

#include <exiv2/exiv2.hpp>

#include <mutex>

namespace pictavelo::Exiv2Library {

void Prepare()
{
    static std::once_flag prepared;
    // The XMP toolkit under exiv2 shares state between threads; it takes this lock around its use.
    static std::mutex xmpToolkit;
    std::call_once(prepared, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize(
            [](void* mutex, bool lock) {
                if (lock) static_cast<std::mutex*>(mutex)->lock();
                else static_cast<std::mutex*>(mutex)->unlock();
            },
            &xmpToolkit);
    });
}

}  // namespace pictavelo::Exiv2Library
