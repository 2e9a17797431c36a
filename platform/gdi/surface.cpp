/*
 * Keeps a picture as one vector of pixels, row after row, so that pixel (x, y) sits at y * width_
 * + x and a new width moves every row after the first.
 */
#include "platform/gdi/surface.h"

#include <algorithm>

namespace pl {

Surface::Surface(int width, int height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

Pixel Surface::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Surface::setPixel(int x, int y, Pixel p) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = p;
}

void Surface::fill(Pixel p) { std::fill(pixels_.begin(), pixels_.end(), p); }

void Surface::resize(int width, int height, Pixel fill) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // Copied row by row into a second vector: 4 x 3 made 2 x 5 keeps two pixels of three rows.
  // Earlier row() pointers end here.
  std::vector<Pixel> next(static_cast<std::size_t>(width) * height, fill);
  const int w = std::min(width, width_);
  const int h = std::min(height, height_);
  for (int y = 0; y < h; ++y)
    std::copy_n(row(y), w, next.data() + static_cast<std::size_t>(y) * width);
  width_ = width;
  height_ = height;
  pixels_ = std::move(next);
}

}  // namespace pl
