#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace pictavelo {

// Where a value lies in a record ("photos[3].stamp.size"), kept as its steps and spelt out only
// when a fault names it: a record is read value by value, and is rarely at fault.
class RecordPlace {
public:
    // The member of that name of the value here; the name must outlive the place.
    RecordPlace Member(std::string_view name) const;
    // The element at that index of the list here.
    RecordPlace Element(std::size_t index) const;
    // The place as the causes name it; "the record" for the record itself.
    std::string Text() const;

private:
    struct Step {
        std::string_view member;  // empty for an element of a list
        std::size_t index = 0;
    };
    // Deeper than any record goes; a place deeper still is named by its first steps.
    static constexpr std::size_t kMostSteps = 8;

    RecordPlace With(Step step) const;

    std::array<Step, kMostSteps> steps_{};
    std::size_t count_ = 0;
};

}  // namespace pictavelo
