#pragma once

#include "messages/UserMessages.h"

namespace pictavelo {

// The program's messages and questions as modal message boxes over the active window.
class MessageBoxes final : public UserMessages {
public:
    void Show(const Message& message) override;
    bool AskYesNo(const Message& question) override;
    Answer AskYesNoCancel(const Message& question) override;
    bool AskYesNoDefaultNo(const Message& question) override;
    std::size_t Choose(const Message& message, const std::vector<std::string>& buttons) override;
};

}  // namespace pictavelo
