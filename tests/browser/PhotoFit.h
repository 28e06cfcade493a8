#pragma once

#include <QString>

#include <optional>

#include "PageReport.h"

// What the pages' resize script must have made of a photo: a photo that fits the screen
// with the allowances keeps its natural size; a larger one is scaled, keeping its shape,
// so that the direction in which it overflows more just fits.
namespace albumcheck::PhotoFit {

constexpr int kHorizontalAllowance = 150;

// A description of what is wrong with the shown size, or nothing when it is right.
std::optional<QString> Problem(const PhotoMeasure& photo, int verticalAllowance);

}  // namespace albumcheck::PhotoFit
