/*
 * Edits one caption as plain text in a modal-style dialog. The constructor fills the box and
 * routes OK, Ctrl+Return and Ctrl+Enter to accept(), while the title bar's close button rejects.
 * Caption() reads the box whatever the result, so only the dialog's result tells whether the text
 * is to be kept.
 */
#include "editor/CaptionText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace pictavelo {

CaptionText::CaptionText(const std::string& caption, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      captionBox_(new QPlainTextEdit(QString::fromStdString(caption), this))
{
    setObjectName("CaptionText");
    setWindowTitle("Caption");
    captionBox_->setObjectName("txtCaption");
    captionBox_->setFixedSize(302, 207);
    // Enter is a line break in a caption, so the keyboard reaches OK another way.
    captionBox_->setTabChangesFocus(true);
    captionBox_->setToolTip("Enter starts a new line. Tab moves to OK; Ctrl+Enter keeps the caption.");

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("btnOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The Return key and the keypad's Enter.
    for (const auto enter : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(Qt::CTRL | enter, this), &QShortcut::activated, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(captionBox_);
    layout->addLayout(buttons);
    // The box's 302 plus two margins of 5 makes 312; in height 207 plus 10 leaves 29 for the
    // spacing and the OK row.
    setFixedSize(312, 246);
}

// Line breaks come back as \n, one for each Enter typed.
std::string CaptionText::Caption() const { return captionBox_->toPlainText().toStdString(); }

bool CaptionText::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) captionBox_->setFocus();
    return QDialog::event(event);
}

}  // namespace pictavelo
