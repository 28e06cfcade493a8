#include "cli/ConsoleMessages.h"

#include <unistd.h>

#include <iostream>
#include <string>

namespace pictavelo {

namespace {

// Message texts break their lines with CR LF, as the pages do; a terminal wants LF.
std::string ForTerminal(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}

}  // namespace

void ConsoleMessages::Show(const Message& message)
{
    // Clears a progress line the message would otherwise run into.
    if (isatty(STDERR_FILENO)) std::cerr << "\r\033[K";
    // The program's own caption goes without saying; others (the settings store's) are named.
    if (message.caption != "Pictavelo") std::cerr << message.caption << ": ";
    std::cerr << ForTerminal(message.text) << '\n';
}

bool ConsoleMessages::AskYesNo(const Message& question)
{
    std::cerr << ForTerminal(question.text);
    if (answerYes_) {
        std::cerr << " Yes\n";
        return true;
    }
    if (!isatty(STDIN_FILENO)) {
        std::cerr << " No (give --yes to answer Yes)\n";
        return false;
    }
    std::cerr << " [Y/n] " << std::flush;
    std::string answer;
    // End of input (Ctrl-D) is no answer to take as Yes: nothing gets overwritten unasked.
    if (!std::getline(std::cin, answer)) {
        std::cerr << "No\n";
        return false;
    }
    return answer.empty() || answer[0] == 'y' || answer[0] == 'Y';
}

}  // namespace pictavelo
