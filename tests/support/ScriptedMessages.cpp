#include "ScriptedMessages.h"

namespace pictavelo::test {

void ScriptedMessages::Show(const Message& message)
{
    shown_.push_back(message);
    if (look_) look_(message);
}

bool ScriptedMessages::AskYesNo(const Message& question)
{
    questions_.push_back(question);
    if (whileAsking_) whileAsking_();
    if (answers_.empty()) return true;
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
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

std::vector<std::string> ScriptedMessages::ShownTexts() const
{
    std::vector<std::string> texts;
    for (const auto& message : shown_) texts.push_back(message.text);
    return texts;
}

void ScriptedMessages::Clear()
{
    shown_.clear();
    questions_.clear();
}

}  // namespace pictavelo::test
