#pragma once

#include <string>

namespace pictavelo {

enum class MessageIcon { Warning, Information };

struct Message {
    std::string text;
    std::string caption = "Pictavelo";
    MessageIcon icon = MessageIcon::Warning;
};

enum class Answer { Yes, No, Cancel };

// The message boxes of the program. The window shows them as dialogs, the command
// line prints them and answers questions from its options, tests record them.
class UserMessages {
public:
    virtual ~UserMessages() = default;
    virtual void Show(const Message& message) = 0;
    // A Yes/No question with Yes as the default answer; true means Yes.
    virtual bool AskYesNo(const Message& question) = 0;
    // A Yes/No/Cancel question with Yes as the default answer. Where there is no way to
    // cancel, it is asked as a Yes/No question.
    virtual Answer AskYesNoCancel(const Message& question) { return AskYesNo(question) ? Answer::Yes : Answer::No; }
};

}  // namespace pictavelo
