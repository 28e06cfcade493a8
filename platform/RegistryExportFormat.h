#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Registry.h"

// The registry export text (.reg, version 5.00) as the settings file holds it:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Pictavelo]
//   "BackImage"="C:\\Photos\\sky.gif"
//   "BackColour"=dword:00ffffff
//   "Other"=hex(7):41,00,00
//
// Texts escape backslash and double quote with a backslash; data of any other type, and
// texts that would not survive on one line, are written as hex bytes.
namespace pictavelo::RegistryExportFormat {

inline constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";

struct Value {
    std::string name;  // empty for the key's default value, written "@"
    RegistryValueType type;
    std::string data;  // the stored bytes

    bool operator==(const Value&) const = default;
};

struct Key {
    std::string path;  // with its root, e.g. "HKEY_LOCAL_MACHINE\SOFTWARE\Pictavelo"
    std::vector<Value> values;

    const Value* Find(std::string_view name) const;
    // Replaces the value of the same name, or adds it after the others.
    void Set(Value value);

    bool operator==(const Key&) const = default;
};

Key* FindKey(std::vector<Key>& keys, std::string_view path);

// The keys of an export text in file order; nothing when the text is not a whole,
// well-formed export: every line, the last one too, ends in a line end, texts close their
// quotes and a dword has all its eight digits. Lines may end in CR LF or LF; long hex data
// may be continued on the next line with a trailing backslash; ";" starts a comment line.
// Takes time in proportion to the length of the text.
std::optional<std::vector<Key>> Parse(std::string_view text);

// The export text of keys, lines ending in CR LF, an empty line after each key.
std::string Format(const std::vector<Key>& keys);

}  // namespace pictavelo::RegistryExportFormat
