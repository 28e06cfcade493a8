#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "preview/DialogRunner.h"

namespace pictavelo::test {

// Runs no dialog: records the name of each one the window asks to run and hands it to
// the test's callback, which may look at it and press its buttons, then returns as if the
// user had closed it.
class RecordingDialogRunner final : public DialogRunner {
public:
    void Run(QDialog& dialog) override;

    void OnRun(std::function<void(QDialog&)> handle) { handle_ = std::move(handle); }
    const std::vector<QString>& Ran() const { return ran_; }

private:
    std::vector<QString> ran_;
    std::function<void(QDialog&)> handle_;
};

}  // namespace pictavelo::test
