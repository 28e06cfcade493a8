#include "ui/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace pictavelo {

namespace {

QMessageBox::StandardButton Run(const Message& message, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton)
{
    const auto icon = message.icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Information;
    // The texts break their lines with CR LF; a label takes LF alone.
    const auto text = QString::fromStdString(message.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(icon, QString::fromStdString(message.caption), text, buttons, QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

}  // namespace

void MessageBoxes::Show(const Message& message) { Run(message, QMessageBox::Ok, QMessageBox::Ok); }

bool MessageBoxes::AskYesNo(const Message& question)
{
    return Run(question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

Answer MessageBoxes::AskYesNoCancel(const Message& question)
{
    switch (Run(question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;  // also the close box and Escape
    }
}

}  // namespace pictavelo
