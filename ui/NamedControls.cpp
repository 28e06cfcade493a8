/*
 * Creates labels, buttons and text boxes under a given parent, which then owns them as its Qt
 * children. Each new control goes through one helper that names it and adds the tooltip, then
 * hands back the same pointer.
 */
#include "ui/NamedControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pictavelo::NamedControls {

namespace {

// Returns the pointer in its own type, so callers can build and name a control in one expression.
template <typename Control>
Control* Named(Control* control, const char* name, const char* tip)
{
    control->setObjectName(name);
    // A null tip, the default in the header, leaves the control without a tooltip.
    if (tip) control->setToolTip(tip);
    return control;
}

}  // namespace

QLabel* Label(const char* name, const QString& caption, QWidget* parent, const char* tip)
{
    return Named(new QLabel(caption, parent), name, tip);
}

QPushButton* Button(const char* name, const QString& caption, QWidget* parent, const char* tip)
{
    return Named(new QPushButton(caption, parent), name, tip);
}

QLineEdit* Box(const char* name, QWidget* parent, const char* tip) { return Named(new QLineEdit(parent), name, tip); }

QLineEdit* LockedBox(const char* name, QWidget* parent, const char* tip)
{
    auto* box = Box(name, parent, tip);
    box->setReadOnly(true);
    return box;
}

}  // namespace pictavelo::NamedControls
