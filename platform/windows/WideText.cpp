/*
 * Converts between UTF-8 and UTF-16 in two passes: the first call only measures, the second fills
 * a string of exactly that size.
 */
#include "platform/windows/WideText.h"

#include <windows.h>
#undef ReplaceFile  // windows.h's name for ReplaceFileW, not FileSystem's: a unity build sees it beyond this file

namespace pictavelo::WideText {

std::wstring FromUtf8(std::string_view text)
{
    // Windows fails a conversion of length zero, so empty text returns before the calls.
    if (text.empty()) return {};
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), size);
    return wide;
}

std::string ToUtf8(std::wstring_view text)
{
    if (text.empty()) return {};
    // The length is passed, so the text needs no NUL and the size counts none.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(std::size_t(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), narrow.data(), size, nullptr, nullptr);
    return narrow;
}

}  // namespace pictavelo::WideText
