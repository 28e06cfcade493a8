/*
 * Builds a place by copying the one it starts from and adding a step, so one parent's place serves
 * all its children, and joins the steps into text on request.
 */
#include "generator/RecordPlace.h"

namespace pictavelo {

RecordPlace RecordPlace::Member(std::string_view name) const { return With({name, 0}); }

RecordPlace RecordPlace::Element(std::size_t index) const { return With({{}, index}); }

RecordPlace RecordPlace::With(Step step) const
{
    auto place = *this;
    if (place.count_ < kMostSteps) place.steps_[place.count_++] = step;
    return place;
}

std::string RecordPlace::Text() const
{
    if (count_ == 0) return "the record";
    std::string text;
    for (std::size_t at = 0; at < count_; ++at) {
        const auto& step = steps_[at];
        if (step.member.empty()) {
            text.append("[").append(std::to_string(step.index)).append("]");
        } else {
            // The steps photos, 3 and stamp give "photos[3].stamp": no dot before an index or at
            // the start.
            if (at > 0) text.append(".");
            text.append(step.member);
        }
    }
    return text;
}

}  // namespace pictavelo
