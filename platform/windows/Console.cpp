/*
 * Tells whether standard input or error is a console by asking for its console mode, and rebuilds
 * the program's arguments as UTF-8 from the wide command line.
 */
#include "platform/Console.h"

#include "platform/windows/WideText.h"

#include <windows.h>
#undef ReplaceFile  // windows.h's name for ReplaceFileW, not FileSystem's: a unity build sees it beyond this file

#include <shellapi.h>

namespace pictavelo::Console {

namespace {

bool IsConsole(DWORD stream)
{
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(stream), &mode) != 0;
}

}  // namespace

// Not a mere question: a yes also switches that console to escape sequences and UTF-8 output.
bool ErrorIsConsole()
{
    const HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (!::GetConsoleMode(error, &mode)) return false;
    ::SetConsoleMode(error, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    ::SetConsoleOutputCP(CP_UTF8);
    return true;
}

bool InputIsConsole() { return IsConsole(STD_INPUT_HANDLE); }

std::vector<std::string> Arguments(int argc, char** argv)
{
    int count = 0;
    const auto wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    // Only when the split fails is argv used, its bytes unconverted.
    if (!wide) return {argv, argv + argc};
    std::vector<std::string> arguments;
    arguments.reserve(count);
    // Converted before the free, since the pointers and their strings share one block.
    for (int index = 0; index < count; ++index) arguments.push_back(WideText::ToUtf8(wide[index]));
    ::LocalFree(wide);
    return arguments;
}

}  // namespace pictavelo::Console
