#pragma once

#include <optional>
#include <string>

class QWidget;

namespace pictavelo {

// The album editor's own dialogs, the title's input box and the caption window: Qt's in the
// program, scripted answers in tests, so that no test waits on a real one.
class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;

    // The text typed into the box, which starts with proposed, or nothing when the user cancelled.
    virtual std::optional<std::string> InputBox(QWidget* owner, const std::string& prompt, const std::string& title,
                                                const std::string& proposed) = 0;
    // The caption as OK left it, or nothing when the window was closed another way.
    virtual std::optional<std::string> EditCaption(QWidget* owner, const std::string& caption) = 0;
};

}  // namespace pictavelo
