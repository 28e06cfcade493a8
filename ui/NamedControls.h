#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Controls made with their object name, by which the tests find them, and a tooltip when
// one is given.
namespace pictavelo::NamedControls {

QLabel* Label(const char* name, const QString& caption, QWidget* parent, const char* tip = nullptr);
QPushButton* Button(const char* name, const QString& caption, QWidget* parent, const char* tip = nullptr);
// A box the user types into.
QLineEdit* Box(const char* name, QWidget* parent, const char* tip = nullptr);
// A box the user cannot type into; the program fills it.
QLineEdit* LockedBox(const char* name, QWidget* parent, const char* tip = nullptr);

}  // namespace pictavelo::NamedControls
