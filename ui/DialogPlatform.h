#pragma once

#include <optional>
#include <string>

#include "editor/EditorDialogs.h"
#include "settings/ColourNumber.h"
#include "ui/CommonDialogProperties.h"

class QWidget;

namespace pictavelo {

// The platform's choosers behind the shared common dialog and the folder picker, beside the
// album editor's dialogs: Qt's dialogs in the program, scripted answers in tests, so that no
// test waits on a real one.
class DialogPlatform : public EditorDialogs {
public:
    // The chosen file's full path, or nothing when the user cancelled.
    virtual std::optional<std::string> ShowOpen(QWidget* owner, const CommonDialogProperties& properties) = 0;
    virtual std::optional<std::string> ShowSave(QWidget* owner, const CommonDialogProperties& properties) = 0;
    // The chosen colour, or nothing when the user cancelled.
    virtual std::optional<ColourNumber> ShowColor(QWidget* owner, const CommonDialogProperties& properties) = 0;
    // The chosen folder's path, or nothing when the user cancelled.
    virtual std::optional<std::string> BrowseForFolder(QWidget* owner, const std::string& title) = 0;
};

}  // namespace pictavelo
