/*
 * Has the browser measure a batch of images and compares the results. Read runs a script on the
 * given page, parses its JSON answer and returns one reading per image in the order asked. The
 * grids in those readings are plain values, so comparing or turning them needs no further browser
 * call.
 */
#include "ImageGrid.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

#include "ProbingPage.h"

namespace albumcheck {

namespace {

QString ReadScript()
{
    QFile file(":/albumcheck/image-grid.js");
    if (!file.open(QIODevice::ReadOnly)) qFatal("The image grid script is missing from the resources");
    return QString::fromUtf8(file.readAll());
}

}  // namespace

std::optional<std::vector<ImageReading>> ImageGrid::Read(ProbingPage& browser, const QUrl& page,
                                                         const std::vector<QUrl>& images)
{
    static const auto script = ReadScript();
    QJsonArray addresses;
    for (const auto& image : images) addresses.append(image.toString(QUrl::FullyEncoded));
    const auto json = browser.RunOnPage(
        page, QStringLiteral("%1(%2, %3);")
                  .arg(script, QString::fromUtf8(QJsonDocument(addresses).toJson(QJsonDocument::Compact)))
                  .arg(kCellsPerSide));
    if (!json) return std::nullopt;
    const auto document = QJsonDocument::fromJson(json->toUtf8());
    // The answers are matched to the images by position alone, so a count that differs fails the
    // whole call.
    if (!document.isArray() || document.array().size() != qsizetype(images.size())) return std::nullopt;

    std::vector<ImageReading> readings;
    for (const auto& value : document.array()) {
        auto& reading = readings.emplace_back();
        // The empty reading stays in the list, so later readings keep their positions.
        if (!value.isObject()) continue;
        const auto object = value.toObject();
        reading.error = object["error"].toString();
        const auto cells = object["cells"].toArray();
        // With 4 cells per side, 16 are needed; otherwise the grid stays unset, while the error
        // read above is kept.
        if (cells.size() != qsizetype(kCellsPerSide) * kCellsPerSide) continue;
        ImageGrid grid;
        grid.width_ = object["naturalWidth"].toInt();
        grid.height_ = object["naturalHeight"].toInt();
        for (const auto& cell : cells) {
            const auto channels = cell.toArray();
            grid.cells_.push_back({channels[0].toDouble(), channels[1].toDouble(), channels[2].toDouble()});
        }
        reading.grid = std::move(grid);
    }
    return readings;
}

double ImageGrid::DifferenceFrom(const ImageGrid& other) const
{
    double sum = 0;
    for (std::size_t cell = 0; cell < cells_.size(); ++cell)
        for (std::size_t channel = 0; channel < 3; ++channel)
            sum += std::abs(cells_[cell][channel] - other.cells_[cell][channel]);
    // If one channel is off by 6 in all 16 cells, this gives 96 / 48 = 2. Both grids need the same
    // number of cells, and at least one.
    return sum / double(cells_.size() * 3);
}

ImageGrid ImageGrid::TurnedHalf() const
{
    auto turned = *this;
    // Reversing row-by-row cells is a half turn: cell 1 (top row, second column) goes to 14
    // (bottom row, third column).
    std::reverse(turned.cells_.begin(), turned.cells_.end());
    return turned;
}

}  // namespace albumcheck
