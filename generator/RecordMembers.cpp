/*
 * Hands out an object's members by name and notes each name handed out, so that NoOthers, called
 * last, can find a member that was not asked for.
 */
#include "generator/RecordMembers.h"

#include <algorithm>

#include "generator/RecordFormat.h"

namespace pictavelo {

RecordMembers::RecordMembers(const RecordValue& object) : object_(object)
{
    if (!object.GetJson().is_object()) object.Fault("is not an object");
    taken_.reserve(object.GetJson().size());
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
    // Only the view is kept, so the name's characters must outlive this object.
    if (member) taken_.push_back(name);
    return member;
}

void RecordMembers::NoOthers() const
{
    // Equal counts mean that nothing is left over, provided no member was taken twice.
    if (taken_.size() == object_.GetJson().size()) return;
    for (const auto& [name, value] : object_.GetJson().items())
        if (std::ranges::find(taken_, name) == taken_.end())
            object_.Fault("has a member \"" + name + "\" that no " + std::string(object_.Format().Name()) + " has");
}

}  // namespace pictavelo
