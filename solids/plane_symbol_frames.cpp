// Entries 8 and 10 of the Modify dialog: the frame of each picked symbol,
// enlarged by the frame factor and cut by the plane's outline, becomes a
// hole of new points. Entry 8 takes the frame as the symbol is drawn,
// entry 10 the plan rectangle round the symbol record's extents box.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/plane_outlines.h"
#include "display/plane_points.h"
#include "display/segment_polyline.h"
#include "display/symbol_entity_drawing.h"
#include "display/view_points.h"
#include "display/view_transforms.h"
#include "graphics/rotated_box.h"
#include "solids/plane_modify_edits.h"
#include "solids/plane_modify_state.h"

namespace yv::plane_modify {
namespace {

namespace oe = yv::outline_edit;

constexpr int kEnded = 2;
constexpr int kAllSymbols = 7;
constexpr double kNewPointTolerance = -0.01;
constexpr double kOutlineChord = 2.8;  // the chord rule of arc pieces, as the plane picks read them

struct Point2 {
  double x = 0, y = 0;
};
using Frame = std::array<Point2, 4>;

// World point into the plane's own plane (pair 2).
Point2 intoPlane(double x, double y, double z) {
  Apply_Transform_3(x, y, z);
  return {x, y};
}

// The plan rectangle round the extents box, in the plane's own plane.
bool boxFrame(int n, Frame& f, double& z) {
  Load_Symbol(n);
  const Extents_Block e = Current.symbol.rec.extents(symbol::kExtents);
  if (e.v[0] < e.v[1] || e.v[2] < e.v[3]) return false;
  double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
  for (int i = 0; i < 8; ++i) {
    const Point2 p = intoPlane(e.v[i & 1], e.v[2 + ((i >> 1) & 1)], e.v[4 + ((i >> 2) & 1)]);
    lo[0] = std::min(lo[0], p.x), lo[1] = std::min(lo[1], p.y);
    hi[0] = std::max(hi[0], p.x), hi[1] = std::max(hi[1], p.y);
  }
  f = {Point2{lo[0], lo[1]}, Point2{hi[0], lo[1]}, Point2{hi[0], hi[1]}, Point2{lo[0], hi[1]}};
  z = 0.5 * (e.v[4] + e.v[5]);
  return true;
}

// The frame the drawer leaves when asked for it: in a 2D view its view
// coordinates are the drawing's x and y. Elsewhere (or when the symbol
// draws no frame) the extents box stands for it.
bool drawnFrame(int n, Frame& f, double& z) {
  Text_Frame_Corners_Record& c = Text_Frame_Corners;
  const Text_Frame_Corners_Record saved = c;
  const double unset = std::numeric_limits<double>::quiet_NaN();
  std::fill(std::begin(c.x), std::end(c.x), unset);
  c.pickFlag = 1;
  int status = 0;
  Draw_Symbol_Entity(n, symbol_draw::kNoDrawMode, status);
  const bool captured = !std::isnan(c.x[0]) && !view_points::threeD();
  Frame drawn;
  for (int i = 0; i < 4; ++i) drawn[static_cast<std::size_t>(i)] = Point2{c.x[i], c.y[i]};
  c = saved;
  if (!captured) return boxFrame(n, f, z);
  Load_Symbol(n);
  z = Current.symbol.rec.dbl(symbol::kPosition + 4);
  for (std::size_t i = 0; i < 4; ++i) f[i] = intoPlane(drawn[i].x, drawn[i].y, z);
  return true;
}

// Each diagonal lengthened at both ends by (factor - 1) x d / 2, d the
// length of the first.
void enlarge(Frame& f, double factor) {
  const double d = std::hypot(f[2].x - f[0].x, f[2].y - f[0].y);
  const double grow = (factor - 1.0) * d * 0.5;
  for (std::size_t i : {std::size_t{0}, std::size_t{1}}) {
    Point2& p = f[i];
    Point2& q = f[i + 2];
    const double len = std::hypot(q.x - p.x, q.y - p.y);
    if (len == 0) continue;
    const double ux = (q.x - p.x) / len, uy = (q.y - p.y) / len;
    p = {p.x - ux * grow, p.y - uy * grow};
    q = {q.x + ux * grow, q.y + uy * grow};
  }
}

// The frame's points inside the outline and its edges' crossings with it,
// in order round the frame.
std::vector<Point2> cutFrame(const Frame& f, int count) {
  const double* poly = &Plane_Points_Common.xyz[3];
  std::array<bool, 4> inside{};
  for (std::size_t i = 0; i < 4; ++i) {
    int crossings = 0;
    inside[i] = Point_In_Plane_Outline(count, f[i].x, f[i].y, crossings) != 0;
  }
  std::vector<double> hits(static_cast<std::size_t>(2 * std::max(count, 1)));
  std::vector<Point2> points;
  for (std::size_t i = 0; i < 4; ++i) {
    const Point2 a = f[i], b = f[(i + 1) % 4];
    int found = 0;
    Intersect_Segment_Polyline(count, poly, a.x, a.y, b.x, b.y, hits.data(), found);
    std::vector<Point2> crossings;
    for (int k = 0; k < found; ++k)
      crossings.push_back(
          {hits[static_cast<std::size_t>(2 * k)], hits[static_cast<std::size_t>(2 * k + 1)]});
    std::sort(crossings.begin(), crossings.end(), [&](const Point2& p, const Point2& q) {
      return std::hypot(p.x - a.x, p.y - a.y) < std::hypot(q.x - a.x, q.y - a.y);
    });
    const bool aIn = inside[i], bIn = inside[(i + 1) % 4];
    if (aIn) points.push_back(a);
    if (!crossings.empty() && ((aIn && !bIn) || (!aIn && bIn))) points.push_back(crossings.front());
    if (!aIn && !bIn && crossings.size() == 2)
      points.insert(points.end(), crossings.begin(), crossings.end());
  }
  return points;
}

// The hole of one symbol's frame; false when nothing was added.
bool addFrame(Edit& e, int symbol, bool fromBox, int jump) {
  int status = 0;
  Set_Plane_Transform(e.plane, status);
  if (status != 0) return false;
  Frame f;
  double z = 0;
  if (!(fromBox ? boxFrame(symbol, f, z) : drawnFrame(symbol, f, z))) return false;
  enlarge(f, Plane_Modify_Settings.frameFactor);
  int count = 0, readStatus = 0;
  Read_Plane_Points(e.plane, plane_outline::kWhole, count, kOutlineChord, readStatus);
  if (readStatus != 0 || count < 3) return false;
  oe::Words hole;
  for (const Point2& p : cutFrame(f, count)) {
    double x = p.x, y = p.y, pz = Transform_Flag(6) != 0 ? 0.0 : z;
    Apply_Transform_4(x, y, pz);
    int number = 0;
    Store_Point(x, y, pz, number, kNewPointTolerance);
    if (number > 0) hole.push_back(number);
  }
  if (hole.empty()) return false;
  oe::appendHole(e.words, hole, jump);
  return true;
}

}  // namespace

Outcome addSymbolFrames(Edit& e, bool fromBox) {
  const int jump = Plane_Modify_Settings.holeAnswer == 1 ? oe::kJump : oe::kHiddenJump;
  bool added = false;
  for (;;) {
    int found = 0, status = 0, confirmed = 0;
    double x = 0, y = 0, z = 0;
    Pick_Symbol(found, x, y, z, status, confirmed, kAllSymbols);
    if (status > kEnded) break;
    if (found <= 0) continue;
    added = addFrame(e, found, fromBox, jump) || added;
  }
  return added ? Outcome::kChanged : Outcome::kUnchanged;
}

}  // namespace yv::plane_modify
