/*
 * Shows local help pages in a text browser below a row of Back, Forward and Contents buttons. The
 * first two follow the browser's history through its availability signals. Contents goes through
 * ShowPage, as a topic asked for from outside does, so a missing file ends in the same note either
 * way.
 */
#include "ui/HelpWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace pictavelo {

namespace {

// The parent must not be null: its style supplies the icon.
QToolButton* MakeButton(QStyle::StandardPixmap icon, const QString& text, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

HelpWindow::HelpWindow(QUrl contents, QWidget* parent)
    : QDialog(parent, Qt::Window), contents_(std::move(contents)), browser_(new QTextBrowser(this))
{
    setObjectName("HelpWindow");
    setWindowTitle("Pictavelo Help");
    // The program ends with its main window, also while help is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    browser_->setObjectName("helpBrowser");
    // Pages of the help link each other; links to the web open in the browser.
    browser_->setOpenExternalLinks(true);

    auto* back = MakeButton(QStyle::SP_ArrowBack, "&Back", this);
    auto* forward = MakeButton(QStyle::SP_ArrowForward, "&Forward", this);
    auto* home = MakeButton(QStyle::SP_DirHomeIcon, "&Contents", this);
    // There is no history yet, and the signals connected below enable the buttons once there is.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(home, &QToolButton::clicked, this, [this] { ShowPage(contents_); });
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(home);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(640, 520);
}

void HelpWindow::ShowPage(const QUrl& page)
{
    // A URL that is not a local file gives an empty path here, which does not exist, so it ends in
    // the note too.
    if (QFileInfo::exists(page.toLocalFile())) {
        browser_->setSource(page);
        return;
    }
    // The path is escaped because a folder name may hold characters such as "&", which the browser
    // would read as HTML.
    browser_->setHtml(
        QStringLiteral("<p>The help page <b>%1</b> could not be found.</p>").arg(page.toLocalFile().toHtmlEscaped()));
}

QUrl HelpWindow::Page() const { return browser_->source(); }

}  // namespace pictavelo
