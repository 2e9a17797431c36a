// Angular, radius, diameter and arc-length dimensions, and the area,
// perimeter and bearing dimensions of planes and lines.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "symbols/text_drawing.h"
#include "database/journalled_puts.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "display/plane_measurement.h"
#include "graphics/terminators.h"
#include "symbols/dimension_generation.h"
#include "symbols/dimension_numbers.h"
#include "symbols/dimension_parts.h"

using namespace yv::dimension_code;
namespace dk = yv::dimension_kind;
namespace dim = yv::dimension;

namespace yv::dimension_draw {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2.0 * kPi;
constexpr int kRadiusMark = 'R';

double angleOf(P a) { return std::atan2(a.y, a.x); }
// The counterclockwise turn from a0 to a1, at least 0 and below a full turn: from 350 to 10
// degrees it is 20 degrees, and equal angles give 0.
double sweepFrom(double a0, double a1) {
  double t = a1 - a0;
  while (t < 0.0) t += kTwoPi;
  while (t >= kTwoPi) t -= kTwoPi;
  return t;
}

// The stored text point of kinds 7 and 8 (word 1 once word 2 is negative).
bool storedTextPoint(const Generation& g, P& anchor) {
  const int p = g.rec.w[dim::kSecondPoint];
  // A point number out of range counts as nothing stored, and the caller then works out the anchor
  // itself.
  if (g.rec.w[dim::kFurtherCount] >= 0 || p < 1 || p >= dim::kPointCodeLimit) return false;
  anchor = g.point(p);
  return true;
}

void storeTextPoint(Generation& g, P anchor) {
  // A negative count means that a text point is stored already, so a repeated generation does not
  // add another. Negating the count below sets that mark, and the dimension is entered as a user
  // of the new point.
  if (g.storeMode != 1 || g.rec.w[dim::kFurtherCount] < 0) return;
  const int p = g.storePoint(anchor);
  g.rec.w[dim::kSecondPoint] = p;
  g.rec.w[dim::kFurtherCount] = -g.rec.w[dim::kFurtherCount];
  Add_Dimension_Ref_To_Point(p, g.n);
  g.changed = true;
}

// Terminator segments at both ends of an arc about V (end terminators).
void arcTerminators(Generation& g, P V, P e1, P e2, double R, bool outside) {
  // The angle whose arc is one text height long: h = 2 on R = 20 gives 0.1 radian. The two ends
  // turn in opposite directions, so that both segments start within the arc.
  double u = g.h / R;
  if (outside) u = -u;
  const P ends[2] = {e1, e2};
  for (int k = 0; k < 2; ++k) {
    P start = V + turned(ends[k] - V, k == 0 ? u : -u);
    if (outside) start = ends[k] + 2.0 * (ends[k] - start);
    g.line(start, ends[k], 0, 0, g.shapes[1], g.sizes[1]);
  }
}

// The angles (from a0, 0..sweep) at which the circle of radius R about V
// crosses the edges of the text box.
std::vector<double> boxCrossingAngles(const Text_Box& box, P V, double R, double a0, double sweep) {
  std::vector<double> out;
  for (int i = 0; i < 4; ++i) {
    const P a = box.corner[i] - V, d = box.corner[(i + 1) % 4] - box.corner[i];
    // Puts the edge point a + t * d into the circle equation, which gives A t² + B t + C = 0. A
    // negative discriminant means that the edge's line misses the circle, and a t outside 0 to 1
    // lies beyond the edge's corners.
    const double A = dot(d, d), B = 2.0 * dot(a, d), C = dot(a, a) - R * R;
    const double disc = B * B - 4.0 * A * C;
    if (A < 1e-18 || disc < 0.0) continue;
    for (double sign : {-1.0, 1.0}) {
      const double t = (-B + sign * std::sqrt(disc)) / (2.0 * A);
      if (t < 0.0 || t > 1.0) continue;
      const P q = a + t * d;
      const double at = sweepFrom(a0, angleOf(q));
      if (at <= sweep) out.push_back(at);
    }
  }
  std::sort(out.begin(), out.end());
  // A circle through a corner is found on both edges that meet there. Sorting brings the two equal
  // angles together, so that they count as one crossing.
  out.erase(std::unique(out.begin(), out.end(),
                        [](double x, double y) { return std::fabs(x - y) < 1e-9; }),
            out.end());
  return out;
}

}  // namespace

