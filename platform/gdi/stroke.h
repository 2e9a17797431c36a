// Drawing with a pen: one-pixel lines with dash patterns, and wide pens as
// centred polygons with round ends and joins.
#pragma once

#include <span>

#include "platform/gdi/painter.h"

namespace pl::raster {

class Stroke {
 public:
  Stroke(detail::DcState& d, Painter& p);

  bool null() const { return pen_.style == PenStyle::Null; }
  bool wide() const { return pen_.width > 1; }
  Pixel colour() const { return colour_; }
  // One-pixel segment from a to b, b left out; continues the dash pattern.
  void segment(Point a, Point b);
  // The pen along the path (closed: back to the first point) — one pixel
  // wide segment by segment, wider as one filled shape.
  void path(std::span<const Point> points, bool closed);

 private:
  Painter& p_;
  PenInfo pen_;
  Pixel colour_;
  Pixel bk_;
  bool opaque_;
  int& step_;
};

}  // namespace pl::raster
