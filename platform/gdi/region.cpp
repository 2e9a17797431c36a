/*
 * Does set arithmetic on pixel regions held as rectangles in bands. An operation cuts both
 * operands at their top and bottom edges, works out each strip as a row of x intervals, and hands
 * the rows from top to bottom to BandBuilder, which turns them back into rectangles. Polygons take
 * the same last step with rows from the scan converter. Merging equal rows and touching intervals
 * gives equal pixel sets equal lists, which the comparison operator relies on.
 */
#include "platform/gdi/region.h"

#include <algorithm>
#include <climits>

#include "platform/gdi/scan.h"

namespace pl {

namespace {

struct Interval {
  int x0, x1;
  friend bool operator==(const Interval&, const Interval&) = default;
};

// Union of intervals, sorted and merged.
std::vector<Interval> normalise(std::vector<Interval> v) {
  std::sort(v.begin(), v.end(), [](const Interval& a, const Interval& b) { return a.x0 < b.x0; });
  std::vector<Interval> out;
  for (const Interval& i : v) {
    if (i.x1 <= i.x0) continue;
    // Touching intervals merge as well as overlapping ones: [0,3) and [3,5) become [0,5).
    if (!out.empty() && i.x0 <= out.back().x1)
      out.back().x1 = std::max(out.back().x1, i.x1);
    else
      out.push_back(i);
  }
  return out;
}

bool inside(const std::vector<Interval>& v, int x) {
  for (const Interval& i : v)
    if (x >= i.x0 && x < i.x1) return true;
  return false;
}

bool apply(RegionOp op, bool a, bool b) {
  switch (op) {
    case RegionOp::And: return a && b;
    case RegionOp::Or: return a || b;
    case RegionOp::Xor: return a != b;
    case RegionOp::Diff: return a && !b;
    case RegionOp::Copy: return a;
  }
  return false;
}

// Between two neighbouring end points membership in a and b cannot change, so testing the left one
// decides the whole piece. For [0,10) Diff [4,6) the end points 0, 4, 6 and 10 give [0,4) and
// [6,10).
std::vector<Interval> combineIntervals(const std::vector<Interval>& a,
                                       const std::vector<Interval>& b, RegionOp op) {
  std::vector<int> xs;
  for (const Interval& i : a) xs.insert(xs.end(), {i.x0, i.x1});
  for (const Interval& i : b) xs.insert(xs.end(), {i.x0, i.x1});
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::vector<Interval> out;
  for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
    if (!apply(op, inside(a, xs[k]), inside(b, xs[k]))) continue;
    if (!out.empty() && out.back().x1 == xs[k])
      out.back().x1 = xs[k + 1];
    else
      out.push_back({xs[k], xs[k + 1]});
  }
  return out;
}

// y0 and y1 must be neighbouring edges of the cut, so that a rectangle either spans the whole
// strip or misses it.
std::vector<Interval> bandOf(const std::vector<Rect>& rects, int y0, int y1) {
  std::vector<Interval> v;
  for (const Rect& r : rects)
    if (r.top <= y0 && r.bottom >= y1) v.push_back({r.left, r.right});
  return normalise(std::move(v));
}

// Builds banded rectangles from rows of intervals, merging equal neighbours.
class BandBuilder {
 public:
  void add(int y0, int y1, const std::vector<Interval>& row) {
    if (row.empty()) return;
    // A row equal to the one directly above only stretches that row's rectangles, the last
    // row.size() in the list. After a gap lastBottom_ differs from y0, so a new band starts.
    if (!lastRow_.empty() && lastBottom_ == y0 && row == lastRow_) {
      for (std::size_t i = rects_.size() - row.size(); i < rects_.size(); ++i)
        rects_[i].bottom = y1;
    } else {
      for (const Interval& i : row) rects_.push_back({i.x0, y0, i.x1, y1});
      lastRow_ = row;
    }
    lastBottom_ = y1;
  }
  std::vector<Rect> take() { return std::move(rects_); }

 private:
  std::vector<Rect> rects_;
  std::vector<Interval> lastRow_;
  int lastBottom_ = INT_MIN;
};

}  // namespace

Region::Region(const Rect& r) {
  if (!r.empty()) rects_.push_back(r);
}

Region Region::fromRects(std::span<const Rect> rects) {
  Region a;
  for (const Rect& r : rects) a = a.unite(Region(r));
  return a;
}

Region Region::fromPolygon(std::span<const Point> points, FillMode mode) {
  std::vector<raster::PointD> contour;
  for (const Point& p : points) contour.push_back({double(p.x), double(p.y)});
  const std::vector<raster::PointD> contours[] = {contour};
  std::vector<std::pair<int, std::vector<Interval>>> rows;
  raster::scanPolygons(contours, mode, INT_MIN / 2, INT_MAX / 2, [&](int y, int x0, int x1) {
    if (rows.empty() || rows.back().first != y) rows.push_back({y, {}});
    rows.back().second.push_back({x0, x1});
  });
  BandBuilder bands;
  // The one-pixel rows come in rising y, as BandBuilder needs; equal ones fuse into taller
  // rectangles.
  for (auto& [y, row] : rows) bands.add(y, y + 1, normalise(std::move(row)));
  Region out;
  out.rects_ = bands.take();
  return out;
}

Rect Region::bounds() const {
  if (rects_.empty()) return {};
  Rect b = rects_.front();
  for (const Rect& r : rects_) {
    b.left = std::min(b.left, r.left);
    b.top = std::min(b.top, r.top);
    b.right = std::max(b.right, r.right);
    b.bottom = std::max(b.bottom, r.bottom);
  }
  return b;
}

bool Region::contains(int x, int y) const {
  for (const Rect& r : rects_) {
    if (r.top > y) break;
    if (r.contains(x, y)) return true;
  }
  return false;
}

Region Region::offset(int dx, int dy) const {
  Region out = *this;
  for (Rect& r : out.rects_) r = r.offset(dx, dy);
  return out;
}

// Or of (0,0,10,10) and (5,5,15,15) cuts at 0, 5, 10 and 15 and gives the rows [0,10), [0,15) and
// [5,15), so three rectangles.
Region Region::combine(const Region& a, const Region& b, RegionOp op) {
  if (op == RegionOp::Copy) return a;
  std::vector<int> ys;
  for (const Rect& r : a.rects_) ys.insert(ys.end(), {r.top, r.bottom});
  for (const Rect& r : b.rects_) ys.insert(ys.end(), {r.top, r.bottom});
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  BandBuilder bands;
  for (std::size_t k = 0; k + 1 < ys.size(); ++k) {
    const auto row = combineIntervals(bandOf(a.rects_, ys[k], ys[k + 1]),
                                      bandOf(b.rects_, ys[k], ys[k + 1]), op);
    bands.add(ys[k], ys[k + 1], row);
  }
  Region out;
  out.rects_ = bands.take();
  return out;
}

}  // namespace pl
