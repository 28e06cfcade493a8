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
    enum class Kind { Open, Save, Colour, Folder };
    struct Request {
        Kind kind;
        CommonDialogProperties properties;  // for Folder only DialogTitle is set
    };

    std::optional<std::string> ShowOpen(QWidget* owner, const CommonDialogProperties& properties) override;
    std::optional<std::string> ShowSave(QWidget* owner, const CommonDialogProperties& properties) override;
    std::optional<ColourNumber> ShowColor(QWidget* owner, const CommonDialogProperties& properties) override;
    std::optional<std::string> BrowseForFolder(QWidget* owner, const std::string& title) override;

    // std::nullopt queues a cancel.
    void AnswerFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }
    void AnswerColour(std::optional<ColourNumber> colour) { colours_.push_back(colour); }
    void AnswerFolder(std::optional<std::string> folder) { folders_.push_back(std::move(folder)); }

    const std::vector<Request>& Requests() const { return requests_; }
    const Request& LastRequest() const { return requests_.back(); }

private:
    template <typename T>
    static std::optional<T> Next(std::deque<std::optional<T>>& answers);

    std::deque<std::optional<std::string>> files_;
    std::deque<std::optional<ColourNumber>> colours_;
    std::deque<std::optional<std::string>> folders_;
    std::vector<Request> requests_;
};

}  // namespace pictavelo::test
