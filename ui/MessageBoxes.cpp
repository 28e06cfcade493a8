#include "ui/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace pictavelo {

namespace {

// A box with the message's icon, caption and text over the active window.
std::unique_ptr<QMessageBox> Box(const Message& message, QMessageBox::StandardButtons buttons)
{
    const auto icon = message.icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Information;
    // The texts break their lines with CR LF; a label takes LF alone.
    const auto text = QString::fromStdString(message.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return std::make_unique<QMessageBox>(icon, QString::fromStdString(message.caption), text, buttons,
                                         QApplication::activeWindow());
}

QMessageBox::StandardButton Run(const Message& message, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton)
{
    const auto box = Box(message, buttons);
    box->setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box->exec());
}

}  // namespace

void MessageBoxes::Show(const Message& message) { Run(message, QMessageBox::Ok, QMessageBox::Ok); }

bool MessageBoxes::AskYesNo(const Message& question)
{
    return Run(question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

bool MessageBoxes::AskYesNoDefaultNo(const Message& question)
{
    return Run(question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

Answer MessageBoxes::AskYesNoCancel(const Message& question)
{
    switch (Run(question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;  // also the close box and Escape
    }
}

std::size_t MessageBoxes::Choose(const Message& message, const std::vector<std::string>& buttons)
{
    const auto box = Box(message, QMessageBox::NoButton);
    std::vector<QPushButton*> added;
    added.reserve(buttons.size());
    // One role for all, so that they stand in the order given.
    for (const auto& text : buttons)
        added.push_back(box->addButton(QString::fromStdString(text), QMessageBox::ActionRole));
    box->setDefaultButton(added.front());
    box->setEscapeButton(added.back());
    box->exec();
    const auto chosen = std::ranges::find(added, box->clickedButton());
    return chosen == added.end() ? buttons.size() - 1 : std::size_t(chosen - added.begin());
}

}  // namespace pictavelo
