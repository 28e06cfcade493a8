#include "cli/ConsoleMessages.h"

#include <iostream>
#include <string>

#include "cli/TerminalText.h"
#include "platform/Console.h"

namespace pictavelo {

void ConsoleMessages::Show(const Message& message)
{
    // Clears a progress line the message would otherwise run into.
    if (Console::ErrorIsConsole()) std::cerr << "\r\033[K";
    // The program's own caption goes without saying; others (the settings store's) are named.
    if (message.caption != "Pictavelo") std::cerr << TerminalText::Escaped(message.caption) << ": ";
    std::cerr << TerminalText::MessageLines(message.text) << '\n';
}

bool ConsoleMessages::AskYesNo(const Message& question)
{
    std::cerr << TerminalText::MessageLines(question.text);
    if (answerYes_) {
        std::cerr << " Yes\n";
        return true;
    }
    if (!Console::InputIsConsole()) {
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
