#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generator/RecordFields.h"
#include "generator/RecordPlace.h"

namespace pictavelo {

class RecordFormat;
class RecordMembers;

// A value of a record being read and where it lies in it ("photos[3].stamp.size"), taken as the
// kind of value it must be: any other kind makes the file no record of its format.
class RecordValue {
public:
    // The whole record read from the file at path.
    RecordValue(const RecordJson& json, const std::string& path, const RecordFormat& format)
        : RecordValue(json, {}, path, format)
    {
    }

    // A value read apart from the record, such as an element of a list read one at a time.
    RecordValue(const RecordJson& json, const RecordPlace& where, const std::string& path, const RecordFormat& format)
        : json_(json), where_(where), path_(path), format_(format)
    {
    }

    const RecordJson& GetJson() const { return json_; }
    const std::string& RecordFilePath() const { return path_; }
    const RecordFormat& Format() const { return format_; }
    // Where the value lies, as the causes name it.
    std::string Where() const { return where_.Text(); }

    // Throws FileError naming the record file: it is no record, for what lies here.
    [[noreturn]] void Fault(const std::string& what) const;

    std::string Text() const;
    // A content hash (RecordFields::OfHash).
    std::uint64_t Hash() const;
    // A text that is the name of one file (RecordFields::IsPlainName).
    std::string PlainName() const;

    template <std::integral Number>
    Number WholeNumber() const
    {
        // The parser keeps a number below zero as signed, any other as unsigned.
        if (json_.is_number_unsigned()) {
            if (const auto number = json_.get<std::uint64_t>(); std::in_range<Number>(number)) return Number(number);
        } else if (json_.is_number_integer()) {
            if (const auto number = json_.get<std::int64_t>(); std::in_range<Number>(number)) return Number(number);
        }
        Fault("is not a whole number from " + std::to_string(std::numeric_limits<Number>::min()) + " to " +
              std::to_string(std::numeric_limits<Number>::max()));
    }

    bool Switch() const;
    std::vector<RecordValue> Elements() const;
    RecordMembers Members() const;
    // The object's member of that name; nothing when it has none.
    std::optional<RecordValue> Find(std::string_view name) const;

private:
    const RecordJson& json_;
    RecordPlace where_;
    const std::string& path_;
    const RecordFormat& format_;
};

}  // namespace pictavelo
