#pragma once

#include <string>
#include <string_view>

namespace pictavelo {

// A linked icon in the right-hand cell of a page's title row. The target is already
// encoded for the page.
struct NavigationButton {
    // Buttons that start or leave a section's tour carry the attribute in its spaced form.
    enum class Attribute { Lower, Spaced };

    std::string target;
    Attribute attribute;
    std::string_view label;  // one of PageVocabulary::ButtonLabel
    std::string icon;
};

}  // namespace pictavelo
