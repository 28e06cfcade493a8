#include "preview/Preview.h"

#include <QKeySequence>
#include <QShortcut>
#include <QVBoxLayout>

namespace pictavelo {

namespace {

// The size the window takes when it is no longer maximised: 8820 by 6000 twips.
constexpr QSize kRestoredSize(588, 400);

}  // namespace

Preview::Preview(const std::filesystem::path& page, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      browser_(new WebBrowser(this))
{
    setObjectName("Preview");
    setWindowTitle("Pictavelo Page Design Preview");
    // The owner carries the program's icon; a dialog of its own stays out of the task bar.
    if (owner) setWindowIcon(owner->windowIcon());
    setWindowModality(Qt::ApplicationModal);
    browser_->setObjectName("WebBrowser1");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // Wherever the focus is in the window, the page included.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QDialog::close);
    // However the window is closed, from its own keys or from outside (the window manager's
    // close box, a close sent by another program), the owner takes the keyboard again: the
    // system may leave no window active once a maximised modal window has gone.
    if (owner) connect(this, &QDialog::finished, owner, [owner] { owner->activateWindow(); });
    resize(kRestoredSize);
    setWindowState(Qt::WindowMaximized);
    browser_->Page().Navigate(page);
}

}  // namespace pictavelo
