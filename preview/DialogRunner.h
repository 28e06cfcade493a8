#pragma once

class QDialog;

namespace pictavelo {

// Runs the program's own modal dialogs (the tip of the day, the About box, the design
// preview): as modal
// dialogs in the program, answered at once in tests.
class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    virtual void Run(QDialog& dialog) = 0;
};

}  // namespace pictavelo
