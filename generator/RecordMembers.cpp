#include "generator/RecordMembers.h"

#include "generator/RecordFormat.h"

namespace pictavelo {

RecordMembers::RecordMembers(const RecordValue& object) : object_(object)
{
    if (!object.GetJson().is_object()) object.Fault("is not an object");
}

RecordValue RecordMembers::Required(std::string_view name)
{
    auto member = Optional(name);
    if (!member) object_.Fault("has no member \"" + std::string(name) + "\"");
    return *std::move(member);
}

std::optional<RecordValue> RecordMembers::Optional(std::string_view name)
{
    auto member = object_.Find(name);
    if (member) taken_.emplace(name);
    return member;
}

void RecordMembers::NoOthers() const
{
    for (const auto& [name, value] : object_.GetJson().items())
        if (!taken_.contains(name))
            object_.Fault("has a member \"" + name + "\" that no " + std::string(object_.Format().Name()) + " has");
}

}  // namespace pictavelo
