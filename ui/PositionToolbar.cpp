/*
 * Keeps the toolbar's actions in a list in the order they were added, so a place in that list is
 * the number a click reports. Hiding a button swaps it for a blank widget made on first use and
 * kept for later calls.
 */
#include "ui/PositionToolbar.h"

#include <QAction>
#include <QWidget>

namespace pictavelo {

PositionToolbar::PositionToolbar(QWidget* parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setIconSize(QSize(24, 24));
}

void PositionToolbar::AddButton(const QIcon& icon, const QString& tooltip)
{
    auto* button = addAction(icon, tooltip);
    button->setToolTip(tooltip);
    positions_.push_back(button);
    // Taken after the push, so the first entry gets 1; the lambda keeps its own copy.
    const int position = int(positions_.size());
    connect(button, &QAction::triggered, this, [this, position] { emit buttonClick(position); });
}

void PositionToolbar::AddSeparator() { positions_.push_back(addSeparator()); }

// Position 1 is index 0; 0 or a number past the end makes at() throw std::out_of_range.
QAction* PositionToolbar::At(int position) const { return positions_.at(std::size_t(position - 1)); }

void PositionToolbar::SetButtonVisible(int position, bool visible)
{
    auto* button = At(position);
    // A reference into the map, so the blank assigned below is stored for the next call.
    auto*& blank = blanks_[position];
    if (!blank) {
        auto* space = new QWidget(this);
        space->setFixedSize(widgetForAction(button)->sizeHint());
        blank = insertWidget(button, space);
    }
    button->setVisible(visible);
    blank->setVisible(!visible);
}

}  // namespace pictavelo
