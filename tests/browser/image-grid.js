// Reads images the way the browser shows them, turned by their EXIF orientation, and leaves,
// as JSON text in window.albumProbeReport, for each its natural size and the mean colour of
// every cell of a grid laid over it; an image that does not load gives null, one that cannot
// be read back gives its error. Each image is drawn into a canvas larger than the grid and
// the cells are averaged there, so that a mean takes in its whole cell and not a few samples.
(function (urls, cellsPerSide) {
  "use strict";

  const kSamplesPerSide = 16;  // per cell

  function measure(image) {
    const side = cellsPerSide * kSamplesPerSide;
    const canvas = document.createElement("canvas");
    canvas.width = side;
    canvas.height = side;
    const context = canvas.getContext("2d");
    context.imageSmoothingQuality = "high";
    context.drawImage(image, 0, 0, side, side);
    const pixels = context.getImageData(0, 0, side, side).data;
    const cells = [];
    for (let row = 0; row < cellsPerSide; ++row) {
      for (let column = 0; column < cellsPerSide; ++column) {
        const sum = [0, 0, 0];
        for (let y = row * kSamplesPerSide; y < (row + 1) * kSamplesPerSide; ++y) {
          for (let x = column * kSamplesPerSide; x < (column + 1) * kSamplesPerSide; ++x) {
            const at = (y * side + x) * 4;
            for (let channel = 0; channel < 3; ++channel) sum[channel] += pixels[at + channel];
          }
        }
        cells.push(sum.map(function (total) { return total / (kSamplesPerSide * kSamplesPerSide); }));
      }
    }
    return { naturalWidth: image.naturalWidth, naturalHeight: image.naturalHeight, cells: cells };
  }

  function read(url) {
    return new Promise(function (resolve) {
      const image = new Image();
      image.onload = function () {
        try {
          resolve(measure(image));
        } catch (error) {
          resolve({ error: String(error) });
        }
      };
      image.onerror = function () { resolve(null); };
      image.src = url;
    });
  }

  Promise.all(urls.map(read)).then(function (grids) {
    window.albumProbeReport = JSON.stringify(grids);
  });
})
