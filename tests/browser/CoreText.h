#pragma once

#include <QString>

#include <string_view>

namespace albumcheck {

// The core's names are UTF-8 text.
inline QString FromCore(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace albumcheck
