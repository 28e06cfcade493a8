/*
 * Shows the file and colour choosers through the platform and copies a choice into its own fields;
 * after a cancel it writes none of them.
 */
#include "ui/CommonDialog.h"

#include "platform/PathText.h"

namespace pictavelo {

CommonDialog::CommonDialog(DialogPlatform& platform, QWidget* owner) : platform_(platform), owner_(owner) {}

CommonDialog::Outcome CommonDialog::ShowOpen() { return TakeFile(platform_.ShowOpen(owner_, *this)); }

CommonDialog::Outcome CommonDialog::ShowSave() { return TakeFile(platform_.ShowSave(owner_, *this)); }

CommonDialog::Outcome CommonDialog::ShowColor()
{
    const auto chosen = platform_.ShowColor(owner_, *this);
    if (!chosen) return Cancelled();
    Color = *chosen;
    return Outcome::Closed;
}

CommonDialog::Outcome CommonDialog::TakeFile(const std::optional<std::string>& chosen)
{
    if (!chosen) return Cancelled();
    FileName = *chosen;
    FileTitle = PathText::LastComponent(*chosen);
    return Outcome::Closed;
}

// With CancelError off, a cancel reports Closed as well, so the outcome alone does not tell the
// caller whether something was chosen.
CommonDialog::Outcome CommonDialog::Cancelled() const { return CancelError ? Outcome::Cancelled : Outcome::Closed; }

}  // namespace pictavelo
