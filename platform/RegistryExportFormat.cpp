#include "platform/RegistryExportFormat.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <unordered_map>

namespace pictavelo::RegistryExportFormat {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Editors on Windows like to put one in front of a text file saved as UTF-8.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
// A REG_DWORD is written with all its eight digits; fewer are a line cut short.
constexpr int kDwordDigits = 8;

std::string_view TrimmedRight(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

std::string_view TrimmedLeft(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

bool ConsumePrefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The lines of text with their line ends and trailing blanks removed, a line that ends
// in a backslash joined with the next one.
std::vector<std::string> LogicalLines(std::string_view text)
{
    std::vector<std::string> lines;
    bool continued = false;
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find('\n', start), text.size());
        const auto line = TrimmedRight(text.substr(start, end - start));
        start = end + 1;
        if (continued) lines.back() += TrimmedLeft(line);
        else lines.emplace_back(line);
        auto& last = lines.back();
        continued = !last.empty() && last.back() == '\\' && last.front() != ';';
        if (continued) last.pop_back();
    }
    return lines;
}

// A text in double quotes at the front of rest, its escapes resolved; rest moves past it.
std::optional<std::string> TakeQuoted(std::string_view& rest)
{
    if (!ConsumePrefix(rest, "\"")) return std::nullopt;
    std::string text;
    for (std::size_t at = 0; at < rest.size(); ++at) {
        const char c = rest[at];
        if (c == '"') {
            rest.remove_prefix(at + 1);
            return text;
        }
        if (c == '\\') {
            if (++at == rest.size() || (rest[at] != '\\' && rest[at] != '"')) return std::nullopt;
        }
        text += rest[at];
    }
    return std::nullopt;
}

std::optional<std::uint32_t> ParseHex(std::string_view digits, std::size_t maxDigits)
{
    std::uint32_t number = 0;
    if (digits.empty() || digits.size() > maxDigits) return std::nullopt;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

// "41,00,ff" as bytes; the empty text is no bytes.
std::optional<std::string> ParseHexBytes(std::string_view list)
{
    std::string bytes;
    while (!list.empty()) {
        const auto comma = std::min(list.find(','), list.size());
        const auto byte = ParseHex(list.substr(0, comma), 2);
        if (!byte) return std::nullopt;
        bytes += char(*byte);
        list.remove_prefix(comma);
        if (ConsumePrefix(list, ",") && list.empty()) return std::nullopt;
    }
    return bytes;
}

std::optional<Value> ParseValueLine(std::string_view line)
{
    Value value;
    if (!ConsumePrefix(line, "@")) {
        auto name = TakeQuoted(line);
        if (!name) return std::nullopt;
        value.name = std::move(*name);
    }
    if (!ConsumePrefix(line, "=")) return std::nullopt;

    if (line.starts_with('"')) {
        auto text = TakeQuoted(line);
        if (!text || !line.empty()) return std::nullopt;
        value.type = kRegSz;
        value.data = std::move(*text);
        return value;
    }
    if (ConsumePrefix(line, "dword:")) {
        const auto number = line.size() == kDwordDigits ? ParseHex(line, kDwordDigits) : std::nullopt;
        if (!number) return std::nullopt;
        value.type = kRegDword;
        value.data = DwordData(*number);
        return value;
    }
    if (ConsumePrefix(line, "hex:")) {
        value.type = kRegBinary;
    } else if (ConsumePrefix(line, "hex(")) {
        const auto close = line.find("):");
        const auto type = close == std::string_view::npos ? std::nullopt : ParseHex(line.substr(0, close), 8);
        if (!type) return std::nullopt;
        value.type = *type;
        line.remove_prefix(close + 2);
    } else {
        return std::nullopt;
    }
    auto bytes = ParseHexBytes(line);
    if (!bytes) return std::nullopt;
    value.data = std::move(*bytes);
    return value;
}

// "[path]"; deletion entries ("[-path]") belong to import files, not to a store.
std::optional<std::string> ParseKeyLine(std::string_view line)
{
    if (!ConsumePrefix(line, "[") || !line.ends_with(']')) return std::nullopt;
    line.remove_suffix(1);
    if (line.empty() || line.front() == '-') return std::nullopt;
    return std::string(line);
}

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '\\' || c == '"') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string LowerHex(std::uint32_t number, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*x", digits, unsigned(number));
    return text;
}

// A text holding a NUL or a line break would not read back from a quoted line.
bool FitsQuoted(std::string_view text)
{
    return text.find_first_of(std::string_view("\0\r\n", 3)) == std::string_view::npos;
}

std::string FormatValue(const Value& value)
{
    std::string line = (value.name.empty() ? std::string("@") : Quoted(value.name)) + "=";
    if (value.type == kRegSz && FitsQuoted(value.data)) return line + Quoted(value.data);
    if (value.type == kRegDword && value.data.size() == 4)
        return line + "dword:" + LowerHex(DwordFromData(value.data), kDwordDigits);
    line += value.type == kRegBinary ? std::string("hex:") : "hex(" + LowerHex(value.type, 1) + "):";
    for (std::size_t at = 0; at < value.data.size(); ++at) {
        if (at > 0) line += ',';
        line += LowerHex(static_cast<unsigned char>(value.data[at]), 2);
    }
    return line;
}

// The keys of a file as they are read, with the place of every key and value by name, so
// that a value listed again replaces the first without a search through all before it.
class KeysBeingRead {
public:
    // A key listed twice holds the values of both listings, as an import would make it.
    void StartKey(std::string path)
    {
        const auto [found, added] = keyAt_.try_emplace(path, keys_.size());
        if (added) {
            keys_.push_back({std::move(path), {}});
            valueAt_.emplace_back();
        }
        current_ = found->second;
    }

