#include "generator/RecordLine.h"

#include <array>
#include <charconv>

#include "generator/RecordFields.h"

namespace pictavelo {

namespace {

// A character JSON escapes, escaped as the JSON library escapes it.
void AppendEscaped(std::string& text, char c)
{
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    switch (c) {
    case '"': text += "\\\""; break;
    case '\\': text += "\\\\"; break;
    case '\b': text += "\\b"; break;
    case '\f': text += "\\f"; break;
    case '\n': text += "\\n"; break;
    case '\r': text += "\\r"; break;
    case '\t': text += "\\t"; break;
    default: text.append("\\u00").append(1, kHexDigits[c >> 4]).append(1, kHexDigits[c & 0xF]);
    }
}

// A UTF-8 text in JSON's quotes. Most texts need no escape: what lies between escapes is
// appended whole, which a record of many photos notices.
void AppendQuoted(std::string& text, std::string_view value)
{
    text += '"';
    std::size_t plain = 0;  // where the characters not appended yet begin
    for (std::size_t at = 0; at < value.size(); ++at) {
        const auto c = static_cast<unsigned char>(value[at]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        text.append(value.substr(plain, at - plain));
        AppendEscaped(text, value[at]);
        plain = at + 1;
    }
    text.append(value.substr(plain));
    text += '"';
}

template <typename Whole>
void AppendNumber(std::string& text, Whole value)
{
    std::array<char, 24> digits;  // enough for any 64-bit number and its sign
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    text.append(digits.data(), end);
}

}  // namespace

RecordLine::RecordLine(std::string& text) : text_(text) { text_ += '{'; }

RecordLine& RecordLine::Text(std::string_view name, const std::string& value)
{
    Name(name);
    if (RecordFields::IsUtf8(value)) AppendQuoted(text_, value);
    else text_ += RecordFields::OfText(value).dump();
    return *this;
}

RecordLine& RecordLine::Hash(std::string_view name, std::uint64_t value)
{
    Name(name);
    AppendQuoted(text_, RecordFields::OfHash(value).get_ref<const std::string&>());
    return *this;
}

RecordLine& RecordLine::Number(std::string_view name, std::int64_t value)
{
    Name(name);
    AppendNumber(text_, value);
    return *this;
}

RecordLine& RecordLine::Number(std::string_view name, std::uint64_t value)
{
    Name(name);
    AppendNumber(text_, value);
    return *this;
}

RecordLine& RecordLine::Switch(std::string_view name, bool value)
{
    Name(name);
    text_ += value ? "true" : "false";
    return *this;
}

RecordLine& RecordLine::Object(std::string_view name)
{
    Name(name);
    text_ += '{';
    first_ = true;
    return *this;
}

RecordLine& RecordLine::End()
{
    text_ += '}';
    first_ = false;
    return *this;
}

void RecordLine::Name(std::string_view name)
{
    if (!first_) text_ += ',';
    first_ = false;
    // The record's own member names, which need no escape.
    text_.append(1, '"').append(name).append("\":");
}

}  // namespace pictavelo
