/*
 * Opens a gap in the lines, circles and arcs that run behind a text, or closes such a gap again.
 * Text_Frame is the entry: it builds the text's plane, lays a closed rectangle called the fence
 * around the text, and compares the drawing's lines and arcs with it in plane coordinates. Cutting
 * changes an entity as soon as it is met, whereas joining first collects the pieces that end
 * behind the text and pairs them afterwards. Entities off the plane are left alone. End points may
 * be shared, so old ones are released after the replacing entity has been stored.
 */
#include "symbols/text_frames.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "console/drawing_counts.h"
#include "console/pen_settings.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journalled_puts.h"
#include "database/multi_line_segments.h"
#include "database/numbering.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/symbol_record.h"
#include "database/visibility.h"
#include "display/entity_drawing.h"
#include "display/segment_polyline.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "geometry/plane_geometry.h"
#include "geometry/transforms.h"
#include "graphics/kernel_aliases.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_strings.h"
#include "symbols/symbol_text_queries.h"
#include "symbols/text_extents.h"
#include "symbols/text_settings.h"

using namespace yv::text_frame;

namespace {

// Four corners with the first repeated at the end, so that edge k runs from corner k to corner k +
// 1.
constexpr int kFenceCorners = 5;
constexpr double kTurn = 2.0 * std::numbers::pi;

struct P2 {
  double x = 0.0, y = 0.0;
};

// The text's plane: world to plane and back (identities for a text lying
// in the world's XY plane at the origin).
struct Plane {
  double toLocal[16], toModel[16];

