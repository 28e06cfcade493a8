#include "imaging/Orientation.h"

#include <algorithm>

namespace pictavelo {

RgbImage Orientation::Upright(const RgbImage& stored) const
{
    const int lastX = stored.width - 1;
    const int lastY = stored.height - 1;
    RgbImage upright = SwapsAxes() ? RgbImage(stored.height, stored.width) : RgbImage(stored.width, stored.height);
    for (int y = 0; y < upright.height; ++y) {
        for (int x = 0; x < upright.width; ++x) {
            // Where the upright pixel lies in the stored photo.
            int storedX = x;
            int storedY = y;
            switch (value_) {
            case 2: storedX = lastX - x; break;
            case 3:
                storedX = lastX - x;
                storedY = lastY - y;
                break;
            case 4: storedY = lastY - y; break;
            case 5:
                storedX = y;
                storedY = x;
                break;
            case 6:
                storedX = y;
                storedY = lastY - x;
                break;
            case 7:
                storedX = lastX - y;
                storedY = lastY - x;
                break;
            case 8:
                storedX = lastX - y;
                storedY = x;
                break;
            default: break;
            }
            std::copy_n(stored.Pixel(storedX, storedY), RgbImage::kChannels, upright.Pixel(x, y));
        }
    }
    return upright;
}

}  // namespace pictavelo
