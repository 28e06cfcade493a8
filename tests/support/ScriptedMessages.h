#pragma once

#include <deque>
#include <functional>
#include <string>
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
    // Takes the answers queued with Answer as AskYesNo does, but No when none is queued.
    bool AskYesNoDefaultNo(const Message& question) override;
    // Records the message as shown and its buttons as offered.
    std::size_t Choose(const Message& message, const std::vector<std::string>& buttons) override;

    void Answer(bool yes) { answers_.push_back(yes); }
    // For Yes/No/Cancel questions, which are answered Yes when none is queued.
    void AnswerThreeWay(pictavelo::Answer answer) { threeWayAnswers_.push_back(answer); }
    // For messages with buttons of their own: the button chosen, by its text. Without one
    // queued, the last button is chosen, as Escape does.
    void Press(std::string button) { presses_.push_back(std::move(button)); }
    // Called with each message as it is shown, to look at the window at that moment.
    void OnShow(std::function<void(const Message&)> look) { look_ = std::move(look); }
    // Runs while each question is up, before it is answered, as the event loop runs while a
    // message box waits for the user.
    void WhileAsking(std::function<void()> wait) { whileAsking_ = std::move(wait); }

    const std::vector<Message>& Shown() const { return shown_; }
    const std::vector<Message>& Questions() const { return questions_; }
    // The buttons of each message that had its own, in order.
    const std::vector<std::vector<std::string>>& Offered() const { return offered_; }
    std::vector<std::string> ShownTexts() const;
    void Clear();

private:
    std::vector<Message> shown_;
    std::vector<Message> questions_;
    std::deque<bool> answers_;
    std::deque<pictavelo::Answer> threeWayAnswers_;
    std::vector<std::vector<std::string>> offered_;
    std::deque<std::string> presses_;
    std::function<void(const Message&)> look_;
    std::function<void()> whileAsking_;
};

}  // namespace pictavelo::test
