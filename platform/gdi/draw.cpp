/*
 * Draws lines, polygons, ellipses, arcs, filled areas and single pixels on a context. A call looks
 * up the state, then typically either stores the shape in the context's recording or builds a
 * Painter for the pixels and a Stroke for the pen. Closed shapes are filled with the brush first
 * and outlined afterwards, so the pen ends up on top. The current position and the dash step live
 * in the attributes and link one call to the next: moveTo restarts the dash, lineTo and polylineTo
 * carry on from it, and self-contained shapes put the old step back.
 */
#include "platform/gdi/draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/gdi/painter.h"
#include "platform/gdi/scan.h"
#include "platform/gdi/stroke.h"

namespace pl {

using namespace detail;
using namespace raster;

namespace {

// A recording context keeps the call instead of drawing it.
bool record(DcState& d, RecordedKind kind, std::vector<Point> points) {
  RecordedOp op;
  op.kind = kind;
  op.points = std::move(points);
  recordOp(d, std::move(op));
  return true;
}

std::vector<PointD> toD(std::span<const Point> pts) {
  std::vector<PointD> v;
  v.reserve(pts.size());
  for (const Point& p : pts) v.push_back({double(p.x), double(p.y)});
  return v;
}

// All contours go into one scan, so the fill mode decides what happens where they overlap. Only
// rows within the painter's logical bounds are scanned, which keeps polygons reaching far off the
// surface cheap.
void fillContours(DcState& d, Painter& p, const std::vector<std::vector<PointD>>& contours) {
  const BrushSource brush = brushSource(d, d.a.brush.object);
  if (brush.null) return;
  const Rect b = p.logicalBounds();
  scanPolygons(contours, d.a.fill, b.top, b.bottom,
               [&](int y, int x0, int x1) { p.span(y, x0, x1, brush); });
}

// Swaps reversed corners, so callers may pass them in either order; (9, 8, 2, 3) becomes (2, 3, 9,
// 8).
Rect normalised(int l, int t, int r, int b) {
  return {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

// Rows of an ellipse with centre (cx, cy) and radii (a, b): the pixels whose
// centres lie inside, as the range [x0, x1) of row y (empty when x0 >= x1).
struct EllipseRows {
  double cx, cy, a, b;
  // For a 4 by 4 box at (0, 0), centre and radii are all 2. Row 0 has v = -0.75 and half = 1.32,
  // which gives [1, 3); row 1 has v = -0.25 and half = 1.94, which gives [0, 4). A radius of zero
  // or less gives an empty row, as happens to the inner ellipse of a pen wider than the shape.
  void row(int y, int& x0, int& x1) const {
    x0 = x1 = 0;
    if (a <= 0 || b <= 0) return;
    const double v = (y + 0.5 - cy) / b;
    if (v < -1 || v > 1) return;
    const double half = a * std::sqrt(1 - v * v);
    x0 = static_cast<int>(std::ceil(cx - half - 0.5));
    x1 = static_cast<int>(std::floor(cx + half - 0.5)) + 1;
  }
  bool inside(int x, int y) const {
    int x0, x1;
    row(y, x0, x1);
    return x >= x0 && x < x1;
  }
};

// The pixels of an ellipse outline drawn with the pen, each visited once:
// for a one-pixel pen the inside pixels next to an outside one, for wider
// pens the band between the radii shrunk and grown by half the width.
template <class F>
void ellipseOutline(const Rect& box, int width, F&& visit) {
  const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
  const double a = box.width() / 2.0, b = box.height() / 2.0;
  if (width <= 1) {
    const EllipseRows e{cx, cy, a, b};
    for (int y = box.top; y < box.bottom; ++y) {
      int x0, x1, u0, u1, d0, d1;
      e.row(y, x0, x1);
      e.row(y - 1, u0, u1);
      e.row(y + 1, d0, d1);
      for (int x = x0; x < x1; ++x) {
        // A pixel is inner when its left, right, upper and lower neighbours are all inside. In the
        // 4 by 4 example, row 1 is [0, 4) and the row above is [1, 3), so pixels 1 and 2 are inner
        // and 0 and 3 are outline; in row 0 both pixels are outline, since the row above is empty.
        const bool inner = x > x0 && x < x1 - 1 && x >= u0 && x < u1 && x >= d0 && x < d1;
        if (!inner) visit(x, y);
      }
    }
    return;
  }
  const double h = width / 2.0;
  const EllipseRows outer{cx, cy, a + h, b + h}, inner{cx, cy, a - h, b - h};
  // Half the pen's width lies outside the box, so the rows start above its top and end below its
  // bottom.
  for (int y = static_cast<int>(std::floor(box.top - h)); y < box.bottom + h; ++y) {
    int x0, x1, i0, i1;
    outer.row(y, x0, x1);
    inner.row(y, i0, i1);
    for (int x = x0; x < x1; ++x)
      if (!(x >= i0 && x < i1)) visit(x, y);
  }
}

// The counter-clockwise turn between two angles, in [0, 2 pi). fmod keeps the sign of the
// difference: from pi/2 to 0 it gives -pi/2, which becomes 3 pi/2.
double ccw(double from, double to) {
  double t = std::fmod(to - from, 2 * std::numbers::pi);
  return t < 0 ? t + 2 * std::numbers::pi : t;
}

}  // namespace

bool moveTo(Hdc dc, int x, int y, Point* previous) {
  auto d = findDc(dc);
  if (!d) return false;
  if (previous) *previous = d->a.position;
  d->a.position = {x, y};
  d->a.styleStep = 0;
  return true;
}

Point currentPosition(Hdc dc) {
  auto d = findDc(dc);
  return d ? d->a.position : Point{};
}

bool lineTo(Hdc dc, int x, int y) {
  auto d = findDc(dc);
  if (!d) return false;
  if (d->recording) {
    // The start point is read from the current position, so the position may move only after the
    // call is recorded.
    record(*d, RecordedKind::Line, {d->a.position, {x, y}});
    d->a.position = {x, y};
    return true;
  }
  Painter p(*d);
  Stroke s(*d, p);
  const Point a = d->a.position, b{x, y};
  if (s.wide()) {
    const Point pts[] = {a, b};
    s.path(pts, false);
  } else {
    s.segment(a, b);
  }
  d->a.position = b;
  return true;
}

bool polyline(Hdc dc, std::span<const Point> points) {
  auto d = findDc(dc);
  if (!d) return false;
  if (d->recording) return record(*d, RecordedKind::Polyline, {points.begin(), points.end()});
  Painter p(*d);
  const int step = d->a.styleStep;
  // The line starts its own dash pattern at zero, and the saved step goes back afterwards, so a
  // polyline between two lineTo calls does not disturb their dashes. The current position is
  // neither used nor moved.
  d->a.styleStep = 0;
  Stroke s(*d, p);
  s.path(points, false);
  d->a.styleStep = step;
  return true;
}

namespace {

// A recording context takes the pieces as the calls one by one, so that the
// page records the lines and end pixels those calls record.
void recordLinePieces(Hdc dc, std::span<const Point> points, std::span<const LinePiece> pieces,
                      const Colour* endColour) {
  for (const LinePiece& piece : pieces) {
    // An empty piece has no last point, and back() below needs one.
    if (piece.count < 1) continue;
    const std::span<const Point> pts = points.subspan(static_cast<std::size_t>(piece.first),
                                                      static_cast<std::size_t>(piece.count));
    if (!piece.line) {
      polyline(dc, pts);
    } else if (pts.size() >= 2) {
      moveTo(dc, pts[0].x, pts[0].y);
      lineTo(dc, pts[1].x, pts[1].y);
    }
    // Leaves the position at the piece's last point, as the drawing branch of drawLinePieces does,
    // even if the piece has one point or more than two.
    if (piece.line) moveTo(dc, pts.back().x, pts.back().y);
    if (endColour) setPixel(dc, pts.back().x, pts.back().y, *endColour);
  }
}

}  // namespace

// One painter and one stroke serve all pieces, instead of a new pair for each. A line piece acts
// like moveTo and lineTo: it draws its first two points and moves the position. Other pieces act
// like polyline and leave position and dash step as they were. The caller must keep first and
// count within points.
bool drawLinePieces(Hdc dc, std::span<const Point> points, std::span<const LinePiece> pieces,
                    const Colour* endColour) {
  auto d = findDc(dc);
  if (!d) return false;
  if (d->recording) {
    recordLinePieces(dc, points, pieces, endColour);
    return true;
  }
  Painter p(*d);
  Stroke s(*d, p);
  const Pixel end = endColour ? pixelOf(*endColour) : 0;
  for (const LinePiece& piece : pieces) {
    if (piece.count < 1) continue;
    const std::span<const Point> pts = points.subspan(static_cast<std::size_t>(piece.first),
                                                      static_cast<std::size_t>(piece.count));
    if (piece.line) {
      d->a.styleStep = 0;
      if (pts.size() >= 2) {
        if (s.wide())
          s.path(pts.first(2), false);
        else
          s.segment(pts[0], pts[1]);
      }
      d->a.position = pts.back();
    } else {
      const int step = d->a.styleStep;
      d->a.styleStep = 0;
      // A one-pixel pen's path of two points is its one segment (the most
      // common piece: a move and one draw).
      if (pts.size() == 2 && !s.wide())
        s.segment(pts[0], pts[1]);
      else
        s.path(pts, false);
      d->a.styleStep = step;
    }
    // put leaves a pixel outside the clip alone.
    if (endColour) p.put(pts.back().x, pts.back().y, end);
  }
  return true;
}

bool polylineTo(Hdc dc, std::span<const Point> points) {
  auto d = findDc(dc);
  if (!d) return false;
  if (points.empty()) return true;
  // The current position becomes the first vertex, so even a single given point makes a line.
  std::vector<Point> pts{d->a.position};
  pts.insert(pts.end(), points.begin(), points.end());
  if (d->recording) {
    d->a.position = points.back();
    return record(*d, RecordedKind::Polyline, std::move(pts));
  }
  Painter p(*d);
  Stroke s(*d, p);
  s.path(pts, false);
  d->a.position = points.back();
  return true;
}

bool polyPolygon(Hdc dc, std::span<const std::span<const Point>> polygons) {
  auto d = findDc(dc);
  if (!d) return false;
  if (d->recording) {
    RecordedOp op;
    op.kind = RecordedKind::Polygons;
    for (const auto& poly : polygons) {
      op.points.insert(op.points.end(), poly.begin(), poly.end());
      // The points of all polygons sit in one flat list; the counts tell where each ends. A
      // triangle and a square give seven points and the counts 3 and 4.
      op.counts.push_back(poly.size());
    }
    recordOp(*d, std::move(op));
    return true;
  }
  Painter p(*d);
  std::vector<std::vector<PointD>> contours;
  for (const auto& poly : polygons) contours.push_back(toD(poly));
  fillContours(*d, p, contours);
  const int step = d->a.styleStep;
  Stroke s(*d, p);
  for (const auto& poly : polygons) {
    // Each outline starts its dash pattern afresh; the context's own step returns after the last
    // one.
    d->a.styleStep = 0;
    if (poly.size() >= 2) s.path(poly, true);
  }
  d->a.styleStep = step;
  return true;
}

bool polygon(Hdc dc, std::span<const Point> points) {
  const std::span<const Point> one[] = {points};
  return polyPolygon(dc, one);
}

bool rectangle(Hdc dc, int left, int top, int right, int bottom) {
  auto d = findDc(dc);
  if (!d) return false;
  const Rect r = normalised(left, top, right, bottom);
  if (r.empty()) return true;
  if (d->recording)
    return record(*d, RecordedKind::Rectangle, {{r.left, r.top}, {r.right, r.bottom}});
  Painter p(*d);
  const int step = d->a.styleStep;
  d->a.styleStep = 0;
  Stroke s(*d, p);
  const BrushSource brush = brushSource(*d, d->a.brush.object);
  // Without a pen the brush covers the whole box, including the edge pixels an outline would have
  // taken.
  if (s.null()) {
    for (int y = r.top; y < r.bottom; ++y) p.span(y, r.left, r.right, brush);
  } else if (!s.wide() && (r.width() <= 2 || r.height() <= 2)) {
    // No interior: the outline covers the whole box.
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) p.plot(x, y, s.colour());
  } else {
    // Right and bottom are exclusive. For (0, 0, 10, 5) the brush fills columns 1 to 8 of rows 1
    // to 3, and the outline runs through (0, 0), (9, 0), (9, 4) and (0, 4).
    for (int y = r.top + 1; y < r.bottom - 1; ++y) p.span(y, r.left + 1, r.right - 1, brush);
    const Point corners[] = {
        {r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
    s.path(corners, true);
  }
  d->a.styleStep = step;
  return true;
}

bool ellipse(Hdc dc, int left, int top, int right, int bottom) {
  auto d = findDc(dc);
  if (!d) return false;
  const Rect r = normalised(left, top, right, bottom);
  if (r.empty()) return true;
  if (d->recording)
    return record(*d, RecordedKind::Ellipse, {{r.left, r.top}, {r.right, r.bottom}});
  Painter p(*d);
  Stroke s(*d, p);
  const BrushSource brush = brushSource(*d, d->a.brush.object);
  const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
  const double a = r.width() / 2.0, b = r.height() / 2.0;
  PenInfo pen;
  if (auto* po = as<PenObj>(d->a.pen.object)) pen = po->info;
  // A null pen gives width 0, which fills complete rows and skips the outline at the end.
  const int width = s.null() ? 0 : pen.width;
  if (width <= 1) {
    // Interior: inside pixels that are not outline pixels.
    const EllipseRows e{cx, cy, a, b};
    for (int y = r.top; y < r.bottom; ++y) {
      int x0, x1, u0, u1, d0, d1;
      e.row(y, x0, x1);
      if (width == 0) {
        p.span(y, x0, x1, brush);
        continue;
      }
      e.row(y - 1, u0, u1);
      e.row(y + 1, d0, d1);
      // This is the inner test of ellipseOutline written as a range, so brush and pen meet without
      // a gap or a shared pixel. Row 1 of the 4 by 4 example gives max(1, 1, 0) = 1 and min(3, 3,
      // 4) = 3, so pixels 1 and 2. Change both places together.
      const int i0 = std::max({x0 + 1, u0, d0}), i1 = std::min({x1 - 1, u1, d1});
      if (i1 > i0) p.span(y, i0, i1, brush);
    }
  } else {
    // The same inner ellipse bounds the band in ellipseOutline, so the fill stops exactly where
    // the wide pen begins.
    const EllipseRows inner{cx, cy, a - width / 2.0, b - width / 2.0};
    for (int y = r.top; y < r.bottom; ++y) {
      int x0, x1;
      inner.row(y, x0, x1);
      if (x1 > x0) p.span(y, x0, x1, brush);
    }
  }
  if (width > 0) ellipseOutline(r, width, [&](int x, int y) { p.plot(x, y, s.colour()); });
  return true;
}

bool arc(Hdc dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
         int yEnd) {
  auto d = findDc(dc);
  if (!d) return false;
  const Rect r = normalised(left, top, right, bottom);
  if (r.empty()) return true;
  const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
  // Angles counter-clockwise as seen on the screen (y grows downwards).
  auto angle = [&](double x, double y) { return std::atan2(-(y - cy), x - cx); };
  const double from = angle(xStart + 0.5, yStart + 0.5);
  const double to = angle(xEnd + 0.5, yEnd + 0.5);
  double sweep = ccw(from, to);
  // Start and end in the same direction mean the whole ellipse, not an empty arc.
  if (sweep == 0) sweep = 2 * std::numbers::pi;
  if (d->recording) {
    // The outline's pixels as a polyline through their centres, a step of
    // about four pixels along the larger radius.
    const double rx = r.width() / 2.0 - 0.5, ry = r.height() / 2.0 - 0.5;
    // A full turn in a 100 by 100 box has a radius of 49.5, and 2 pi * 49.5 / 4 rounds up to 78
    // steps. The limits keep small arcs round and huge ones bounded.
    const int n = std::clamp(static_cast<int>(std::ceil(sweep * std::max(rx, ry) / 4)), 8, 4096);
    std::vector<Point> pts;
    pts.reserve(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
      const double t = from + sweep * i / n;
      pts.push_back({static_cast<int>(std::lround(cx + rx * std::cos(t) - 0.5)),
                     static_cast<int>(std::lround(cy - ry * std::sin(t) - 0.5))});
    }
    return record(*d, RecordedKind::Polyline, std::move(pts));
  }
  Painter p(*d);
  Stroke s(*d, p);
  if (s.null()) return true;
  PenInfo pen;
  if (auto* po = as<PenObj>(d->a.pen.object)) pen = po->info;
  ellipseOutline(r, pen.width, [&](int x, int y) {
    // Walks the complete outline and keeps the pixels whose centre lies within the sweep, so an
    // arc covers the same pixels as the matching part of the ellipse.
    if (ccw(from, angle(x + 0.5, y + 0.5)) <= sweep) p.plot(x, y, s.colour());
  });
  return true;
}

namespace {

// Fills with a brush given by handle rather than the selected one; a handle that is not a brush
// fails before anything is drawn. Without useRop2 the colours are copied, whatever mode the
// context is in.
bool fillWith(Hdc dc, const Region& logical, Hbrush brush, bool useRop2) {
  auto d = findDc(dc);
  if (!d) return false;
  auto o = findObject(brush);
  if (!as<BrushObj>(o)) return false;
  Painter p = useRop2 ? Painter(*d) : Painter(*d, Rop2::CopyPen);
  const BrushSource b = brushSource(*d, o);
  for (const Rect& r : logical.rects())
    for (int y = r.top; y < r.bottom; ++y) p.span(y, r.left, r.right, b);
  return true;
}

}  // namespace

bool fillRect(Hdc dc, const Rect& r, Hbrush brush) {
  if (auto d = findDc(dc); d && d->recording) {
    RecordedOp op;
    op.kind = RecordedKind::FillRect;
    op.points = {{r.left, r.top}, {r.right, r.bottom}};
    // The operation takes the brush's description instead of its handle, so the caller may delete
    // the brush once this returns.
    if (!brushInfo(brush, op.brush)) return false;
    recordOp(*d, std::move(op), true);
    return true;
  }
  return fillWith(dc, Region(r), brush, false);
}

namespace {

// A region's rectangles filled; a recording context keeps each as a filled
// rectangle.
bool fillRects(Hdc dc, const Region& logical, Hbrush brush, bool useRop2) {
  if (auto d = findDc(dc); d && d->recording) {
    for (const Rect& r : logical.rects())
      if (!fillRect(dc, r, brush)) return false;
    return true;
  }
  return fillWith(dc, logical, brush, useRop2);
}

}  // namespace

bool frameRect(Hdc dc, const Rect& r, Hbrush brush) {
  if (r.empty()) return isDc(dc);
  // The side strips leave out the first and last row, so the corners belong to the top and bottom
  // strips. For (0, 0, 4, 3) each side is the single pixel in row 1.
  const Rect edges[] = {{r.left, r.top, r.right, r.top + 1},
                        {r.left, r.bottom - 1, r.right, r.bottom},
                        {r.left, r.top + 1, r.left + 1, r.bottom - 1},
                        {r.right - 1, r.top + 1, r.right, r.bottom - 1}};
  return fillRects(dc, Region::fromRects(edges), brush, false);
}

bool invertRect(Hdc dc, const Rect& r) {
  auto d = findDc(dc);
  if (!d) return false;
  // Not is code 6, and 6 - 1 = 5 sets bits 0 and 2 of the truth table: the result is the inverted
  // destination for either pen value, so the brush colour plays no part.
  Painter p(*d, Rop2::Not);
  BrushSource b;
  // A null brush paints nothing, as in fillContours, so the placeholder is marked as a real one.
  b.null = false;
  for (int y = r.top; y < r.bottom; ++y) p.span(y, r.left, r.right, b);
  return true;
}

bool fillRgn(Hdc dc, Hrgn region, Hbrush brush) {
  Region r;
  if (!regionOf(region, r)) return false;
  return fillRects(dc, r, brush, false);
}

bool paintRgn(Hdc dc, Hrgn region) {
  Region r;
  if (!regionOf(region, r)) return false;
  // Unlike fillRgn, this takes the selected brush and, when drawing, obeys the context's raster
  // operation.
  return fillRects(dc, r, currentObject(dc, ObjectKind::Brush), true);
}

Colour setPixel(Hdc dc, int x, int y, Colour c) {
  auto d = findDc(dc);
  if (!d) return invalidColour;
  if (d->recording) {
    // A filled pixel, in the colour itself (a page has no palette).
    const Hbrush brush = createSolidBrush(c & 0xFFFFFF);
    const bool kept = fillRect(dc, {x, y, x + 1, y + 1}, brush);
    // The temporary brush can go at once, because fillRect has already stored its description.
    deleteObject(brush);
    return kept ? c & 0xFFFFFF : invalidColour;
  }
  Painter p(*d);
  if (!p.visibleLogical(x, y)) return invalidColour;
  p.put(x, y, pixelOf(c));
  // Returns the colour read back from the surface rather than the one passed in.
  return colourOf(p.get(x, y));
}

Colour getPixel(Hdc dc, int x, int y) {
  auto d = findDc(dc);
  if (!d) return invalidColour;
  Painter p(*d);
  if (!p.visibleLogical(x, y)) return invalidColour;
  return colourOf(p.get(x, y));
}

}  // namespace pl
