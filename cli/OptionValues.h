#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

// What the options' values are, as --help names them.
namespace pictavelo::OptionValues {

inline constexpr const char* kFolder = "DIR";
inline constexpr const char* kFile = "FILE";
inline constexpr const char* kColour = "#RRGGBB";

// The option takes only these words; help shows them as "a|b|c".
CLI::Option* OneOf(CLI::Option* option, const std::vector<std::string>& words);

}  // namespace pictavelo::OptionValues
