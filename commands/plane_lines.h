#pragma once
// Work lines a x + b y + c = 0 of the circle constructions, with the plane
// geometry routines they use most.
#include <cmath>

#include "geometry/plane_geometry.h"

namespace yv::plane_lines {

struct Line2 {
  double a = 0, b = 0, c = 0;
};

inline Line2 through(double x1, double y1, double x2, double y2) {
  Line2 l;
  Line_Equation_2D(x1, y1, x2, y2, l.a, l.b, l.c);
  return l;
}

inline Line2 perpendicularAt(const Line2& l, double x, double y) {
  Line2 p;
  Perpendicular_Line_2D(l.a, l.b, x, y, p.a, p.b, p.c);
  return p;
}

// false for lines within a degree of parallel (message 54 when show is set).
inline bool meet(const Line2& p, const Line2& q, double& x, double& y, int show = 0) {
  int failure = 0;
  Intersect_Lines_2D(p.a, p.b, p.c, q.a, q.b, q.c, x, y, failure, show);
  return failure == 0;
}

inline void footOn(const Line2& l, double x, double y, double& fx, double& fy) {
  Foot_Of_Perpendicular_2D(l.a, l.b, l.c, x, y, fx, fy);
}

inline double distanceTo(const Line2& l, double x, double y) {
  double d = 0;
  Distance_Point_Line_2D(l.a, l.b, l.c, x, y, d);
  return std::abs(d);
}

}  // namespace yv::plane_lines
