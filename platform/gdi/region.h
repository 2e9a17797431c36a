// Regions: sets of pixels kept as lists of non-overlapping rectangles in
// y-x bands. Used for clipping, update areas and polygon regions.
#pragma once

#include <span>
#include <vector>

#include "platform/gdi/types.h"

namespace pl {

// Polygon fill rules: alternate (even-odd) and winding (non-zero).
enum class FillMode { Alternate = 1, Winding = 2 };

// How two regions combine.
enum class RegionOp { And = 1, Or = 2, Xor = 3, Diff = 4, Copy = 5 };

class Region {
 public:
  Region() = default;
  explicit Region(const Rect& r);

  static Region fromRects(std::span<const Rect> rects);
  // The pixels whose centres lie inside the polygon (vertices at pixel corners).
  static Region fromPolygon(std::span<const Point> points, FillMode mode);

  bool empty() const { return rects_.empty(); }
  const std::vector<Rect>& rects() const { return rects_; }
  Rect bounds() const;
  bool contains(int x, int y) const;
  // True when the region is exactly one rectangle (or empty).
  bool isRectangle() const { return rects_.size() <= 1; }

  Region offset(int dx, int dy) const;
  Region intersect(const Region& o) const { return combine(*this, o, RegionOp::And); }
  Region unite(const Region& o) const { return combine(*this, o, RegionOp::Or); }
  Region subtract(const Region& o) const { return combine(*this, o, RegionOp::Diff); }

  static Region combine(const Region& a, const Region& b, RegionOp op);

  friend bool operator==(const Region&, const Region&) = default;

 private:
  std::vector<Rect> rects_;  // banded: sorted by top, then left; coalesced
};

}  // namespace pl
