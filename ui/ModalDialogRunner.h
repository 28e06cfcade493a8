#pragma once

#include "preview/DialogRunner.h"

namespace pictavelo {

// Shows the dialog modally and returns when it is closed.
class ModalDialogRunner final : public DialogRunner {
public:
    void Run(QDialog& dialog) override;
};

}  // namespace pictavelo
