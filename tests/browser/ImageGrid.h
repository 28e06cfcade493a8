#pragma once

#include <QString>
#include <QUrl>

#include <array>
#include <optional>
#include <vector>

namespace albumcheck {

class ProbingPage;
struct ImageReading;

// An image as the browser shows it, turned by its EXIF orientation: its natural size and the
// mean colour of each cell of a grid laid over it. The means of whole cells stay nearly the
// same through JPEG blur and downscaling, so a thumbnail gives nearly the grid of its photo,
// while one turned the wrong way or of another picture does not.
class ImageGrid {
public:
    static constexpr int kCellsPerSide = 4;

    // Reads the images in the browser on the given page, in order; nothing when the page or
    // its script failed.
    static std::optional<std::vector<ImageReading>> Read(ProbingPage& browser, const QUrl& page,
                                                         const std::vector<QUrl>& images);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // How far apart the colours are: a colour channel's difference, averaged over the cells,
    // from 0 to 255.
    double DifferenceFrom(const ImageGrid& other) const;
    // The grid of the image turned upside down.
    ImageGrid TurnedHalf() const;

private:
    using Colour = std::array<double, 3>;

    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> cells_;  // row by row, from the top left
};

// What the browser made of one image: its grid, the error that kept the grid from being read,
// or neither when the image did not load.
struct ImageReading {
    std::optional<ImageGrid> grid;
    QString error;
};

}  // namespace albumcheck
