#include "ScriptedDialogs.h"

namespace pictavelo::test {

template <typename T>
std::optional<T> ScriptedDialogs::Next(std::deque<std::optional<T>>& answers)
{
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

}  // namespace pictavelo::test
