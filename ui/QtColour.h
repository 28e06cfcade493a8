#pragma once

#include <QColor>

#include "settings/ColourNumber.h"

// Colour numbers (red in the lowest byte) as Qt's colours and back.
namespace pictavelo::QtColour {

inline QColor ToQColor(ColourNumber colour)
{
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

inline ColourNumber ToColourNumber(const QColor& colour)
{
    return MakeColourNumber(unsigned(colour.red()), unsigned(colour.green()), unsigned(colour.blue()));
}

}  // namespace pictavelo::QtColour
