#pragma once

#include <string>

#include "messages/UserMessages.h"
#include "preview/DialogRunner.h"
#include "ui/DialogPlatform.h"

namespace pictavelo {

class Main;

// Makes one album through the window without a person, for benchmarks: picks the given
// photos folder and album file, types the title, starts Create Album and ends the program
// when it is done. Every message goes to standard error and is answered Yes; the tip of the
// day is closed as it opens; every other chooser is cancelled.
class UnattendedRun final : public UserMessages, public DialogPlatform, public DialogRunner {
public:
    UnattendedRun(std::string title, std::string photosFolder, std::string albumFile);

    void Show(const Message& message) override;
    bool AskYesNo(const Message& question) override;

    std::optional<std::string> ShowOpen(QWidget* owner, const CommonDialogProperties& properties) override;
    std::optional<std::string> ShowSave(QWidget* owner, const CommonDialogProperties& properties) override;
    std::optional<ColourNumber> ShowColor(QWidget* owner, const CommonDialogProperties& properties) override;
    std::optional<std::string> BrowseForFolder(QWidget* owner, const std::string& title) override;
    std::optional<std::string> InputBox(QWidget* owner, const std::string& prompt, const std::string& title,
                                        const std::string& proposed) override;
    std::optional<std::string> EditCaption(QWidget* owner, const std::string& caption) override;

    void Run(QDialog& dialog) override;

    // Fills the window and starts Create Album; the program exits with 0 when the album
    // was created and 1 otherwise, after writing how long the command took.
    void Drive(Main& window);

private:
    std::string title_;
    std::string photosFolder_;
    std::string albumFile_;
};

}  // namespace pictavelo
