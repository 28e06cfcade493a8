#pragma once

#include <QString>

#include <string>

namespace pictavelo::test {

// The program keeps texts as std::string; Qt Test prints QStrings when a comparison fails.
inline QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace pictavelo::test
