/*
 * Judges whether a page shows a photo at the right size. Problem derives the expected size from
 * the natural size and the space the screen leaves, then compares the measured size with it. It
 * returns the first mismatch as text, or nothing.
 */
#include "PhotoFit.h"

#include <cmath>
#include <cstdlib>

namespace albumcheck::PhotoFit {

namespace {

// Layout rounds scaled sizes to whole pixels.
constexpr int kTolerance = 1;

bool Near(double actual, double expected) { return std::abs(actual - expected) <= kTolerance; }

QString Size(long width, long height) { return QStringLiteral("%1x%2").arg(width).arg(height); }

}  // namespace

std::optional<QString> Problem(const PhotoMeasure& photo, int verticalAllowance)
{
    if (photo.naturalWidth <= 0 || photo.naturalHeight <= 0)
        return std::nullopt;  // an undecoded image is reported apart

    const double availableWidth = photo.screenWidth;
    const double availableHeight = photo.screenHeight - photo.holderTop;
    const double neededWidth = photo.naturalWidth + kHorizontalAllowance;
    const double neededHeight = photo.naturalHeight + verticalAllowance;
    const auto shown = Size(photo.width, photo.height);
    const auto natural = Size(photo.naturalWidth, photo.naturalHeight);
    const auto screen = Size(photo.screenWidth, photo.screenHeight);

    if (availableWidth > neededWidth && availableHeight > neededHeight) {
        if (photo.width == photo.naturalWidth && photo.height == photo.naturalHeight) return std::nullopt;
        return QStringLiteral("photo fits the %1 screen but is shown at %2 instead of its natural %3")
            .arg(screen, shown, natural);
    }

    const double widthLimit = availableWidth - kHorizontalAllowance;
    const double heightLimit = availableHeight - verticalAllowance;
    // The allowances count in this choice. A 3000x2000 photo on a 1280x1024 screen, with holderTop
    // 100 and a vertical allowance of 100, gives 3150/1280 = 2.46 against 2100/924 = 2.27. Width
    // decides: 1130 wide, 1130/1.5 = 753 high.
    const bool fitWidth = neededWidth / availableWidth >= neededHeight / availableHeight;
    const double aspect = static_cast<double>(photo.naturalWidth) / photo.naturalHeight;
    const double expectedWidth = fitWidth ? widthLimit : heightLimit * aspect;
    const double expectedHeight = fitWidth ? widthLimit / aspect : heightLimit;
    if (!Near(photo.width, expectedWidth) || !Near(photo.height, expectedHeight))
        return QStringLiteral("photo %1 on a %2 screen is shown at %3, expected %4 (fitted to the %5)")
            .arg(natural, screen, shown, Size(std::lround(expectedWidth), std::lround(expectedHeight)),
                 fitWidth ? "width" : "height");
    // The other side can still pass its limit, since the ratios include the allowances. With
    // 1000x1000 available and a vertical allowance of 300, a 2000x1800 photo goes by width (2.15
    // against 2.1) and becomes 850x765, though only 700 is left in height.
    if (photo.width > widthLimit + kTolerance || photo.height > heightLimit + kTolerance)
        return QStringLiteral("photo shown at %1 does not fit the %2 left of the %3 screen")
            .arg(shown, Size(std::lround(widthLimit), std::lround(heightLimit)), screen);
    return std::nullopt;
}

}  // namespace albumcheck::PhotoFit
