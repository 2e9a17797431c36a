#pragma once
// The circle and curve records of the drawing in memory evaluated as the
// display reads them, each into a chain of world points close enough to
// lie within a given sagitta of the record's own curve:
//  - a circle record in its plane (Set_Circle_Plane): circular from its
//    start about its centre, elliptical with its axis point as the end of
//    the major axis and its ratio, counter-clockwise from start to end (a
//    whole turn when the end is the start), back to the world through the
//    plane's transformation 2;
//  - a line record: its two points;
//  - a curve record in its plane (Set_Curve_Transform; the polyline kinds
//    6 to 10 as stored, as the display takes them): straight pieces
//    from point to point, arc pieces from the bulge code of the word after
//    their end word (Arc_Centre_From_Bulge), and B-spline kinds (11 and up,
//    order kind / 10 + 1) through the drawing's open uniform evaluation
//    (B_Spline_Point), back to the world through transformation 10.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "database/chains.h"
#include "database/circle_plane.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/arc_drawing.h"
#include "display/curve_points.h"
#include "display/curve_splines.h"
#include "display/curve_transform.h"
#include "display/curve_words.h"
#include "display/view_transforms.h"
#include "geometry/plane_geometry.h"

namespace yv::test {

using Xyz = std::array<double, 3>;

struct Evaluated_Record {
  std::string what;  // "circle 3", "curve 7 kind 6"
  std::vector<Xyz> points;
  Xyz low{}, high{};  // the box of the points

  void close() {
    low = high = points.empty() ? Xyz{} : points.front();
    for (const Xyz& p : points)
      for (int i = 0; i < 3; ++i) {
        low[i] = std::min(low[i], p[i]);
        high[i] = std::max(high[i], p[i]);
      }
  }
  bool boxHolds(const Xyz& p, double slack) const {
    for (int i = 0; i < 3; ++i)
      if (p[i] < low[i] - slack || p[i] > high[i] + slack) return false;
    return true;
  }
  // The distance of p from the chain of points.
  double distance(const Xyz& p) const {
    double best = std::numeric_limits<double>::max();
    if (points.size() == 1) return std::sqrt(squared(p, points[0]));
    for (std::size_t i = 1; i < points.size(); ++i)
      best = std::min(best, segmentDistanceSquared(p, points[i - 1], points[i]));
    return std::sqrt(best);
  }

