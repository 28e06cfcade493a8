/*
 * Answers each chooser at once from a queue and opens no window. A chooser first records what it
 * was asked for and then takes the front answer from the queue of its kind. Open and save choosers
 * share one queue, so a test has to queue their answers in the order in which the choosers will
 * come up.
 */
#include "ScriptedDialogs.h"

namespace pictavelo::test {

template <typename T>
std::optional<T> ScriptedDialogs::Next(std::deque<std::optional<T>>& answers)
{
    // An empty queue and a queued cancel look the same to the caller; only the queued one is used
    // up. With {nullopt, "a"} the first call cancels, the second returns "a" and a third cancels
    // again.
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedDialogs::ShowOpen(QWidget*, const CommonDialogProperties& properties)
{
    requests_.push_back({Kind::Open, properties});
    return Next(files_);
}

std::optional<std::string> ScriptedDialogs::ShowSave(QWidget*, const CommonDialogProperties& properties)
{
    requests_.push_back({Kind::Save, properties});
    return Next(files_);
}

std::optional<ColourNumber> ScriptedDialogs::ShowColor(QWidget*, const CommonDialogProperties& properties)
{
    requests_.push_back({Kind::Colour, properties});
    return Next(colours_);
}

std::optional<std::string> ScriptedDialogs::BrowseForFolder(QWidget*, const std::string& title)
{
    CommonDialogProperties properties;
    properties.DialogTitle = title;
    requests_.push_back({Kind::Folder, properties});
    return Next(folders_);
}

std::optional<std::string> ScriptedDialogs::InputBox(QWidget*, const std::string& prompt, const std::string& title,
                                                     const std::string& proposed)
{
    CommonDialogProperties properties;
    properties.DialogTitle = title;
    requests_.push_back({Kind::Input, properties, prompt, proposed});
    return Next(inputs_);
}

std::optional<std::string> ScriptedDialogs::EditCaption(QWidget*, const std::string& caption)
{
    requests_.push_back({Kind::Caption, {}, {}, caption});
    return Next(captions_);
}

}  // namespace pictavelo::test
