// A 32-bit drawing surface: the pixels behind a window or a memory bitmap.
#pragma once

#include <memory>
#include <vector>

#include "platform/gdi/types.h"

namespace pl {

// Pixels are 0x00RRGGBB (see pl::Pixel), rows top-down, no padding.
class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, Pixel fill = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  Rect bounds() const { return {0, 0, width_, height_}; }

  // Pixel access; out-of-range reads give 0 and writes are ignored.
  Pixel pixel(int x, int y) const;
  void setPixel(int x, int y, Pixel p);

  // Unchecked row access for bulk work: row(y)[x], 0 <= x < width.
  Pixel* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const Pixel* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  std::vector<Pixel>& pixels() { return pixels_; }
  const std::vector<Pixel>& pixels() const { return pixels_; }

  void fill(Pixel p);
  // New size; the overlapping top-left part is kept, new pixels take fill.
  void resize(int width, int height, Pixel fill = 0);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

using SurfacePtr = std::shared_ptr<Surface>;

inline SurfacePtr makeSurface(int width, int height, Pixel fill = 0) {
  return std::make_shared<Surface>(width, height, fill);
}

}  // namespace pl
