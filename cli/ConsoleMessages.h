#pragma once

#include "messages/UserMessages.h"

namespace pictavelo {

// Messages on standard error. The question is answered by --yes, else asked on the
// terminal (Enter is Yes, end of input No), else answered No.
class ConsoleMessages : public UserMessages {
public:
    explicit ConsoleMessages(bool answerYes) : answerYes_(answerYes) {}

    void Show(const Message& message) override;
    bool AskYesNo(const Message& question) override;

private:
    bool answerYes_;
};

}  // namespace pictavelo
