#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "generator/RecordFields.h"

namespace pictavelo {

class RecordMembers;

// A kind of record that Pictavelo keeps as a JSON file beside what it wrote, so that a later run
// knows its own files from the user's: the album's, the design preview's. A person can read
// one; it is read strictly, as any input, and a fault names the file and where in it.
class RecordFormat {
public:
    // marker heads the record as its "format", version follows it; the causes call a record of
    // the format "<article> <name>" ("an album record").
    constexpr RecordFormat(std::string_view marker, std::int64_t version, std::string_view article,
                           std::string_view name)
        : marker_(marker), version_(version), article_(article), name_(name)
    {
    }

    std::string_view Name() const { return name_; }

    // The JSON of the file at path; nothing when there is no file. Throws FileError naming the
    // file and the cause when it can't be read or is no JSON, or names a member twice.
    std::optional<RecordJson> Read(const std::string& path) const;
    // The same for a record too large to hold whole: each element of the list that the record's
    // member streamed names is handed to take as it is read, with its place in the list, and
    // not kept (the member is left an empty list). take may throw FileError.
    using ElementTaker = std::function<void(const RecordJson& element, std::size_t index)>;
    std::optional<RecordJson> Read(const std::string& path, std::string_view streamed, const ElementTaker& take) const;
    // Takes the format marker and the version of the record's own members; throws FileError
    // when the record is of another format or version.
    void ReadHead(RecordMembers& members) const;

    // The record's object begun with the format marker and the version, its members to follow.
    RecordJson Head() const;
    // Writes the record into path whole or not at all; a link in its place is replaced, not
    // followed. Throws FileError.
    static void Write(const std::string& path, const RecordJson& record);
    // The same for a record too large to hold whole: head's members, then the list named
    // streamed, its count elements one to a line, each appended to text by element as it is
    // written (RecordLine).
    using ElementWriter = std::function<void(std::size_t index, std::string& text)>;
    static void Write(const std::string& path, const RecordJson& head, std::string_view streamed, std::size_t count,
                      const ElementWriter& element);

    // Throws FileError naming the file: it is no record of this format, for what.
    [[noreturn]] void Fault(const std::string& path, const std::string& what) const;

private:
    std::string_view marker_;
    std::int64_t version_;
    std::string_view article_;
    std::string_view name_;
};

}  // namespace pictavelo
