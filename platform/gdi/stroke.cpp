/*
 * Draws pen lines in two ways. Thin pens go segment by segment, with dashes chosen by a step count
 * that carries on across segments, so a pattern runs on round corners. Wide pens become outlines
 * instead: a quadrilateral for each segment and a disc at each point, filled together in one scan
 * with the winding rule.
 */
#include "platform/gdi/stroke.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/gdi/line.h"
#include "platform/gdi/scan.h"

namespace pl::raster {

namespace {

struct DashPattern {
  int count;
  int lengths[6];
};

// on, off, on, off ... in pixels
constexpr DashPattern dashes[] = {
    {2, {18, 6}},            // dash
    {2, {3, 3}},             // dot
    {4, {9, 6, 3, 6}},       // dash-dot
    {6, {9, 3, 3, 3, 3, 3}}  // dash-dot-dot
};

const DashPattern* patternOf(PenStyle s) {
  switch (s) {
    case PenStyle::Dash: return &dashes[0];
    case PenStyle::Dot: return &dashes[1];
    case PenStyle::DashDot: return &dashes[2];
    case PenStyle::DashDotDot: return &dashes[3];
    default: return nullptr;
  }
}

// For dash-dot, steps 0 to 8 are on, 9 to 14 off, 15 to 17 on and 18 to 23 off; step 24 starts
// again. step must not be negative.
bool dashOn(const DashPattern& p, std::int64_t step) {
  int period = 0;
  for (int i = 0; i < p.count; ++i) period += p.lengths[i];
  int at = static_cast<int>(step % period);
  for (int i = 0; i < p.count; ++i) {
    if (at < p.lengths[i]) return (i % 2) == 0;
    at -= p.lengths[i];
  }
  return false;
}

double signedArea(const std::vector<PointD>& c) {
  double a = 0;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const PointD& p = c[i];
    const PointD& q = c[(i + 1) % c.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a / 2;
}

// Gives the shapes one common direction. Under the winding rule, overlapping shapes of opposite
// directions would cancel to 0 and leave holes.
void orient(std::vector<PointD>& c) {
  if (signedArea(c) < 0) std::reverse(c.begin(), c.end());
}

std::vector<PointD> disc(PointD c, double r) {
  // Larger discs get more corners: radius 1.5 gets the minimum of 8, radius 5 gets 20.
  const int n = std::clamp(static_cast<int>(r * 4), 8, 64);
  std::vector<PointD> v;
  for (int i = 0; i < n; ++i) {
    const double t = 2 * std::numbers::pi * i / n;
    v.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
  }
  return v;
}

}  // namespace

Stroke::Stroke(detail::DcState& d, Painter& p)
    : p_(p), bk_(pixelOf(d.a.bk)), opaque_(d.a.bkMode == BkMode::Opaque), step_(d.a.styleStep) {
  if (auto* pen = detail::as<detail::PenObj>(d.a.pen.object)) pen_ = pen->info;
  colour_ = pixelOf(pen_.colour);
}

void Stroke::segment(Point a, Point b) {
  if (null()) return;
  const DashPattern* dash = wide() ? nullptr : patternOf(pen_.style);
  const Rect bounds = p_.logicalBounds();
  const int base = step_;
  // With a plain copy into a rectangular clip, bounds is the whole clip, so pixels can go straight
  // to the surface.
  if (!dash && p_.direct()) {
    const Point o = p_.origin();
    fillSegment(a.x, a.y, b.x, b.y, bounds, p_.surface().pixels().data(),
                static_cast<std::ptrdiff_t>(p_.surface().width()), o.x, o.y, colour_);
    return;
  }
  if (!dash) {
    const Pixel c = colour_;
    bresenham(a.x, a.y, b.x, b.y, bounds, [&](int x, int y, std::int64_t) { p_.plot(x, y, c); });
    return;
  }
  bresenham(a.x, a.y, b.x, b.y, bounds, [&](int x, int y, std::int64_t i) {
    if (dashOn(*dash, base + i))
      p_.plot(x, y, colour_);
    else if (opaque_)
      p_.plot(x, y, bk_);
  });
  // Counted from the end points, not from the pixels plotted, so clipping does not shift the
  // dashes of the next segment. The 64-bit differences cannot overflow.
  const std::int64_t n =
      std::max(std::llabs(std::int64_t(b.x) - a.x), std::llabs(std::int64_t(b.y) - a.y));
  step_ = static_cast<int>((base + n) % 1440);  // 1440: a multiple of every period
}

void Stroke::path(std::span<const Point> points, bool closed) {
  if (null() || points.empty()) return;
  const std::size_t n = points.size();
  if (!wide()) {
    for (std::size_t i = 0; i + 1 < n; ++i) segment(points[i], points[i + 1]);
    if (closed && n > 1) segment(points[n - 1], points[0]);
    return;
  }
  // Pixel (x, y) is the unit square whose centre is (x + 0.5, y + 0.5).
  const double r = pen_.width / 2.0;
  std::vector<std::vector<PointD>> shapes;
  auto centre = [](Point p) { return PointD{p.x + 0.5, p.y + 0.5}; };
  const std::size_t segments = closed ? n : n - 1;
  bool any = false;
  for (std::size_t i = 0; i < segments; ++i) {
    const PointD a = centre(points[i]), b = centre(points[(i + 1) % n]);
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // Repeated points have no direction to take a normal from.
    if (len == 0) continue;
    any = true;
    // The normal scaled to half the width: for a line to the right with width 4 it is (0, 2), so
    // the quad is 4 high.
    const double nx = -dy / len * r, ny = dx / len * r;
    std::vector<PointD> quad = {
        {a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
    orient(quad);
    shapes.push_back(std::move(quad));
  }
  if (!any) return;
  // The discs round the joins and, on open paths, the ends.
  for (std::size_t i = 0; i < n; ++i) {
    auto d = disc(centre(points[i]), r);
    orient(d);
    shapes.push_back(std::move(d));
  }
  BrushSource fill;
  fill.null = false;
  fill.brush.info = {BrushStyle::Solid, colourOf(colour_), HatchStyle::Horizontal};
  const Rect b = p_.logicalBounds();
  // One scan of all shapes visits a pixel once. Filled separately, overlaps would go through the
  // ROP2 mode twice, and an exclusive-or would undo itself there.
  scanPolygons(shapes, FillMode::Winding, b.top, b.bottom,
               [&](int y, int x0, int x1) { p_.span(y, x0, x1, fill); });
}

}  // namespace pl::raster