  // lz returns the height above the plane. Callers must test it with inPlane, because the returned
  // point has lost it.
  P2 local(double x, double y, double z, double& lz) const {
    Transform_Point_4x4(toLocal, x, y, z);
    lz = z;
    return {x, y};
  }
  void world(P2 p, double& x, double& y, double& z) const {
    x = p.x, y = p.y, z = 0.0;
    Transform_Point_4x4(toModel, x, y, z);
  }
};

void identity(double* m) {
  for (int i = 0; i < 16; ++i) m[i] = i % 5 == 0 ? 1.0 : 0.0;
}

Plane planeOf(int n) {
  Plane p;
  identity(p.toLocal);
  identity(p.toModel);
  Load_Symbol(n);
  const Symbol_Record& r = Current.symbol.rec;
  double origin[3] = {r.dbl(yv::symbol::kPosition), r.dbl(yv::symbol::kPosition + 2),
                      r.dbl(yv::symbol::kPosition + 4)};
  double angles[3] = {r.dbl(yv::symbol::kAngles), r.dbl(yv::symbol::kAngles + 2),
                      r.dbl(yv::symbol::kAngles + 4)};
  double unused[3] = {0.0, 0.0, 0.0};
  int result = 0;
  Entity_Plane_Matrix(3, origin, unused, angles, p.toLocal, p.toModel, result, 0);
  if (result == 0) {
    // No rotation: the plane is the XY plane moved to the insertion point.
    identity(p.toLocal);
    identity(p.toModel);
    for (int i = 0; i < 3; ++i) {
      // The translation sits in the fourth column, elements 3, 7 and 11. With the origin at (10,
      // 20, 0) the world point (12, 21, 0) becomes (2, 1) in the plane.
      p.toModel[4 * i + 3] = origin[i];
      p.toLocal[4 * i + 3] = -origin[i];
    }
  }
  return p;
}

bool inside(const std::vector<P2>& fence, P2 q) {
  bool in = false;
  // Even-odd test: each fence edge crossed by a ray from q flips the answer. j starts at the
  // corner before the repeated one, so the edges are (3,0), (0,1), (1,2) and (2,3). The comparison
  // of the y values also rules out horizontal edges, which would divide by zero.
  for (std::size_t i = 0, j = fence.size() - 2; i + 1 < fence.size(); j = i++) {
    const P2 a = fence[i], b = fence[j];
    if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

bool inPlane(double z) { return std::fabs(z) <= Drawing_Scale_Common.coincidenceTolerance; }

// Crossings of the segment a-b with the fence, ordered from a.
std::vector<P2> segmentCrossings(const std::vector<P2>& fence, P2 a, P2 b) {
  double rows[3 * kFenceCorners];
  for (int k = 0; k < kFenceCorners; ++k) {
    rows[3 * k] = fence[k].x;
    rows[3 * k + 1] = fence[k].y;
    rows[3 * k + 2] = 0.0;
  }
  double hits[2 * kFenceCorners] = {};
  int found = 0;
  Intersect_Segment_Polyline(kFenceCorners, rows, a.x, a.y, b.x, b.y, hits, found);
  std::vector<P2> out;
  for (int k = 0; k < found; ++k) out.push_back({hits[2 * k], hits[2 * k + 1]});
  // The order matters to cutLine, which takes the front as the crossing nearest to a and the back
  // as the farthest.
  std::sort(out.begin(), out.end(), [&](P2 p, P2 q) {
    return std::hypot(p.x - a.x, p.y - a.y) < std::hypot(q.x - a.x, q.y - a.y);
  });
  return out;
}

double angleAbout(P2 c, P2 p) {
  const double a = std::atan2(p.y - c.y, p.x - c.x);
  return a < 0.0 ? a + kTurn : a;
}

// Counter-clockwise sweep from angle a to angle b in [0, 2 pi).
double sweepFrom(double a, double b) {
  // fmod keeps the sign of the difference, hence the correction: from 350 to 10 degrees the
  // difference is -340 and the sweep 20.
  double s = std::fmod(b - a, kTurn);
  if (s < 0.0) s += kTurn;
  return s;
}

// Crossings of the circle about c of radius r with the fence edges; for an
// arc only those on its sweep from angle `from` over `sweep`.
std::vector<P2> circleCrossings(const std::vector<P2>& fence, P2 c, double r, bool arc, double from,
                                double sweep) {
  std::vector<P2> out;
  for (int k = 0; k + 1 < kFenceCorners; ++k) {
    const P2 a = fence[k], b = fence[k + 1];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double fx = a.x - c.x, fy = a.y - c.y;
    // Putting the edge point a + t (b - a) into the circle's equation gives A t² + B t + C = 0;
    // its roots between 0 and 1 are the crossings on this edge.
    const double A = dx * dx + dy * dy, B = 2.0 * (fx * dx + fy * dy),
                 C = fx * fx + fy * fy - r * r;
    const double disc = B * B - 4.0 * A * C;
    // An edge without length would divide by zero below, and a negative discriminant means that
    // the edge's line misses the circle.
    if (A <= 0.0 || disc < 0.0) continue;
    const double root = std::sqrt(disc);
    for (const double t : {(-B - root) / (2.0 * A), (-B + root) / (2.0 * A)}) {
      if (t <= 0.0 || t >= 1.0) continue;
      const P2 p{a.x + t * dx, a.y + t * dy};
      if (arc && sweepFrom(from, angleAbout(c, p)) > sweep) continue;
      // A tangent edge gives the same root twice, and the second one must not count as another
      // crossing.
      if (disc == 0.0 && !out.empty() && out.back().x == p.x && out.back().y == p.y) continue;
      out.push_back(p);
    }
  }
  return out;
}

P2 turned(P2 c, P2 p, double by) {
  const double a = std::atan2(p.y - c.y, p.x - c.x) + by, r = std::hypot(p.x - c.x, p.y - c.y);
  return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

int storedPoint(const Plane& plane, P2 p) {
  // Crossings are worked out in the plane, but points are stored in world coordinates.
  double x = 0, y = 0, z = 0;
  plane.world(p, x, y, z);
  int number = 0;
  Store_Point(x, y, z, number, kPointTolerance);
  return number;
}

void dropIfUnused(int p) {
  // Call this after the entity that used the point has been deleted or given other ends. Zero
  // stands for no point and is skipped.
  if (p > 0) Delete_Free_Point(p);
}

// A copy of the loaded circle record with new ends, stored as a new circle,
// journalled and drawn; 0 when the store is full.
int newArcLike(const Circle_Record& old, int start, int end, int axisPoint) {
  int failed = 0, n = 0;
  New_Circle_Numbers(1, failed, n);
  if (failed != 0 || n <= 0) return 0;
  const int centre = std::abs(old.w[yv::circle::kCentre]);
  Add_Arc_Ref_To_Points(centre, start, end, n);
  // Loading n overwrites Current.circle, so old must not refer to that record. The callers pass
  // the copy kept in Arc_In_Plane.
  Load_Circle(n);
  Circle_Record& r = Current.circle.rec;
  r = old;
  r.w[yv::circle::kCentre] = centre;
  r.w[yv::circle::kStart] = start;
  r.w[yv::circle::kEnd] = end;
  // With the ratio at kRatioScale the new end doubles as axis point and gets no reference of its
  // own; otherwise the given axis point is kept and referenced.
  const bool round = old.w[yv::circle::kRatio] == yv::circle::kRatioScale;
  r.w[yv::circle::kAxisPoint] = round ? end : axisPoint;
  if (!round && axisPoint > 0) Add_Circle_Ref_To_Point(axisPoint, n);
  // The copied extents belong to the old course and would be wrong for the new ends.
  r.resetExtents(yv::circle::kExtents);
  Put_Circle(n);
  Put_Circle_J(n, 0);
  Set_Pen_Colour(0);
  Redraw_Circle(n, 0);
  return n;
}

// The end points stay behind, so the caller can still build new arcs on them and must release them
// itself.
void deleteCircleKeepPoints(int n) {
  Circle_Operation(n, yv::entity_mode::kMark);
  Circle_Operation(n, yv::entity_mode::kDeleteJournalled);
}

void deleteCircle(int n, int start, int end) {
  deleteCircleKeepPoints(n);
  dropIfUnused(start);
  // A full circle has one point as both start and end, which must not be released twice.
  if (end != start) dropIfUnused(end);
}

void deleteLine(int n, int p1, int p2) {
  Line_Operation(n, yv::entity_mode::kMark);
  Line_Operation(n, yv::entity_mode::kDeleteJournalled);
  dropIfUnused(p1);
  dropIfUnused(p2);
  Set_Pen_Colour(0);
}

// One circle or arc as the gap sees it: in the text's plane.
struct Arc_In_Plane {
  // The defaults describe a full circle. The record is a copy, because later loads replace the one
  // in Current.
  int number = 0, centre = 0, start = 0, end = 0, axis = 0;
  P2 c, s, e;
  double radius = 0.0, from = 0.0, sweep = kTurn;
  bool full = true;
  Circle_Record record{};
};

bool loadArc(const Plane& plane, int n, Arc_In_Plane& a) {
  Load_Circle(n);
  const Circle_Record& r = Current.circle.rec;
  if (r.w[yv::circle::kCentre] <= 0) return false;
  if (r.w[yv::circle::kRatio] != yv::circle::kRatioScale && r.w[yv::circle::kRatio] != 0)
    return false;  // ellipses keep their course
  a.record = r;
  a.number = n;
  a.centre = r.w[yv::circle::kCentre];
  a.start = r.w[yv::circle::kStart];
  // A zero end marks a full circle; giving it the start's number lets the test for full below
  // cover both forms.
  a.end = r.w[yv::circle::kEnd] == 0 ? a.start : r.w[yv::circle::kEnd];
  a.axis = r.w[yv::circle::kAxisPoint];
  double x, y, z, cz, sz, ez;
  Get_Point_Xyz(a.centre, x, y, z);
  a.c = plane.local(x, y, z, cz);
  Get_Point_Xyz(a.start, x, y, z);
  a.s = plane.local(x, y, z, sz);
  Get_Point_Xyz(a.end, x, y, z);
  a.e = plane.local(x, y, z, ez);
  if (!inPlane(cz) || !inPlane(sz) || !inPlane(ez)) return false;
  a.radius = std::hypot(a.s.x - a.c.x, a.s.y - a.c.y);
  if (a.radius <= 0.0) return false;
  a.full = a.start == a.end;
  a.from = angleAbout(a.c, a.s);
  a.sweep = a.full ? kTurn : sweepFrom(a.from, angleAbout(a.c, a.e));
  return true;
}

// Cuts an arc or circle into the pieces outside the fence.
void cutArc(const Plane& plane, const std::vector<P2>& fence, const Arc_In_Plane& a,
            std::vector<P2> crossings) {
  // crossings must not be empty. A full circle has no natural beginning, so its first crossing
  // serves as one; an arc begins at its start and takes both its ends into the list as further
  // cuts.
  P2 reference = crossings.front();
  if (!a.full) {
    crossings.push_back(a.s);
    crossings.push_back(a.e);
    reference = a.s;
  }
  const double base = angleAbout(a.c, reference);
  std::sort(crossings.begin(), crossings.end(), [&](P2 p, P2 q) {
    return sweepFrom(base, angleAbout(a.c, p)) < sweepFrom(base, angleAbout(a.c, q));
  });
  // Repeating the first crossing closes the ring, so the last piece runs through the starting
  // angle. Crossings at 30 and 60 degrees give the pieces 30 to 60 and 60 to 30.
  if (a.full) crossings.push_back(crossings.front());
  deleteCircleKeepPoints(a.number);
  for (std::size_t k = 0; k + 1 < crossings.size(); ++k) {
    const P2 p = crossings[k], q = crossings[k + 1];
    // The crossings lie on the fence itself, where inside is undecided, so the test is made a
    // small turn into the piece from either end. A piece is left out when both probes are inside.
    if (inside(fence, turned(a.c, p, kArcNudge)) && inside(fence, turned(a.c, q, -kArcNudge)))
      continue;
    const int start = storedPoint(plane, p), end = storedPoint(plane, q);
    if (newArcLike(a.record, start, end, a.axis) == 0) break;
  }
  // The old ends are released last, because the outer pieces may have taken them over.
  dropIfUnused(a.start);
  if (a.end != a.start) dropIfUnused(a.end);
}

// A line of the drawing as the gap sees it.
struct Line_In_Plane {
  int number = 0, p1 = 0, p2 = 0, style = 0, layer = 0;
  P2 a, b;
};

bool loadLine(const Plane& plane, int n, Line_In_Plane& l) {
  if (Is_Entity_Hidden(yv::kLineClass, n) != 0) return false;
  Get_Line_Points(n, l.p1, l.p2);
  if (l.p1 == 0) return false;
  l.number = n;
  // The first point's number can carry a minus sign, which must go before it is used to fetch
  // coordinates.
  l.p1 = std::abs(l.p1);
  l.style = Get_Line_Attr(n);
  // Get_Line_Attr leaves the layer in Current, so it is read straight after that call.
  l.layer = Current.attrLayerWord;
  double x, y, z, z1, z2;
  Get_Point_Xyz(l.p1, x, y, z);
  l.a = plane.local(x, y, z, z1);
  Get_Point_Xyz(l.p2, x, y, z);
  l.b = plane.local(x, y, z, z2);
  return inPlane(z1) && inPlane(z2);
}

void cutLine(const Plane& plane, const std::vector<P2>& fence, const Line_In_Plane& l,
             const std::vector<P2>& crossings) {
  if (crossings.size() == 1) {
    const int cut = storedPoint(plane, crossings.front());
    // With one crossing, one end lies behind the text. The line keeps its number and its outer
    // end, and the inner end moves to the crossing.
    const bool keepFirst = !inside(fence, l.a);
    const int points[2] = {keepFirst ? l.p1 : cut, keepFirst ? cut : l.p2};
    Set_Line_End_Points(l.number, points);
    dropIfUnused(keepFirst ? l.p2 : l.p1);
    return;
  }
  // The middle between the outermost crossings is taken out: a line from 0 to 10 that meets the
  // fence at 4 and 6 loses the part from 4 to 6.
  if (crossings.size() >= 2) {
    double a[3], b[3];
    plane.world(crossings.front(), a[0], a[1], a[2]);
    plane.world(crossings.back(), b[0], b[1], b[2]);
    Cut_Line_Between(l.number, a[0], a[1], a[2], b[0], b[1], b[2]);
    return;
  }
  // A line without crossings lies wholly on one side of the fence, so testing one end decides
  // whether it is hidden behind the text.
  if (inside(fence, l.a)) deleteLine(l.number, l.p1, l.p2);
}

double distanceToLine(P2 a, P2 b, P2 q) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  if (len <= 0.0) return std::hypot(q.x - a.x, q.y - a.y);
  // The cross product divided by the length gives the distance to the endless line through a and
  // b, so a piece beyond b still measures near zero.
  return std::fabs((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x)) / len;
}

// Joins the pieces of lines that a text cut: two pieces on one line with the
// same style or layer become one line between their outer ends.
void joinLines(std::vector<Line_In_Plane>& pieces, double g) {
  std::vector<bool> gone(pieces.size(), false);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (gone[i]) continue;
    const Line_In_Plane& li = pieces[i];
    for (std::size_t j = i + 1; j < pieces.size(); ++j) {
      const Line_In_Plane& lj = pieces[j];
      if (gone[j] || (lj.style != li.style && lj.layer != li.layer)) continue;
      // Both ends of the other piece must lie within g of this piece's line, which rejects lines
      // that merely cross it.
      if (distanceToLine(li.a, li.b, lj.a) > g || distanceToLine(li.a, li.b, lj.b) > g) continue;
      // The two ends farthest apart become the joined line.
      const int ends[4] = {li.p1, li.p2, lj.p1, lj.p2};
      const P2 at[4] = {li.a, li.b, lj.a, lj.b};
      int u = 0, v = 1;
      double best = -1.0;
      // All six pairs of ends are compared. Pieces from 0 to 4 and from 6 to 10 give the ends 0
      // and 10, and the points at 4 and 6 are released.
      for (int p = 0; p < 4; ++p)
        for (int q = p + 1; q < 4; ++q)
          if (const double d = std::hypot(at[p].x - at[q].x, at[p].y - at[q].y); d > best) {
            best = d;
            u = p;
            v = q;
          }
      const int points[2] = {ends[u], ends[v]};
      // Zeros keep the end points alive, since one of them may become an end of the joined line in
      // the next call.
      deleteLine(lj.number, 0, 0);
      Set_Line_End_Points(li.number, points);
      for (int p = 0; p < 4; ++p)
        if (p != u && p != v) dropIfUnused(ends[p]);
      gone[j] = true;
      break;
    }
  }
}

// Arc pieces of one circle cut once each become one arc again; an arc cut at
// both sides is closed into its full circle.
void joinArcs(const std::vector<P2>& fence, std::vector<std::pair<int, Arc_In_Plane>>& arcs,
              double g) {
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    // The first member tells the case: 1 for an arc with one crossing, -1 for an arc with more of
    // which at least one end is behind the text, 0 once it has been used up.
    if (arcs[i].first == 0) continue;
    Arc_In_Plane& ai = arcs[i].second;
    if (arcs[i].first > 0) {
      for (std::size_t j = i + 1; j < arcs.size(); ++j) {
        if (arcs[j].first <= 0) continue;
        Arc_In_Plane& aj = arcs[j].second;
        if (aj.centre != ai.centre ||
            aj.record.w[yv::circle::kStyle] != ai.record.w[yv::circle::kStyle])
          continue;
        // The piece that ends behind the text comes first.
        const bool iFirst = inside(fence, ai.e) && inside(fence, aj.s);
        const bool jFirst = inside(fence, aj.e) && inside(fence, ai.s);
        if (!iFirst && !jFirst) continue;
        const Arc_In_Plane& first = iFirst ? ai : aj;
        const Arc_In_Plane& second = iFirst ? aj : ai;
        deleteCircleKeepPoints(ai.number);
        deleteCircleKeepPoints(aj.number);
        newArcLike(aj.record, first.start, second.end, second.end);
        dropIfUnused(first.end);
        dropIfUnused(second.start);
        arcs[j].first = 0;
        break;
      }
      continue;
    }
    Circle_Operation(ai.number, yv::entity_mode::kErase);
    deleteCircleKeepPoints(ai.number);
    // Using the start as end too makes the new entity a full circle.
    newArcLike(ai.record, ai.start, ai.start, ai.start);
    dropIfUnused(ai.end);
    for (std::size_t j = i + 1; j < arcs.size(); ++j) {
      const Arc_In_Plane& aj = arcs[j].second;
      // Other collected arcs with the same centre and, within g, the same radius are covered by
      // the full circle and are deleted.
      if (arcs[j].first == 0 || aj.centre != ai.centre || std::fabs(aj.radius - ai.radius) > g)
        continue;
      deleteCircle(aj.number, aj.start, aj.end);
      arcs[j].first = 0;
    }
  }
}

// The slant first shifts x by slant times the height, then the point is turned by cosine c and
// sine d. Without slant, (2, 1) turned by 90 degrees (c = 0, d = 1) becomes (-1, 2).
double rotatedX(double dx, double dy, double slant, double c, double d) {
  return (dx + slant * dy) * c - d * dy;
}
double rotatedY(double dx, double dy, double slant, double c, double d) {
  return (dx + slant * dy) * d + c * dy;
}

}  // namespace

