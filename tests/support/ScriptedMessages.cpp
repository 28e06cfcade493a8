/*
 * Stands in for the user at message boxes: each call records its message, then takes the front of
 * the queue for its kind of question, or a fixed answer when that queue is empty. Yes/no
 * questions, three-way questions and button presses have separate queues.
 */
#include "ScriptedMessages.h"

#include <algorithm>
#include <stdexcept>

namespace pictavelo::test {

void ScriptedMessages::Show(const Message& message)
{
    shown_.push_back(message);
    if (look_) look_(message);
}

bool ScriptedMessages::AskYesNo(const Message& question)
{
    questions_.push_back(question);
    // Runs before the queue is looked at, so the callback may still queue the answer.
    if (whileAsking_) whileAsking_();
    if (answers_.empty()) return true;
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
}

bool ScriptedMessages::AskYesNoDefaultNo(const Message& question)
{
    // Queued ahead of the call, so the fallback to Yes in AskYesNo isn't reached.
    if (answers_.empty()) answers_.push_back(false);
    return AskYesNo(question);
}

Answer ScriptedMessages::AskYesNoCancel(const Message& question)
{
    questions_.push_back(question);
    if (whileAsking_) whileAsking_();
    if (threeWayAnswers_.empty()) return Answer::Yes;
    const auto answer = threeWayAnswers_.front();
    threeWayAnswers_.pop_front();
    return answer;
}

std::size_t ScriptedMessages::Choose(const Message& message, const std::vector<std::string>& buttons)
{
    Show(message);
    offered_.push_back(buttons);
    // With three buttons this gives 2; there must be at least one.
    if (presses_.empty()) return buttons.size() - 1;
    const auto button = presses_.front();
    presses_.pop_front();
    const auto pressed = std::ranges::find(buttons, button);
    if (pressed == buttons.end()) throw std::logic_error("The message has no button " + button);
    return std::size_t(pressed - buttons.begin());
}

std::vector<std::string> ScriptedMessages::ShownTexts() const
{
    std::vector<std::string> texts;
    for (const auto& message : shown_) texts.push_back(message.text);
    return texts;
}

void ScriptedMessages::Clear()
{
    // Queued answers, presses and callbacks stay.
    shown_.clear();
    questions_.clear();
    offered_.clear();
}

}  // namespace pictavelo::test