// Leaves a gap where the text box covers the arc. This needs exactly two crossings; with another
// number the arc is drawn whole. For a sweep of 1.5 with crossings at 0.6 and 0.9, one piece runs
// from 0 to 0.6 and the other from 0.9 to 1.5, both measured from e1.
void Draw_Angle_Arc(Generation& g, double R, double sweep, P V, P e1) {
  const double a0 = angleOf(e1 - V);
  if (g.breakLine && g.box.set) {
    const std::vector<double> at = boxCrossingAngles(g.box, V, R, a0, sweep);
    if (at.size() == 2) {
      g.arc(V, R, a0, at[0]);
      g.arc(V, R, a0 + at[1], sweep - at[1]);
      return;
    }
  }
  g.arc(V, R, a0, sweep);
}

// The first three listed points are a point on one arm, the vertex and a point on the other arm;
// the dimension's first point sets the radius and tells which side of the arms is measured. A
// missing point, or one that falls on the vertex, makes the dimension degenerate, as no direction
// could be taken from it.
void Generate_Angular(Generation& g) {
  std::vector<int> list(kDimensionListRoom);
  int total = 0;
  Get_Dimension_Points(g.n, total, list.data(), 1);
  if (total < 3 || list[0] < 1 || list[1] < 1 || list[2] < 1) {
    g.degenerate = true;
    return;
  }
  P arm1 = g.point(list[0]);
  const P V = g.point(list[1]);
  P arm2 = g.point(list[2]);
  const P X = g.point(g.rec.w[dim::kFirstPoint]);
  const double R = length(X - V);
  if (R < 1e-9 || length(arm1 - V) < 1e-9 || length(arm2 - V) < 1e-9) {
    g.degenerate = true;
    return;
  }
  const double o = 0.8 * g.h * (g.format.sideFlag != 0 ? -1.0 : 1.0);
  P e1 = V + R * unit(arm1 - V), e2 = V + R * unit(arm2 - V);
  double t = sweepFrom(angleOf(e1 - V), angleOf(e2 - V));
  // If X lies outside the turn from e1 to e2, the other angle is meant. Swapping the ends and arms
  // keeps the arc counterclockwise from e1: with arms at 0 and 60 degrees and X at 200, the arc
  // starts at 60 and sweeps 300.
  if (sweepFrom(angleOf(e1 - V), angleOf(X - V)) > t + 0.0001) {
    t = kTwoPi - t;
    std::swap(e1, e2);
    std::swap(arm1, arm2);
  }
  int word3 = g.rec.w[dim::kReference];
  if (word3 == kAngleBase) word3 = 0;
  const bool valueOnly = word3 >= kAngleValueOnly;
  if (!valueOnly) arcTerminators(g, V, e1, e2, R, word3 > 3000999);
  const P M = V + turned(e1 - V, t / 2.0);
  if (g.format.textFlag != 0) {
    const std::string text =
        g.valueText(t * 180.0 / kPi, 0, true, g.format.separator, g.format.sideFlag, 1);
    double tc = 1.0, ts = 0.0;
    Text_Direction_From_Code(-g.word13, tc, ts);
    const int justification = g.breakLine ? 2 : 1;
    double W = 0, H = 0;
    g.measure(text, tc, ts, justification, W, H);
    P anchor;
    if (!storedTextPoint(g, anchor)) {
      if (valueOnly || g.breakLine) {
        anchor = M;
        if (g.breakLine) anchor = anchor - P{0.0, 0.5 * g.h};
      } else {
        const P dir = unit(M - V);
        // The text moves outward from the middle of the arc by a fifth of the radius, but by no
        // more than h. To the right of the vertex it also moves by its own width W, and to the
        // lower left by another h.
        P off{std::min(0.2 * R, g.h), 0.0};
        if (dir.x < 0.0 && dir.y < 0.0) off.x += g.h;
        off = turned(off, angleOf(dir));
        if (dir.x > 0.0) off.x += W;
        anchor = M + off;
      }
      storeTextPoint(g, anchor);
    }
    g.text(text, anchor, tc, ts, justification);
  }
  // The extension lines and the arc come after the text because Draw_Angle_Arc takes its gap from
  // g.box, which has to describe this text by then.
  if (!(word3 == kOutsideBare || valueOnly)) {
    g.extensionLine(e1, arm1, o);
    g.extensionLine(e2, arm2, o);
    Draw_Angle_Arc(g, R, t, V, e1);
  }
}