namespace yv {

// corners must hold ten doubles, five pairs of x and y. The box is built upright around the
// insertion point, moved for the justification, widened, and slanted and turned last. It returns
// false for an empty text and then writes nothing.
bool textFrameCorners(int n, double margin, double* corners) {
  if (symbolText(n).empty()) return false;
  double h = 0, r = 1, s = 0, t = 0, c = 1, d = 0;
  Symbol_Params(n, h, r, s, t, c, d);
  int font = 0, j = 0, flag1 = 0, flag2 = 0;
  Decode_Symbol_Code(n, font, j, flag1, flag2);
  double W = 0, H = 0, x = 0, y = 0, z = 0;
  Symbol_Text_Extent(n, 0, W, H, x, y, z);
  const std::string text = symbolText(n);
  double ax = 0, ay = 0;
  Char_Advance(static_cast<unsigned char>(text[0]), ax, ay);
  // Lines run downwards from the first, so the lower edge is the top of the first line less the
  // whole height: h = 2 and H = 8 give ay - 6.
  double fx = ax, fy = ay + h - H + (flag2 != 0 ? h / 4.0 : 0.0);
  if (flag1 != 0) {
    fy = ay + 1.5 * h - H;
    // Text_Extent adds (1 + s) r h to the width for a frame in a stroke font; half of that belongs
    // on the left.
    fx = ax - (s + 1.0) * r * h / 2.0;
  }
  double dv = 0.0;
  const int hj = Justify_Offset(j, dv);
  fy -= dv;
  if (hj != 0) {
    const double w = W - (flag1 != 0 ? (s + 1.0) * r * h : 0.0);
    // hj is 1 for right and 2 for centre, so the division shifts by the full or half width: with
    // ax = 0 and w = 10 that is 10 or 5.
    fx -= (2.0 * ax + w) / hj;
  }
  // The factor scales the box about its middle: with 1.2 and W = 10, e is 1 on each side and the
  // width becomes 12 before the margin.
  const double e = (Text_Gap_Settings.factor - 1.0) * W / 2.0;
  const double f = (Text_Gap_Settings.factor - 1.0) * H / 2.0;
  fx -= e + margin;
  fy -= f + margin;
  W += 2.0 * (e + margin);
  H += 2.0 * (f + margin);
  const double box[kFenceCorners][2] = {
      {fx, fy}, {fx, fy + H}, {fx + W, fy + H}, {fx + W, fy}, {fx, fy}};
  for (int k = 0; k < kFenceCorners; ++k) {
    corners[2 * k] = rotatedX(box[k][0], box[k][1], t, c, d);
    corners[2 * k + 1] = rotatedY(box[k][0], box[k][1], t, c, d);
  }
  return true;
}

}  // namespace yv

