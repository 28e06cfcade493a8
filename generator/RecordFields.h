#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pictavelo {

// A record's JSON. Its members keep the order they are written in, so that a record reads from
// its format down.
using RecordJson = nlohmann::ordered_json;

// How the records Pictavelo keeps beside what it wrote (RecordFormat) hold texts, content hashes
// and file names, both ways.
namespace RecordFields {

// JSON holds UTF-8 alone; a text of other bytes (a file name in Latin-1 on Linux) is kept as
// its bytes in lower-case hexadecimal: {"bytes": "436166e9"}.
RecordJson OfText(const std::string& text);
// Whether the text is UTF-8, which OfText keeps as it is.
bool IsUtf8(std::string_view text);
// The text that OfText kept; nothing when the value is neither form.
std::optional<std::string> TextOf(const RecordJson& json);

// A content hash as 16 lower-case hexadecimal digits.
RecordJson OfHash(std::uint64_t hash);
// The hash that OfHash kept; nothing when the text is not 16 lower-case hexadecimal digits.
std::optional<std::uint64_t> HashOf(std::string_view text);

// A name of one file: not empty, "." or "..", and without "/", NUL or, on Windows (where a
// record may be read too), "\". On POSIX a backslash is a character like any other, and a
// photo's name may hold one.
bool IsPlainName(std::string_view name);

}  // namespace RecordFields

}  // namespace pictavelo
