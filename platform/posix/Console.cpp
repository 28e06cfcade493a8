/*
 * Tells whether standard error and input are terminals, and copies the program's arguments into
 * strings unchanged.
 */
#include "platform/Console.h"

#include <unistd.h>

namespace pictavelo::Console {

bool ErrorIsConsole() { return ::isatty(STDERR_FILENO) != 0; }

bool InputIsConsole() { return ::isatty(STDIN_FILENO) != 0; }

std::vector<std::string> Arguments(int argc, char** argv) { return {argv, argv + argc}; }

}  // namespace pictavelo::Console
