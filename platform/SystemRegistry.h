#pragma once

// The registry of the platform the program runs on, as the front ends open it: the system
// registry on Windows, the user's store file elsewhere.
#ifdef _WIN32
#include "platform/windows/RegistryOfWindows.h"
#else
#include "platform/posix/RegistryFile.h"
#endif

namespace pictavelo {

#ifdef _WIN32
using SystemRegistry = RegistryOfWindows;
#else
using SystemRegistry = RegistryFile;
#endif

}  // namespace pictavelo
