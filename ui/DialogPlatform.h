#pragma once

#include <optional>
#include <string>

#include "settings/ColourNumber.h"
#include "ui/CommonDialogProperties.h"

class QWidget;

namespace pictavelo {

// The platform's choosers behind the shared common dialog and the folder picker, and the
// input box and the caption window of the album editor: Qt's dialogs in the program,
// scripted answers in tests, so that no test waits on a real one.
class DialogPlatform {
public:
    virtual ~DialogPlatform() = default;

    // The chosen file's full path, or nothing when the user cancelled.
    virtual std::optional<std::string> ShowOpen(QWidget* owner, const CommonDialogProperties& properties) = 0;
    virtual std::optional<std::string> ShowSave(QWidget* owner, const CommonDialogProperties& properties) = 0;
    // The chosen colour, or nothing when the user cancelled.
    virtual std::optional<ColourNumber> ShowColor(QWidget* owner, const CommonDialogProperties& properties) = 0;
    // The chosen folder's path, or nothing when the user cancelled.
    virtual std::optional<std::string> BrowseForFolder(QWidget* owner, const std::string& title) = 0;
    // The text typed into the box, which starts with proposed, or nothing when the user cancelled.
    virtual std::optional<std::string> InputBox(QWidget* owner, const std::string& prompt, const std::string& title,
                                                const std::string& proposed) = 0;
    // The caption as OK left it, or nothing when the window was closed another way.
    virtual std::optional<std::string> EditCaption(QWidget* owner, const std::string& caption) = 0;
};

}  // namespace pictavelo
