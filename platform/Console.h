#pragma once

#include <string>
#include <vector>

// The console of the command line.
namespace pictavelo::Console {

// Whether standard error, or standard input, is an interactive console rather than a file or
// a pipe. On Windows a console that standard error reaches learns the terminal escapes the
// progress line uses, and takes UTF-8.
bool ErrorIsConsole();
bool InputIsConsole();

// The program's arguments in UTF-8. Windows hands main them in the code page, which can't
// hold every name; they are read again from the wide command line there.
std::vector<std::string> Arguments(int argc, char** argv);

}  // namespace pictavelo::Console
