#pragma once

#include <cstddef>
#include <string>
#include <vector>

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
    // A Yes/No question with No as the default answer, for a step that can't be undone; true
    // means Yes. Where there is no one to ask, the message is shown and the answer is No.
    virtual bool AskYesNoDefaultNo(const Message& question)
    {
        Show(question);
        return false;
    }
    // A message with buttons of its own, named in order, of which the first is the default one
    // and the last only closes the message, as Escape and the close box do; the answer is the
    // index of the button chosen. Where no buttons can be offered, the message is shown as it
    // is and the answer is the last button.
    virtual std::size_t Choose(const Message& message, const std::vector<std::string>& buttons)
    {
        Show(message);
        return buttons.size() - 1;
    }
    // The message that ends a Create Album that has made its album, whose home page is homePage.
    // The window offers to open the album from it; elsewhere it is shown as it is.
    virtual void ShowAlbumCreated(const Message& message, [[maybe_unused]] const std::string& homePage)
    {
        Show(message);
    }
};

}  // namespace pictavelo
