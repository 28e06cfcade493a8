#include "platform/FolderLock.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/FileError.h"
#include "platform/PathText.h"
#include "platform/windows/SystemError.h"
#include "platform/windows/WideText.h"

#include <windows.h>
#undef ReplaceFile  // windows.h's name for ReplaceFileW, not FileSystem's: a unity build sees it beyond this file

namespace pictavelo {

namespace {

// The semaphore's name: the folder's full path, letter case aside as the file system sets it
// aside, hashed, since a name may hold no backslash and only MAX_PATH characters.
std::wstring SemaphoreName(const std::wstring& folder)
{
    std::wstring full(::GetFullPathNameW(folder.c_str(), 0, nullptr, nullptr), L'\0');
    full.resize(::GetFullPathNameW(folder.c_str(), DWORD(full.size()), full.data(), nullptr));
    while (full.size() > 3 && full.back() == L'\\') full.pop_back();
    ::CharUpperBuffW(full.data(), DWORD(full.size()));
    std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a
    for (const wchar_t c : full) hash = (hash ^ std::uint64_t(c)) * 1099511628211ULL;
    wchar_t name[64];
    std::swprintf(name, 64, L"Local\\Pictavelo-album-folder-%016llx", static_cast<unsigned long long>(hash));
    return name;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) : handle_(0)
{
    const auto path = WideText::FromUtf8(PathText::FolderOnDisk(folder));
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        const DWORD error = attributes == INVALID_FILE_ATTRIBUTES ? ::GetLastError() : DWORD(ERROR_DIRECTORY);
        throw FileError("Cannot open the folder", folder, SystemErrorText(error));
    }
    // A semaphore of one, not a mutex: a mutex lets its own thread in a second time. It goes
    // with the last handle to it, so a run that crashed leaves no lock behind.
    const HANDLE semaphore = ::CreateSemaphoreW(nullptr, 1, 1, SemaphoreName(path).c_str());
    if (!semaphore) throw FileError("Cannot open the folder", folder, SystemErrorText(::GetLastError()));
    handle_ = reinterpret_cast<std::intptr_t>(semaphore);
    held_ = ::WaitForSingleObject(semaphore, 0) == WAIT_OBJECT_0;
}

FolderLock::~FolderLock()
{
    // The portable header keeps the system's handle as a number.
    const auto semaphore = reinterpret_cast<HANDLE>(handle_);  // NOLINT(performance-no-int-to-ptr)
    if (held_) ::ReleaseSemaphore(semaphore, 1, nullptr);
    ::CloseHandle(semaphore);
}

}  // namespace pictavelo