void Text_Frame(int n, int mode) {
  if (Text_Gap_Settings.option == 0 || n <= 0) return;
  Load_Symbol(n);
  const int code = Current.symbol.rec.w[yv::symbol::kCode];
  if (code == 0 || !Is_Plain_Symbol_Code(code)) return;
  // kCutShown erases the text here and draws it again after the cuts; kCut draws it now and not
  // again.
  if (mode == kCutShown) Symbol_Operation(n, yv::entity_mode::kErase);
  if (mode == kCut) Draw_Symbol_Entity(n, 0);
  const Plane plane = planeOf(n);
  Text_Settings.horizontal = 0;
  // Cut pieces end exactly on the fence, so for joining the fence is made slightly larger and the
  // pieces then cross it. The same length serves as tolerance when pieces are matched.
  const double g = mode == kJoin
                       ? 0.1 * Drawing_Scale_Common.displaySize / Drawing_Scale_Common.drawingScale
                       : 0.0;
  double corners[2 * kFenceCorners];
  if (!yv::textFrameCorners(n, g, corners)) return;
  std::vector<P2> fence;
  for (int k = 0; k < kFenceCorners; ++k) fence.push_back({corners[2 * k], corners[2 * k + 1]});

  std::vector<Line_In_Plane> joins;
  int first = 0, last = 0;
  Kind_Number_Range(yv::kLineClass, first, last);
  for (int i = std::max(first, 1); i <= last; ++i) {
    Line_In_Plane l;
    if (!loadLine(plane, i, l)) continue;
    const std::vector<P2> crossings = segmentCrossings(fence, l.a, l.b);
    if (mode != kJoin) {
      cutLine(plane, fence, l, crossings);
    } else if (crossings.size() == 1) {
      if (static_cast<int>(joins.size()) < kMaxJoinLines) joins.push_back(l);
    } else if (crossings.size() >= 2) {
      Redraw_Line(i);
    }
  }

  std::vector<std::pair<int, Arc_In_Plane>> arcs;
  Kind_Number_Range(yv::kCircleClass, first, last);
  for (int i = std::max(first, 1); i <= last; ++i) {
    Arc_In_Plane a;
    if (!loadArc(plane, i, a)) continue;
    const std::vector<P2> crossings =
        circleCrossings(fence, a.c, a.radius, !a.full, a.from, a.sweep);
    if (crossings.empty()) continue;
    if (mode != kJoin) {
      cutArc(plane, fence, a, crossings);
      continue;
    }
    if (static_cast<int>(arcs.size()) >= kMaxJoinArcs) continue;
    // One crossing marks a piece with an end behind the text. With more crossings, a full circle
    // or an arc with both ends outside just passes through and is redrawn; the rest are arcs cut
    // on both sides.
    if (crossings.size() == 1)
      arcs.push_back({1, a});
    else if (a.full || (!inside(fence, a.s) && !inside(fence, a.e)))
      Redraw_Circle(i, 0);
    else
      arcs.push_back({-1, a});
  }

  if (mode == kCutShown) Draw_Symbol_Entity(n, 0);
  if (mode != kJoin) return;
  // Lines need a partner, but a single arc cut on both sides can be closed alone, so joinArcs is
  // called without a count.
  if (joins.size() >= 2) joinLines(joins, g);
  joinArcs(fence, arcs, g);
}
