#include "generator/RecordLine.h"

#include "generator/RecordFields.h"

namespace pictavelo {

namespace {

// A UTF-8 text in JSON's quotes, escaped as the JSON library escapes it.
void AppendQuoted(std::string& text, std::string_view value)
{
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    text += '"';
    for (const char c : value) {
        switch (c) {
        case '"': text += "\\\""; break;
        case '\\': text += "\\\\"; break;
        case '\b': text += "\\b"; break;
        case '\f': text += "\\f"; break;
        case '\n': text += "\\n"; break;
        case '\r': text += "\\r"; break;
        case '\t': text += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                text.append("\\u00").append(1, kHexDigits[c >> 4]).append(1, kHexDigits[c & 0xF]);
            } else {
                text += c;
            }
        }
    }
    text += '"';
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
    text_ += std::to_string(value);
    return *this;
}

RecordLine& RecordLine::Number(std::string_view name, std::uint64_t value)
{
    Name(name);
    text_ += std::to_string(value);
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
    AppendQuoted(text_, name);
    text_ += ':';
}

}  // namespace pictavelo
