#pragma once

#include <QPointer>

#include <string>

#include "ui/HelpWindow.h"

class QWidget;

namespace pictavelo {

// The program's help, called as the compiled help file it stands for: "Pictavelo.chm"
// opens its default topic, "Pictavelo.chm::/tutorial.htm" a page of it. The pages lie in
// the "help" folder of the program's folder, the default topic is "index.htm"; they are
// shown in one help window of the program.
class HtmlHelp {
public:
    explicit HtmlHelp(std::string programFolder);

    // Like the help system, reports nothing: a missing page shows as a note in the window.
    void DisplayTopic(QWidget* owner, const std::string& helpFile);

    // The help window, once a topic has been shown.
    HelpWindow* Window() const { return window_; }

    // The file of the page that helpFile names.
    std::string PagePath(const std::string& helpFile) const;
    // The file of the default topic.
    std::string ContentsPath() const;

private:
    std::string programFolder_;
    QPointer<HelpWindow> window_;
};

}  // namespace pictavelo
