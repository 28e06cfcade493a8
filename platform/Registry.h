#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace pictavelo {

// Return codes of the registry operations, numbered as the Windows registry functions
// number them, so that a message shows the same code on every platform.
using RegistryStatus = long;
inline constexpr RegistryStatus kErrorSuccess = 0;              // ERROR_SUCCESS
inline constexpr RegistryStatus kErrorFileNotFound = 2;         // ERROR_FILE_NOT_FOUND: no such key or value
inline constexpr RegistryStatus kErrorAccessDenied = 5;         // ERROR_ACCESS_DENIED
inline constexpr RegistryStatus kErrorInvalidHandle = 6;        // ERROR_INVALID_HANDLE: the key is not open
inline constexpr RegistryStatus kErrorMoreData = 234;           // ERROR_MORE_DATA: the data does not fit the buffer
inline constexpr RegistryStatus kErrorRegistryIoFailed = 1016;  // ERROR_REGISTRY_IO_FAILED

// Value types, numbered as the registry numbers them. A value may have any other type
// too; it is kept as it is.
using RegistryValueType = std::uint32_t;
inline constexpr RegistryValueType kRegSz = 1;      // REG_SZ: text, handed over as UTF-8 without a terminating NUL
inline constexpr RegistryValueType kRegBinary = 3;  // REG_BINARY
inline constexpr RegistryValueType kRegDword = 4;   // REG_DWORD: 32-bit number, lowest byte first

enum class RegistryRoot { LocalMachine };

// An open key, valid until CloseKey.
enum class RegistryKey : std::uintptr_t {};

struct OpenedKey {
    RegistryStatus status;
    RegistryKey key;
};

struct QueriedValue {
    RegistryStatus status;
    RegistryValueType type;
    std::size_t byteCount;  // the size of the stored data, also when it did not fit the buffer
};

// A value as the program handles it: text or a 32-bit number.
using RegistryData = std::variant<std::string, std::uint32_t>;

// The four data bytes of a REG_DWORD value.
inline std::string DwordData(std::uint32_t number)
{
    return {char(number & 0xFF), char(number >> 8 & 0xFF), char(number >> 16 & 0xFF), char(number >> 24 & 0xFF)};
}

// The number in REG_DWORD data; missing high bytes count as 0, bytes past the fourth are ignored.
inline std::uint32_t DwordFromData(std::string_view data)
{
    std::uint32_t number = 0;
    for (std::size_t byte = 0; byte < 4 && byte < data.size(); ++byte)
        number |= std::uint32_t(static_cast<unsigned char>(data[byte])) << (8 * byte);
    return number;
}

// The five registry operations the settings store needs. Keys are always opened with
// full access rights, so that a store the user may not change fails at the open.
class Registry {
public:
    virtual ~Registry() = default;

    // Opens an existing key; kErrorFileNotFound when it does not exist.
    virtual OpenedKey OpenKey(RegistryRoot root, std::string_view subkey) = 0;
    // Opens the key, creating it first when it does not exist.
    virtual OpenedKey CreateKey(RegistryRoot root, std::string_view subkey) = 0;
    // Copies the value's data into the front of buffer; kErrorMoreData, with nothing
    // copied, when the data is larger than the buffer.
    virtual QueriedValue QueryValue(RegistryKey key, std::string_view valueName, std::span<char> buffer) = 0;
    // Creates or replaces the value with exactly these data bytes.
    virtual RegistryStatus SetValue(RegistryKey key, std::string_view valueName, RegistryValueType type,
                                    std::string_view data) = 0;
    virtual RegistryStatus CloseKey(RegistryKey key) = 0;
};

}  // namespace pictavelo
