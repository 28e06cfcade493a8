/*
 * Paints a frame filled with the colour it was last given.
 */
#include "ui/ColourBox.h"

#include <QPainter>

#include "ui/QtColour.h"

namespace pictavelo {

ColourBox::ColourBox(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::NoFocus);
}

void ColourBox::SetColour(ColourNumber colour)
{
    colour_ = colour;
    update();
}

void ColourBox::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before QFrame starts its own on the same widget.
        QPainter painter(this);
        painter.fillRect(contentsRect(), QtColour::ToQColor(colour_));
    }
    QFrame::paintEvent(event);
}

}  // namespace pictavelo
