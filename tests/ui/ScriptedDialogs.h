#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/DialogPlatform.h"

namespace pictavelo::test {

// Choosers that a test answers. Each kind of chooser takes the answers queued for it in
// order; nothing (a cancel) answers a chooser that has no answer left. Every request is
// recorded with the dialog's properties as they were when it opened.
class ScriptedDialogs final : public DialogPlatform {
public:
    enum class Kind { Open, Save, Colour, Folder, Input, Caption };
    struct Request {
        Kind kind;
        CommonDialogProperties properties;  // for Folder and Input only DialogTitle is set
        std::string prompt{};               // of an input box
        std::string text{};                 // what an input box proposes, the caption the caption window starts with
    };

    std::optional<std::string> ShowOpen(QWidget* owner, const CommonDialogProperties& properties) override;
    std::optional<std::string> ShowSave(QWidget* owner, const CommonDialogProperties& properties) override;
    std::optional<ColourNumber> ShowColor(QWidget* owner, const CommonDialogProperties& properties) override;
    std::optional<std::string> BrowseForFolder(QWidget* owner, const std::string& title) override;
    std::optional<std::string> InputBox(QWidget* owner, const std::string& prompt, const std::string& title,
                                        const std::string& proposed) override;
    std::optional<std::string> EditCaption(QWidget* owner, const std::string& caption) override;

    // std::nullopt queues a cancel.
    void AnswerFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }
    void AnswerColour(std::optional<ColourNumber> colour) { colours_.push_back(colour); }
    void AnswerFolder(std::optional<std::string> folder) { folders_.push_back(std::move(folder)); }
    void AnswerInput(std::optional<std::string> text) { inputs_.push_back(std::move(text)); }
    void AnswerCaption(std::optional<std::string> caption) { captions_.push_back(std::move(caption)); }

    const std::vector<Request>& Requests() const { return requests_; }
    const Request& LastRequest() const { return requests_.back(); }

private:
    template <typename T>
    static std::optional<T> Next(std::deque<std::optional<T>>& answers);

    std::deque<std::optional<std::string>> files_;
    std::deque<std::optional<ColourNumber>> colours_;
    std::deque<std::optional<std::string>> folders_;
    std::deque<std::optional<std::string>> inputs_;
    std::deque<std::optional<std::string>> captions_;
    std::vector<Request> requests_;
};

}  // namespace pictavelo::test
