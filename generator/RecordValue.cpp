/*
 * Reads a JSON value as the kind asked for or faults with its place, which Elements and Find
 * extend by one step for each child while passing on the same path and format.
 */
#include "generator/RecordValue.h"

#include "generator/RecordFormat.h"
#include "generator/RecordMembers.h"

namespace pictavelo {

void RecordValue::Fault(const std::string& what) const { format_.Fault(path_, Where() + " " + what); }

std::string RecordValue::Text() const
{
    if (auto text = RecordFields::TextOf(json_)) return *std::move(text);
    Fault(R"(is neither a text nor {"bytes": "lower-case hexadecimal"})");
}

std::uint64_t RecordValue::Hash() const
{
    const auto hash = RecordFields::HashOf(Text());
    if (!hash) Fault("is not 16 lower-case hexadecimal digits");
    return *hash;
}

std::string RecordValue::PlainName() const
{
    auto name = Text();
    if (!RecordFields::IsPlainName(name)) Fault("is not a plain file name");
    return name;
}

bool RecordValue::Switch() const
{
    if (!json_.is_boolean()) Fault("is neither true nor false");
    return json_.get<bool>();
}

std::vector<RecordValue> RecordValue::Elements() const
{
    if (!json_.is_array()) Fault("is not a list");
    std::vector<RecordValue> elements;
    elements.reserve(json_.size());
    // Each element refers to the JSON inside this list, which must outlive it.
    for (std::size_t index = 0; index < json_.size(); ++index)
        elements.push_back(RecordValue(json_[index], where_.Element(index), path_, format_));
    return elements;
}

// The result keeps a reference to this value, so the value must live as long as the result is
// used.
RecordMembers RecordValue::Members() const { return RecordMembers(*this); }

std::optional<RecordValue> RecordValue::Find(std::string_view name) const
{
    // On a value that is no object, find gives end() as well.
    const auto found = json_.find(name);
    if (found == json_.end()) return std::nullopt;
    return RecordValue(*found, where_.Member(name), path_, format_);
}

}  // namespace pictavelo
