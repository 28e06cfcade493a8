#pragma once

#include <wincodec.h>
#include <windows.h>
#include <wrl/client.h>
#undef ReplaceFile  // windows.h's name for ReplaceFileW, not FileSystem's: a unity build sees it beyond this file

namespace pictavelo {

// The Windows Imaging Component for the calling thread, for as long as the session lasts: the
// thread joins COM's multithreaded apartment unless it already is in an apartment (a window's
// thread is, in a single-threaded one, where the component works as well), and leaves it again
// at the end. Each thread opens its own session.
class WicSession {
public:
    // Throws PhotoNotDecodable when COM or the component can't be had.
    WicSession();
    ~WicSession();
    WicSession(const WicSession&) = delete;
    WicSession& operator=(const WicSession&) = delete;

    IWICImagingFactory& Factory() const { return *factory_.Get(); }

    // Throws PhotoNotDecodable naming the step and the component's error code when it failed.
    static void Check(HRESULT result, const char* step);

private:
    bool joinedApartment_ = false;
    Microsoft::WRL::ComPtr<IWICImagingFactory> factory_;
};

}  // namespace pictavelo