    // False when no key has been started.
    bool AddValue(Value value)
    {
        if (!current_) return false;
        auto& values = keys_[*current_].values;
        const auto [found, added] = valueAt_[*current_].try_emplace(value.name, values.size());
        if (added) values.push_back(std::move(value));
        else values[found->second] = std::move(value);
        return true;
    }

    std::vector<Key> Take() { return std::move(keys_); }

private:
    std::vector<Key> keys_;
    std::unordered_map<std::string, std::size_t> keyAt_;
    std::vector<std::unordered_map<std::string, std::size_t>> valueAt_;  // one for each key
    std::optional<std::size_t> current_;
};

}  // namespace

const Value* Key::Find(std::string_view name) const
{
    const auto found = std::ranges::find(values, name, &Value::name);
    return found == values.end() ? nullptr : &*found;
}

void Key::Set(Value value)
{
    const auto found = std::ranges::find(values, value.name, &Value::name);
    if (found == values.end()) values.push_back(std::move(value));
    else *found = std::move(value);
}

Key* FindKey(std::vector<Key>& keys, std::string_view path)
{
    const auto found = std::ranges::find(keys, path, &Key::path);
    return found == keys.end() ? nullptr : &*found;
}

std::optional<std::vector<Key>> Parse(std::string_view text)
{
    ConsumePrefix(text, kUtf8ByteOrderMark);
    // Every line the writer writes ends in a line end: a file that does not was cut short.
    if (!text.ends_with('\n')) return std::nullopt;
    const auto lines = LogicalLines(text);
    if (lines.front() != kHeader) return std::nullopt;

    KeysBeingRead keys;
    for (std::size_t at = 1; at < lines.size(); ++at) {
        const std::string_view line = lines[at];
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            auto path = ParseKeyLine(line);
            if (!path) return std::nullopt;
            keys.StartKey(std::move(*path));
            continue;
        }
        auto value = ParseValueLine(line);
        if (!value || !keys.AddValue(std::move(*value))) return std::nullopt;
    }
    return keys.Take();
}

std::string Format(const std::vector<Key>& keys)
{
    std::string text = std::string(kHeader) + std::string(kLineEnd) + std::string(kLineEnd);
    for (const auto& key : keys) {
        text += "[" + key.path + "]" + std::string(kLineEnd);
        for (const auto& value : key.values) text += FormatValue(value) + std::string(kLineEnd);
        text += kLineEnd;
    }
    return text;
}

}  // namespace pictavelo::RegistryExportFormat
