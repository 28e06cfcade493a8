#include "imaging/windows/WicSession.h"

#include <cstdio>
#include <string>

#include "imaging/PhotoNotDecodable.h"

namespace pictavelo {

WicSession::WicSession()
{
    const HRESULT joined = ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    // A thread in a single-threaded apartment stays there; it must not leave what it didn't join.
    if (joined != RPC_E_CHANGED_MODE) Check(joined, "Starting COM");
    joinedApartment_ = SUCCEEDED(joined);
    const HRESULT created = ::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                               IID_PPV_ARGS(factory_.GetAddressOf()));
    if (FAILED(created) && joinedApartment_) ::CoUninitialize();
    Check(created, "Starting the Windows Imaging Component");
}

WicSession::~WicSession()
{
    // Every COM object goes before the apartment does.
    factory_.Reset();
    if (joinedApartment_) ::CoUninitialize();
}

void WicSession::Check(HRESULT result, const char* step)
{
    if (SUCCEEDED(result)) return;
    char code[16];
    std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
    throw PhotoNotDecodable(std::string(step) + " failed in the Windows Imaging Component (" + code + ")");
}

}  // namespace pictavelo