 private:
  static double squared(const Xyz& a, const Xyz& b) {
    double s = 0;
    for (int i = 0; i < 3; ++i) s += (a[i] - b[i]) * (a[i] - b[i]);
    return s;
  }
  static double segmentDistanceSquared(const Xyz& p, const Xyz& a, const Xyz& b) {
    double ab[3], ap[3], len = 0, dot = 0;
    for (int i = 0; i < 3; ++i) {
      ab[i] = b[i] - a[i];
      ap[i] = p[i] - a[i];
      len += ab[i] * ab[i];
      dot += ab[i] * ap[i];
    }
    const double t = len > 0 ? std::clamp(dot / len, 0.0, 1.0) : 0.0;
    const Xyz q{a[0] + t * ab[0], a[1] + t * ab[1], a[2] + t * ab[2]};
    return squared(p, q);
  }
};

// Steps over the sweep of an arc of that radius whose chords stray at most
// the sagitta from it.
inline int arcSteps(double sweep, double radius, double sagitta) {
  if (radius <= sagitta) return 4;
  const double step = 2.0 * std::acos(1.0 - sagitta / radius);
  return std::clamp(static_cast<int>(std::ceil(std::fabs(sweep) / step)), 4, 200000);
}

inline Evaluated_Record evaluateCircle(int n, double sagitta) {
  Evaluated_Record r;
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  double ratio = 1.0;
  Get_Circle_Points(n, centre, start, end, axis, spare, ratio);
  if (centre <= 0) return r;
  r.what = "circle " + std::to_string(n);
  int status = 0;
  Set_Circle_Plane(n, status);
  Xyz c{}, s{}, e{}, w{};
  Get_Point_In_Circle_Plane(centre, c[0], c[1], c[2]);
  Get_Point_In_Circle_Plane(start, s[0], s[1], s[2]);
  Get_Point_In_Circle_Plane(end, e[0], e[1], e[2]);
  if (axis != 0 && axis != start)
    Get_Point_In_Circle_Plane(axis, w[0], w[1], w[2]);
  else
    w = s;
  const bool full = end == start || end == 0;
  const bool circular = ratio == 1.0;
  double a = 0, axisAngle = 0, t0 = 0, sweep = 2.0 * M_PI;
  if (circular) {
    Length_And_Angle_2D(c[0], c[1], s[0], s[1], a, t0);
    if (!full) Sweep_Angle(s[0], s[1], e[0], e[1], c[0], c[1], sweep);
  } else {
    Length_And_Angle_2D(c[0], c[1], w[0], w[1], a, axisAngle);
    Ellipse_Parameter_Angle(w[0], w[1], s[0], s[1], c[0], c[1], ratio, t0);
    if (!full) {
      double te = 0;
      Ellipse_Parameter_Angle(w[0], w[1], e[0], e[1], c[0], c[1], ratio, te);
      sweep = te - t0;
      if (sweep < 0) sweep += 2.0 * M_PI;
    }
  }
  const double b = a * ratio;
  // A circular arc's end lies at its start's radius (an import makes no
  // arc whose radius changes along it).
  const int steps = arcSteps(sweep, std::max(a, b), sagitta);
  for (int i = 0; i <= steps; ++i) {
    const double t = t0 + sweep * i / steps;
    double x = a * std::cos(t), y = b * std::sin(t);
    const double rx = x * std::cos(axisAngle) - y * std::sin(axisAngle);
    const double ry = x * std::sin(axisAngle) + y * std::cos(axisAngle);
    Xyz p{c[0] + rx, c[1] + ry, c[2]};
    Apply_Transform_2(p[0], p[1], p[2]);
    r.points.push_back(p);
  }
  r.close();
  return r;
}

// Point p of the curve's chain in its plane.
inline Xyz curvePlanePoint(int p) {
  Xyz q{};
  Get_Curve_Plane_Point(p, q[0], q[1], q[2]);
  return q;
}

inline Xyz curvePlaneToWorld(Xyz p) {
  if (transformPairOn(transform::kCurvePair) != 0)
    transformPoint4x4(transformMatrix(curve_plane::kToModel), p[0], p[1], p[2]);
  return p;
}

// The arc from s to e with the bulge code (in the plane), s left out.
inline void appendBulgeArc(const Xyz& s, const Xyz& e, int code, double sagitta,
                           std::vector<Xyz>& out) {
  double cx = 0, cy = 0, cz = 0;
  Arc_Centre_From_Bulge(s[0], s[1], s[2], e[0], e[1], e[2], cx, cy, cz, code);
  double bulge = 0;
  int word = code;
  Bulge_Code(0, bulge, word);
  const double sweep = 4.0 * std::atan(bulge);
  const double radius = std::hypot(s[0] - cx, s[1] - cy);
  const double t0 = std::atan2(s[1] - cy, s[0] - cx);
  const int steps = arcSteps(sweep, radius, sagitta);
  for (int i = 1; i <= steps; ++i) {
    const double t = t0 + sweep * i / steps;
    const double f = static_cast<double>(i) / steps;
    out.push_back({cx + radius * std::cos(t), cy + radius * std::sin(t), s[2] + f * (e[2] - s[2])});
  }
  out.back() = e;
}

inline std::vector<Xyz> polylineInPlane(const std::vector<int>& words, double sagitta) {
  using namespace curve_words;
  std::vector<Xyz> out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const int w = words[i];
    if (isPoint(w)) {
      out.push_back(curvePlanePoint(pointOf(w)));
    } else if (isArcEnd(w)) {
      const Xyz e = curvePlanePoint(w - kArcEndBase);
      const int code = i + 1 < words.size() && isMarker(words[i + 1]) ? words[++i] : 0;
      if (out.empty() || code == 0) {
        out.push_back(e);
        continue;
      }
      appendBulgeArc(out.back(), e, code, sagitta, out);
    }
  }
  return out;
}

