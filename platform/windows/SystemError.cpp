/*
 * Words an error by its portable condition; a code without one keeps the system's own message.
 */
#include "platform/windows/SystemError.h"

#include <system_error>

namespace pictavelo {

std::string SystemErrorText(unsigned long error)
{
    return std::system_category().default_error_condition(int(error)).message();
}

}  // namespace pictavelo