void Generate_Radius(Generation& g) {
  Dimension_Record& r = g.rec;
  const int circle = r.w[dim::kReference];
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  double ratio = 1.0;
  if (circle < 1 || circle > Drawing_Counts.highest(yv::kCircleClass)) {
    g.degenerate = true;
    return;
  }
  Get_Circle_Points(circle, centre, start, end, axis, spare, ratio);
  if (centre < 1 || start < 1) {
    g.degenerate = true;
    return;
  }
  const P C = g.point(centre), S = g.point(start), E = end >= 1 ? g.point(end) : S;
  const double R0 = length(S - C);
  const P X = g.point(r.w[dim::kFirstPoint]);
  if (R0 < 1e-9) {
    g.degenerate = true;
    return;
  }
  // The sign tells whether a text point is stored; the code itself is the absolute value.
  const int code = r.w[dim::kFurtherCount] < 0 ? -r.w[dim::kFurtherCount] : r.w[dim::kFurtherCount];
  const double h = g.h;
  if (code == kArcLength || code == kArcLengthOut) {
    const double Rd = length(X - C);
    double t = sweepFrom(angleOf(S - C), angleOf(E - C));
    // A circle without a separate end point is a full turn. The value uses the whole turn, but the
    // arc is drawn over 0.995 of it, 358.2 degrees, so that its two end terminators do not meet in
    // one point.
    const bool full = end == start || t <= 0.0;
    if (full) t = kTwoPi;
    const P s1 = C + Rd * unit(S - C), e1 = C + Rd * unit(E - C);
    if (!full) {
      g.extensionLine(s1, S, 1.5 * h);
      g.extensionLine(e1, E, 1.5 * h);
    }
    arcTerminators(g, C, s1, full ? C + turned(s1 - C, 0.995 * kTwoPi) : e1, Rd, false);
    g.arc(C, Rd, angleOf(S - C), full ? 0.995 * kTwoPi : t);
    if (g.format.textFlag != 0) {
      // The length is that of the measured arc with radius R0, not of the one drawn at Rd: a
      // quarter turn at R0 = 10 gives 15.708 before scaling.
      const std::string text = g.valueText(t * R0 * g.scale, 0, false, g.format.separator, 0, 0);
      const double mid = angleOf(S - C) + t / 2.0;
      double radius = Rd + g.base * (code == kArcLength ? 1.0 : std::fabs(g.h0) + 1.0);
      // With the middle of the arc below the centre, the text goes to the inner side of the drawn
      // arc and its arc code gets kArcReverseAbove.
      bool over = std::sin(mid) < 0.0;
      if (over) radius = Rd - g.base * (code == kArcLength ? 1.0 : std::fabs(g.h0) + 1.0);
      const P anchor = C + radius * P{std::cos(mid), std::sin(mid)};
      int arcCode = centre + (over ? yv::text_draw::kArcReverseAbove : 0);
      if (code == kArcLengthOut) arcCode = -arcCode;
      g.text(text, anchor, 1.0, 0.0, 2, arcCode);
    }
    return;
  }
  // The margin keeps a point placed on the circle itself from counting as outside through
  // rounding.
  const bool outside = length(X - C) > 1.001 * R0;
  // True for limits and for unequal deviations; +0.2 with -0.2 does not count. The leader then
  // runs one h below X instead of half an h above it.
  const bool limits =
      g.toleranceMode == dimension_text::kLimits ||
      (g.toleranceMode == dimension_text::kDeviations && g.tolerance[1] != -g.tolerance[0]);
  const bool rightOfCentre = X.x > C.x;
  const double level = X.y + (limits ? -1.0 * h : 0.5 * h);
  const double towards = rightOfCentre ? -1.0 : 1.0;
  P shoulderStart{X.x + towards * 0.5 * h, level};
  P knee{X.x + towards * 1.5 * h, level};
  // The leader ends in a short horizontal shoulder while its knee is still outside the circle.
  // Otherwise it runs straight to X.
  bool shoulder = outside && length(knee - C) >= R0;
  const P aim = outside ? (shoulder ? knee : X) : X;
  P dir = unit(aim - C);
  // The hundreds digit tells a diameter from a radius: a code ending in 112 is a diameter, one
  // ending in 12 a radius.
  const bool diameter = (code / 100) % 10 == 1;
  P Pt = C + R0 * dir;
  if (!diameter && end != start && end >= 1) {
    const double sweep = sweepFrom(angleOf(S - C), angleOf(E - C));
    // A radius of an arc has to end on the arc. For an arc from 0 to 90 degrees and X at 200
    // degrees the direction is reversed, and the line ends at 20 degrees.
    if (sweepFrom(angleOf(S - C), angleOf(Pt - C)) > sweep) {
      dir = -1.0 * dir;
      Pt = C + R0 * dir;
    }
  }
  const P from = diameter ? C - R0 * dir : C;
  if (code < kRadiusValueOnly) {
    double size = 0, scale = 0;
    Marker_Size_From_Code(g.sizes[1], 2, size, scale);
    // If the terminator is too large for the radius and X is outside, the inner line stays plain.
    // The terminator is then drawn from the outside, on a leader that is longer than the marker.
    const bool fits = 1.5 * Terminator_Size_Value(g.sizes[1]) * g.base <= R0;
    const int s0 = diameter ? g.shapes[0] : 0;
    if (outside && !fits)
      g.line(from, Pt);
    else
      g.line(from, Pt, s0, g.sizes[0], g.shapes[1], g.sizes[1]);
    if (outside) {
      const P leaderEnd = shoulder ? knee : X;
      if (!fits && length(leaderEnd - Pt) > std::fabs(size * scale))
        g.line(leaderEnd, Pt, 0, 0, g.shapes[1], g.sizes[1]);
      else
        g.line(Pt, leaderEnd);
      if (shoulder) g.line(knee, shoulderStart);
    }
  }
  if (g.format.textFlag == 0) return;
  const int markDigits = code % 100;
  const int mark = diameter ? dimension_text::kDiameterMarkCode : kRadiusMark;
  const int markCode = markDigits == 2 ? mark : markDigits == 1 ? -mark : 0;
  // Measured along the drawn line, so a circle of radius 25 gives 25 for a radius and 50 for a
  // diameter, before scaling.
  const std::string text =
      g.valueText(length(Pt - from) * g.scale, markCode, false, g.format.separator, 0, 0);
  double tc = outside ? 1.0 : dir.x, ts = outside ? 0.0 : dir.y;
  Text_Direction_From_Code(g.word13, tc, ts);
  P anchor;
  int justification = 1;
  if (!storedTextPoint(g, anchor)) {
    if (code >= kRadiusValueOnly) {
      anchor = X;
      justification = 2;
    } else if (outside) {
      anchor = shoulder ? P{shoulderStart.x, X.y} : X;
      justification = rightOfCentre ? 0 : 1;
      if (shoulder && rightOfCentre) anchor.x = X.x - 0.5 * h;
    } else {
      // Moves the text back by half an h along its direction and up by half an h, or by a quarter
      // with limits, turned with the text.
      anchor = X + turned({-0.5 * h, limits ? 0.25 * h : g.h - 0.5 * h}, angleOf({tc, ts}));
    }
    storeTextPoint(g, anchor);
  } else {
    justification = 2;
  }
  g.text(text, anchor, tc, ts, justification);
}

