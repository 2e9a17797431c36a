// Plain value types of the drawing layer: points, sizes, rectangles, colours.
#pragma once

#include <algorithm>
#include <cstdint>

namespace pl {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle with exclusive right and bottom edges, as window systems use:
// (0, 0, 10, 5) covers the pixels x 0..9, y 0..4.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  Rect offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  Rect intersect(const Rect& o) const {
    Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
           std::min(bottom, o.bottom)};
    return r.empty() ? Rect{} : r;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A colour reference: red | green << 8 | blue << 16 (bits 24..31 zero).
using Colour = std::uint32_t;

constexpr Colour rgb(int r, int g, int b) {
  return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

// What colour queries answer on failure.
inline constexpr Colour invalidColour = 0xFFFFFFFF;

// A surface pixel: 0x00RRGGBB, the layout of a 24-bit-deep X image.
using Pixel = std::uint32_t;

constexpr Pixel pixelOf(Colour c) {
  return static_cast<Pixel>((redOf(c) << 16) | (greenOf(c) << 8) | blueOf(c));
}
constexpr Colour colourOf(Pixel p) {
  return rgb(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
             static_cast<int>(p & 0xFF));
}

}  // namespace pl
