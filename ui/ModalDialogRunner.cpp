/*
 * Blocks in the dialog's own event loop until it closes; the result code is dropped.
 */
#include "ui/ModalDialogRunner.h"

#include <QDialog>

namespace pictavelo {

void ModalDialogRunner::Run(QDialog& dialog) { dialog.exec(); }

}  // namespace pictavelo
