/*
 * Notes each dialog's object name before handing it to any callback.
 */
#include "RecordingDialogRunner.h"

#include <QDialog>

namespace pictavelo::test {

void RecordingDialogRunner::Run(QDialog& dialog)
{
    ran_.push_back(dialog.objectName());
    if (handle_) handle_(dialog);
}

}  // namespace pictavelo::test
