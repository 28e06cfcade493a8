/*
 * Maps stored pixel coordinates to upright ones by mirroring, swapping axes or both.
 */
#include "imaging/Orientation.h"

namespace pictavelo {

Orientation::Place Orientation::UprightPlace(int x, int y, int storedWidth, int storedHeight) const
{
    const int lastX = storedWidth - 1;
    const int lastY = storedHeight - 1;
    switch (value_) {
    case 2: return {lastX - x, y};
    case 3: return {lastX - x, lastY - y};
    case 4: return {x, lastY - y};
    case 5: return {y, x};
    // Stored 4x3, (0, 0) goes to (2, 0), the upright photo's top right corner.
    case 6: return {lastY - y, x};
    case 7: return {lastY - y, lastX - x};
    case 8: return {y, lastX - x};
    default: return {x, y};
    }
}

}  // namespace pictavelo