inline std::vector<Xyz> bsplineInPlane(const std::vector<int>& words, int order, double sagitta) {
  std::vector<double> px, py;
  double z = 0;
  for (int w : words)
    if (curve_words::isPoint(w)) {
      const Xyz p = curvePlanePoint(curve_words::pointOf(w));
      px.push_back(p[0]);
      py.push_back(p[1]);
      z = p[2];
    }
  std::vector<Xyz> out;
  const int n = static_cast<int>(px.size()) - 1;
  if (n < 1) return out;
  const int k = std::min(order, n + 1);
  const double last = n - k + 2;
  double length = 0;
  for (int i = 1; i <= n; ++i) length += std::hypot(px[i] - px[i - 1], py[i] - py[i - 1]);
  // Chords of a fraction of the control polygon's length: a cubic's chord
  // error falls with the square of the step.
  const int steps = std::clamp(static_cast<int>(length / std::sqrt(sagitta) * 4), 64, 200000);
  for (int i = 0; i <= steps; ++i) {
    double x = 0, y = 0;
    const double u = std::min(last * i / steps, last - curve_splines::kRangeEnd);
    if (!B_Spline_Point(x, y, u, n, k, px.data(), py.data())) return {};
    out.push_back({x, y, z});
  }
  return out;
}

inline Evaluated_Record evaluateCurve(int n, double sagitta) {
  Evaluated_Record r;
  Load_Curve(n);
  if (Current.curve.rec.w[curve::kStyle] == curve::kFree) return r;
  const int kind = Current.curve.rec.w[curve::kKind] & 0xFFFF;
  r.what = "curve " + std::to_string(n) + " kind " + std::to_string(kind);
  const std::vector<int> words = chainWords(n + Chains.curveOffset);
  if (curveKindWithoutPlane(kind))
    transformPairOn(transform::kCurvePair) = 0;
  else
    Set_Curve_Transform(n);
  const std::vector<Xyz> inPlane =
      kind >= 11 ? bsplineInPlane(words, kind / 10 + 1, sagitta) : polylineInPlane(words, sagitta);
  for (const Xyz& p : inPlane) r.points.push_back(curvePlaneToWorld(p));
  r.close();
  return r;
}

inline Evaluated_Record evaluateLine(int n) {
  Evaluated_Record r;
  int p1 = 0, p2 = 0;
  Get_Line_Points(n, p1, p2);
  if (p1 == 0) return r;
  r.what = "line " + std::to_string(n);
  for (int p : {std::abs(p1), std::abs(p2)}) {
    Xyz q{};
    Get_Point_Xyz(p, q[0], q[1], q[2]);
    r.points.push_back(q);
  }
  r.close();
  return r;
}

// Every live circle, curve and line record, evaluated.
inline std::vector<Evaluated_Record> evaluatedRecords(double sagitta) {
  std::vector<Evaluated_Record> all;
  for (int n = 1; n <= Drawing_Counts.highest(kLineClass); ++n)
    if (Evaluated_Record r = evaluateLine(n); !r.points.empty()) all.push_back(std::move(r));
  for (int n = 1; n <= Drawing_Counts.highest(kCircleClass); ++n)
    if (Evaluated_Record r = evaluateCircle(n, sagitta); !r.points.empty())
      all.push_back(std::move(r));
  for (int n = 1; n <= Drawing_Counts.highest(kCurveClass); ++n)
    if (Evaluated_Record r = evaluateCurve(n, sagitta); !r.points.empty())
      all.push_back(std::move(r));
  return all;
}

}  // namespace yv::test
