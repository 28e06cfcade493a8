#pragma once

#include "ui/CommonDialogProperties.h"
#include "ui/DialogPlatform.h"

class QWidget;

namespace pictavelo {

// The main window's one open, save and colour dialog, shared by every file and colour
// picker. Its properties keep their values from one use to the next: a picker sets what it
// needs and finds the rest as the last use left it. After a file dialog FileName holds the
// chosen file, or after a cancel the name the picker had preset.
class CommonDialog : public CommonDialogProperties {
public:
    enum class Outcome {
        Closed,     // a choice was made, or a cancel that CancelError does not report
        Cancelled,  // the user cancelled and CancelError is set
    };

    CommonDialog(DialogPlatform& platform, QWidget* owner);

    Outcome ShowOpen();
    Outcome ShowSave();
    Outcome ShowColor();

private:
    Outcome TakeFile(const std::optional<std::string>& chosen);
    Outcome Cancelled() const;

    DialogPlatform& platform_;
    QWidget* owner_;
};

}  // namespace pictavelo
