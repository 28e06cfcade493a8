#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/RecordValue.h"

namespace pictavelo {

// The members of an object of a record, each taken once by its name: a member missing, or one
// left over that no record of its format has, makes the file no record.
class RecordMembers {
public:
    explicit RecordMembers(const RecordValue& object);

    RecordValue Required(std::string_view name);
    std::optional<RecordValue> Optional(std::string_view name);
    // Once every member a record has is taken.
    void NoOthers() const;

private:
    const RecordValue& object_;
    // The names of the members taken; each is taken once, as the record names each once.
    std::vector<std::string_view> taken_;
};

}  // namespace pictavelo
