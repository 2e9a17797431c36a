#include "solids/closed_boundary_rays.h"

#include <algorithm>
#include <cmath>

#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/visibility.h"
#include "geometry/plane_geometry.h"
#include "geometry/view_projection.h"
#include "graphics/space_lines.h"

namespace {

constexpr double kNear = 0.1;  // end points this close to a ray's ends count as on them
constexpr double kSlack = 1e-5;
constexpr double kUpperLimit = 1.00001;
constexpr double kTie = 1e-4;  // hits this close along the ray are one junction
constexpr double kBackTurn = 3.1405926535897932;
constexpr double kNoT = 999.0, kNoAngle = -9999.0;

struct Point2 {
  double x, y;
};

double distance(Point2 a, Point2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

Point2 projected(int p) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(p, x, y, z);
  Point2 v{0, 0};
  View_Project_Point(x, y, z, v.x, v.y);
  return v;
}

double sweep(Point2 from, Point2 to, Point2 about) {
  double angle = 0;
  Sweep_Angle(from.x, from.y, to.x, to.y, about.x, about.y, angle);
  return angle;
}

struct Box {
  double x0, y0, x1, y1;
  bool meets(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

Box boxOf(Point2 a, Point2 b, double grow) {
  return {std::min(a.x, b.x) - grow, std::min(a.y, b.y) - grow, std::max(a.x, b.x) + grow,
          std::max(a.y, b.y) + grow};
}

// A crossing of the ray with line a-b: its place on the ray (t), on the
// line (s) and the turn onto the line there.
struct Crossing {
  Point2 at;
  double t, s, angle;
};

// The crossing of a line whose ends lie away from the ray's end; false when
// they do not cross ahead of the start.
bool crossingInside(Point2 start, Point2 end, Point2 a, Point2 b, Crossing& c) {
  int status = 0;
  Line_Pair_Intersect_2D(start.x, start.y, end.x, end.y, a.x, a.y, b.x, b.y, c.t, c.s, c.at.x,
                         c.at.y, kSlack, kUpperLimit, status);
  if (status != 0 || c.t < kSlack) return false;
  if (c.s < kSlack) {
    c.angle = sweep(start, b, c.at);
  } else if (c.s > 1.0 - kSlack) {
    c.angle = sweep(start, a, c.at);
  } else {
    c.angle = std::max(sweep(start, a, c.at), sweep(start, b, c.at));
  }
  return true;
}

// A line ending at the ray's end: the hit is the ray's end itself.
Crossing crossingAtEnd(Point2 start, Point2 end, Point2 a, Point2 b, bool firstNear) {
  if (firstNear) return {end, 1.0, 0.0, sweep(start, b, a)};
  return {end, 1.0, 1.0, sweep(start, a, b)};
}

bool counts(const Crossing& c) {
  if (c.s < -kSlack || c.s > kUpperLimit) return false;
  const bool atRayEnd = std::fabs(c.t) <= kSlack || std::fabs(c.t - 1.0) <= kSlack;
  const bool insideLine = std::fabs(c.s) > kSlack && std::fabs(c.s - 1.0) > kSlack;
  return atRayEnd || insideLine || c.angle >= kBackTurn;
}

}  // namespace

void Ray_First_Line_Hit(int excluded, double sx, double sy, double ex, double ey, double& hx,
                        double& hy, int& hitCount, int& hitLine, int& hitPlace) {
  using namespace yv::closed_boundary;
  const Point2 start{sx, sy}, end{ex, ey};
  const Box ray = boxOf(start, end, kNear);
  const double length = distance(start, end);
  hitCount = 0;
  hitLine = 0;
  hitPlace = kBetween;
  double bestT = kNoT, bestAngle = kNoAngle, bestS = 0;
  int first = 0, last = 0;
  Kind_Number_Range(yv::kLineClass, first, last);
  for (int n = first; n <= last; ++n) {
    if (n == excluded || Is_Entity_Hidden(yv::kLineClass, n) != 0) continue;
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    const Point2 a = projected(std::abs(p1)), b = projected(std::abs(p2));
    if (!boxOf(a, b, 0.0).meets(ray)) continue;
    if (distance(a, start) < kNear || distance(b, start) < kNear) continue;
    const bool firstNear = distance(a, end) < kNear, secondNear = distance(b, end) < kNear;
    Crossing c{};
    if (firstNear || secondNear) {
      c = crossingAtEnd(start, end, a, b, firstNear);
    } else if (!crossingInside(start, end, a, b, c)) {
      continue;
    }
    if (!counts(c)) continue;
    ++hitCount;
    // The tie is measured as a distance along the ray, so that long search
    // rays do not join crossings that lie apart.
    const bool tied = std::fabs(c.t - bestT) * length <= kTie;
    if (tied ? c.angle > bestAngle : c.t < bestT) {
      bestT = c.t;
      bestAngle = c.angle;
      bestS = c.s;
      hx = c.at.x;
      hy = c.at.y;
      hitLine = n;
    }
  }
  if (hitLine == 0) return;
  hitPlace = bestS < kSlack ? kAtFirst : (bestS > 1.0 - kSlack ? kAtSecond : kBetween);
}
