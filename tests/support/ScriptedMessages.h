#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "messages/UserMessages.h"

namespace pictavelo::test {

// Message boxes that a test answers: every message is recorded, questions take the
// answers queued with Answer (Yes when none is queued, which a test then sees in Questions()).
class ScriptedMessages final : public UserMessages {
public:
    void Show(const Message& message) override;
    bool AskYesNo(const Message& question) override;
    pictavelo::Answer AskYesNoCancel(const Message& question) override;

    void Answer(bool yes) { answers_.push_back(yes); }
    // For Yes/No/Cancel questions, which are answered Yes when none is queued.
    void AnswerThreeWay(pictavelo::Answer answer) { threeWayAnswers_.push_back(answer); }
    // Called with each message as it is shown, to look at the window at that moment.
    void OnShow(std::function<void(const Message&)> look) { look_ = std::move(look); }
    // Runs while each question is up, before it is answered, as the event loop runs while a
    // message box waits for the user.
    void WhileAsking(std::function<void()> wait) { whileAsking_ = std::move(wait); }

    const std::vector<Message>& Shown() const { return shown_; }
    const std::vector<Message>& Questions() const { return questions_; }
    std::vector<std::string> ShownTexts() const;
    void Clear();

private:
    std::vector<Message> shown_;
    std::vector<Message> questions_;
    std::deque<bool> answers_;
    std::deque<pictavelo::Answer> threeWayAnswers_;
    std::function<void(const Message&)> look_;
    std::function<void()> whileAsking_;
};

}  // namespace pictavelo::test
