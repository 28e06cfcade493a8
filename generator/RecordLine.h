#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pictavelo {

// An object of a record written straight as compact JSON text, member after member, for a
// record too large to be built as JSON values first. Texts and hashes are kept as
// RecordFields keeps them, so that the record reads back as any other.
class RecordLine {
public:
    // Opens the object at the end of text.
    explicit RecordLine(std::string& text);

    RecordLine& Text(std::string_view name, const std::string& value);
    RecordLine& Hash(std::string_view name, std::uint64_t value);
    RecordLine& Number(std::string_view name, std::int64_t value);
    RecordLine& Number(std::string_view name, std::uint64_t value);
    RecordLine& Switch(std::string_view name, bool value);
    // Opens an object as the member name, to be ended by End before the next member of this one.
    RecordLine& Object(std::string_view name);
    // Ends the object opened last.
    RecordLine& End();

private:
    // The member's name, after a comma when another member precedes it.
    void Name(std::string_view name);

    std::string& text_;
    bool first_ = true;
};

}  // namespace pictavelo
