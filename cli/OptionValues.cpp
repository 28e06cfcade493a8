#include "cli/OptionValues.h"

namespace pictavelo::OptionValues {

CLI::Option* OneOf(CLI::Option* option, const std::vector<std::string>& words)
{
    // The check's own description would list the words a second time.
    return option->type_name(CLI::detail::join(words, "|"))->check(CLI::IsMember(words).description(""));
}

}  // namespace pictavelo::OptionValues
