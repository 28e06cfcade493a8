#include "platform/windows/RegistryOfWindows.h"

#include <algorithm>
#include <string>

#include "platform/windows/WideText.h"

#include <windows.h>
#undef ReplaceFile  // windows.h's name for ReplaceFileW, not FileSystem's: a unity build sees it beyond this file

namespace pictavelo {

namespace {

HKEY RootKey(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::LocalMachine: return HKEY_LOCAL_MACHINE;
    }
    return HKEY_LOCAL_MACHINE;
}

// The portable header keeps the system's key handle as a number.
HKEY AsHkey(RegistryKey key)
{
    return reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(key));  // NOLINT(performance-no-int-to-ptr)
}

RegistryKey AsKey(HKEY key) { return RegistryKey{reinterpret_cast<std::uintptr_t>(key)}; }

// The UTF-8 text of REG_SZ data, without the terminating NUL the registry keeps.
std::string TextOfData(const std::wstring& data)
{
    std::wstring_view text = data;
    if (!text.empty() && text.back() == L'\0') text.remove_suffix(1);
    return WideText::ToUtf8(text);
}

}  // namespace

// Keys are opened with every right, so that a store the user may not change fails at the open.
OpenedKey RegistryOfWindows::OpenKey(RegistryRoot root, std::string_view subkey)
{
    HKEY key = nullptr;
    const auto status = ::RegOpenKeyExW(RootKey(root), WideText::FromUtf8(subkey).c_str(), 0, KEY_ALL_ACCESS, &key);
    return {status, status == ERROR_SUCCESS ? AsKey(key) : RegistryKey{}};
}

OpenedKey RegistryOfWindows::CreateKey(RegistryRoot root, std::string_view subkey)
{
    HKEY key = nullptr;
    const auto status = ::RegCreateKeyExW(RootKey(root), WideText::FromUtf8(subkey).c_str(), 0, nullptr,
                                          REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    return {status, status == ERROR_SUCCESS ? AsKey(key) : RegistryKey{}};
}

QueriedValue RegistryOfWindows::QueryValue(RegistryKey key, std::string_view valueName, std::span<char> buffer)
{
    const auto name = WideText::FromUtf8(valueName);
    DWORD type = 0;
    DWORD size = 0;
    auto status = ::RegQueryValueExW(AsHkey(key), name.c_str(), nullptr, &type, nullptr, &size);
    if (status != ERROR_SUCCESS) return {status, 0, 0};
    // The data is read whole first: text must be converted before it can be measured.
    std::string data(size, '\0');
    status = ::RegQueryValueExW(AsHkey(key), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
    if (status != ERROR_SUCCESS) return {status, 0, 0};
    data.resize(size);
    if (type == REG_SZ) {
        std::wstring text(data.size() / sizeof(wchar_t), L'\0');
        std::copy_n(data.data(), text.size() * sizeof(wchar_t), reinterpret_cast<char*>(text.data()));
        data = TextOfData(text);
    }
    if (data.size() > buffer.size()) return {kErrorMoreData, type, data.size()};
    std::ranges::copy(data, buffer.begin());
    return {kErrorSuccess, type, data.size()};
}

RegistryStatus RegistryOfWindows::SetValue(RegistryKey key, std::string_view valueName, RegistryValueType type,
                                           std::string_view data)
{
    const auto name = WideText::FromUtf8(valueName);
    if (type == kRegSz) {
        const auto text = WideText::FromUtf8(data);
        const auto bytes = DWORD((text.size() + 1) * sizeof(wchar_t));
        return ::RegSetValueExW(AsHkey(key), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                bytes);
    }
    return ::RegSetValueExW(AsHkey(key), name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                            DWORD(data.size()));
}

RegistryStatus RegistryOfWindows::CloseKey(RegistryKey key) { return ::RegCloseKey(AsHkey(key)); }

}  // namespace pictavelo
