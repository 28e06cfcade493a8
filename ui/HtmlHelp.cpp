/*
 * Maps a help file name to a page in the program's help folder and shows it in a window that is
 * made on first use and then kept.
 */
#include "ui/HtmlHelp.h"

#include <QUrl>

#include "platform/PathText.h"

namespace pictavelo {

namespace {

constexpr std::string_view kPageSeparator = "::/";
constexpr char kHelpFolder[] = "help";
constexpr char kDefaultTopic[] = "index.htm";

QUrl PageUrl(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)); }

}  // namespace

HtmlHelp::HtmlHelp(std::string programFolder) : programFolder_(std::move(programFolder)) {}

std::string HtmlHelp::PagePath(const std::string& helpFile) const
{
    // In "Pictavelo.chm::/tutorial.htm" the separator is found at 13 and the page name starts at
    // 16; what stands before it is not looked at.
    const auto separator = helpFile.find(kPageSeparator);
    if (separator == std::string::npos) return ContentsPath();
    return PathText::Join(programFolder_, kHelpFolder, helpFile.substr(separator + kPageSeparator.size()));
}

std::string HtmlHelp::ContentsPath() const { return PathText::Join(programFolder_, kHelpFolder, kDefaultTopic); }

void HtmlHelp::DisplayTopic(QWidget* owner, const std::string& helpFile)
{
    // The QPointer turns null if the window is destroyed, for instance with its owner, and the
    // next call makes a new one. While a window exists, owner is not used.
    if (!window_) window_ = new HelpWindow(PageUrl(ContentsPath()), owner);
    window_->ShowPage(PageUrl(PagePath(helpFile)));
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace pictavelo
