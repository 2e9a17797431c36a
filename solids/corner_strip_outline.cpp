// The corner strip's outline: parallels of the two lines on the reference
// position's side, at the chosen distance and that distance plus the width,
// from where each line was picked to the corner.
#include <cmath>

#include "geometry/plane_geometry.h"
#include "solids/corner_strip.h"

namespace yv::corner_strip {

namespace {

struct Line {
  double a = 0, b = 0, c = 0;
};

Line through(const Point2& p, const Point2& q) {
  Line l;
  Line_Equation_2D(p.x, p.y, q.x, q.y, l.a, l.b, l.c);
  return l;
}

// The parallel of l at distance t on r's side (p a point of l).
Line parallel(const Line& l, const Point2& p, const Point2& r, double t) {
  Line o = l;
  Offset_Line_2D(l.a, l.b, l.c, p.x, p.y, r.x, r.y, t, o.c);
  return o;
}

bool meet(const Line& l, const Line& m, Point2& at, int show) {
  int failure = 0;
  Intersect_Lines_2D(l.a, l.b, l.c, m.a, m.b, m.c, at.x, at.y, failure, show);
  return failure == 0;
}

Point2 foot(const Line& l, const Point2& p) {
  Point2 f;
  Foot_Of_Perpendicular_2D(l.a, l.b, l.c, p.x, p.y, f.x, f.y);
  return f;
}

double distance(const Point2& p, const Point2& q) { return Distance_2D(p.x, p.y, q.x, q.y); }

// The point at distance t from p towards q.
Point2 towards(const Point2& p, const Point2& q, double t) {
  double sine = 0, cosine = 0, length = 0;
  Unit_Direction_2D(p.x, p.y, q.x, q.y, sine, cosine, length);
  return {p.x + t * cosine, p.y + t * sine};
}

}  // namespace

bool Strip_Lines_Meet(const Strip_Input& in, int show) {
  Point2 corner;
  return meet(through(in.ends[0][0], in.ends[0][1]), through(in.ends[1][0], in.ends[1][1]), corner,
              show);
}

bool Strip_Outline_Of(const Strip_Input& in, Strip_Outline& out, int show) {
  out = Strip_Outline{};
  Line line[2], inner[2], outer[2];
  for (int i = 0; i < 2; ++i) {
    line[i] = through(in.ends[i][0], in.ends[i][1]);
    inner[i] = parallel(line[i], in.ends[i][0], in.reference, in.distance[i]);
    outer[i] = parallel(line[i], in.ends[i][0], in.reference, in.distance[i] + in.width);
  }
  Point2 corner, i1, i2, i3, i4, side1, side2;
  if (!meet(line[0], line[1], corner, show)) return false;
  // Once the lines meet, their parallels meet too.
  if (!meet(inner[0], inner[1], i1, show) || !meet(outer[0], outer[1], i2, show) ||
      !meet(outer[0], line[1], i3, show) || !meet(outer[1], line[0], i4, show) ||
      !meet(outer[1], inner[0], side1, show) || !meet(outer[0], inner[1], side2, show))
    return false;
  Point2 innerFoot[2], outerFoot[2];
  for (int i = 0; i < 2; ++i) {
    innerFoot[i] = foot(inner[i], in.picks[i]);
    outerFoot[i] = foot(outer[i], in.picks[i]);
  }
  double length = 0, angle = 0;
  Length_And_Angle_2D(i1.x, i1.y, i2.x, i2.y, length, angle);
  out.angleWord = static_cast<int>(std::lround(Radians_To_Degrees(angle) * 10.0));

  std::vector<Point2>& p = out.points;
  const bool bevelled = in.distance[0] == 0.0 && in.distance[1] == 0.0 && in.bevel != 0.0;
  if (bevelled) {
    p.push_back(towards(i1, innerFoot[1], in.bevel));
    p.push_back(towards(i1, i2, in.bevel));
    p.push_back(towards(i1, innerFoot[0], in.bevel));
    out.throughIndex = 1;
  } else {
    p.push_back(i1);
  }
  if (distance(corner, innerFoot[0]) <= distance(corner, i4)) {
    p.push_back(side1);
  } else {
    p.push_back(innerFoot[0]);
    p.push_back(outerFoot[0]);
  }
  p.push_back(i2);
  if (distance(corner, innerFoot[1]) <= distance(corner, i3)) {
    p.push_back(side2);
  } else {
    p.push_back(outerFoot[1]);
    p.push_back(innerFoot[1]);
  }
  p.push_back(p.front());
  return true;
}

}  // namespace yv::corner_strip