void Generate_Area(Generation& g) {
  const int plane = g.rec.w[dim::kReference];
  if (plane < 1 || plane > Drawing_Counts.highest(yv::kPlaneClass)) {
    g.degenerate = true;
    return;
  }
  double area = 0, perimeter = 0, sx = 0, sy = 0, ixx = 0, iyy = 0, cx = 0, cy = 0, cz = 0, v = 0;
  int count = 0, status = 0;
  Plane_Section_Properties(plane, 0.0, area, count, perimeter, sx, sy, ixx, iyy, cx, cy, cz, v,
                           status);
  // An area below -1e16 is treated as a failed measurement. Other negative areas are valid and
  // lose their sign below.
  if (status != 0 || area < -1e16) {
    g.degenerate = true;
    return;
  }
  const double value = g.kind == dk::kPerimeter ? perimeter * g.scale : std::fabs(area) * g.scale;
  const std::string text = g.valueText(value, 0, false, g.format.separator, 0, 1);
  g.text(text, g.point(g.rec.w[dim::kFirstPoint]), 1.0, 0.0, 1);
}

void Generate_Bearing(Generation& g) {
  Dimension_Record& r = g.rec;
  const int line = r.w[dim::kReference] % kParallelLast;
  int a = 0, b = 0;
  if (line >= 1 && line <= Drawing_Counts.highest(yv::kLineClass)) Get_Line_Points(line, a, b);
  if (a < 1 || b < 1) {
    g.degenerate = true;
    return;
  }
  P A = g.point(a), B = g.point(b);
  const double len = length(B - A);
  if (len < 1e-12) {
    g.degenerate = true;
    return;
  }
  // Turns the angle from the x axis into a clockwise bearing from the y axis, folded into 0 to
  // 180. A line pointing left has angle 180, which gives -90, then 270, then 90 with its ends
  // swapped. Values next to 0 are set to 0 first, or a tiny negative one would come out as nearly
  // 180.
  double bearing = 90.0 - angleOf(B - A) * 180.0 / kPi;
  if (std::fabs(bearing) < 0.0001) bearing = 0.0;
  if (bearing < 0.0) bearing += 360.0;
  if (bearing > 180.0) {
    bearing -= 180.0;
    std::swap(A, B);
  }
  const int word1 = r.w[dim::kSecondPoint];
  // The last two digits choose the texts: 1 for distance and bearing, 2 for the distance, 3 for
  // the bearing. A word of kBearingStored or more also says that the position is stored.
  const int format = word1 % 100;
  int bearingCode = static_cast<int>(std::lround(r.dbl(dim::kLengths)));
  // From 16 on, the code asks for the two texts to change places: 19 is format 3 with the
  // exchange.
  const bool exchange = bearingCode >= 16;
  if (exchange) bearingCode -= 16;
  const double h = g.h;
  std::string distance, angle;
  const int savedMode = g.toleranceMode;
  if (format == 1 || format == 2)
    distance = g.valueText(len * g.scale, 0, false, g.format.separator, 0, 1);
  if (format == 1 || format == 3) {
    // The bearing is written without a tolerance, so the mode is cleared for this call and put
    // back before the function goes on.
    g.toleranceMode = 0;
    const std::string plain =
        g.valueText(bearing, 0, true, g.format.separator + 4 * bearingCode, 1, 1);
    angle = plain;
    if (format == 1) {
      const std::size_t cut = static_cast<std::size_t>(g.prefixLength);
      // With both texts shown, the distance already has the prefix and suffix, so they are cut
      // from the bearing: ten characters with a prefix of 2 and a suffix of 1 leave seven.
      angle = plain.substr(cut, plain.size() - cut - static_cast<std::size_t>(g.suffixLength));
    }
  }
  g.toleranceMode = savedMode;
  double tc = 1.0, ts = 0.0;
  Text_Direction_From_Code(line, tc, ts);
  const P up{-ts, tc};
  const double across = 0.5 * h + (g.inLine ? 0.5 * h : 0.0);
  P first = 0.5 * (A + B) + across * up;
  if (word1 >= kBearingStored && r.w[dim::kFirstPoint] >= 1) {
    first = g.point(r.w[dim::kFirstPoint]);
  } else if (g.storeMode == 1) {
    const int p = g.storePoint(first);
    // The old point loses its reference to this dimension before its number is overwritten, as the
    // number would be lost afterwards.
    if (r.w[dim::kFirstPoint] >= 1 && r.w[dim::kFirstPoint] != p)
      Remove_Point_Refs(1, &r.w[dim::kFirstPoint], yv::kDimensionWordBase + g.n);
    r.w[dim::kFirstPoint] = p;
    Add_Dimension_Ref_To_Point(p, g.n);
    r.w[dim::kSecondPoint] = kBearingStored + format;
    g.changed = true;
  }
  // Goes back to the line and then to its other side. With h = 2 the first text lies 1 above the
  // line and the second 3 below; in-line mode makes that 2 and 4.
  const P second = first - across * up + (-1.5 * h - (g.inLine ? 0.5 * h : 0.0)) * up;
  P p1 = first, p2 = second;
  if (exchange) std::swap(p1, p2);
  g.grow(first);
  if (!distance.empty()) g.text(distance, p1, tc, ts, 2);
  // A bearing without a distance takes the first place, p1, instead of leaving it empty.
  if (!angle.empty()) g.text(angle, distance.empty() ? p1 : p2, tc, ts, 2);
}

}  // namespace yv::dimension_draw
