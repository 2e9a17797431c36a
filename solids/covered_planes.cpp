// Removing the planes that lie over (mode 1) or under (other modes)
// another plane: a plane whose centre falls inside the other's outline in
// plan, or the other's centre inside its own, and lies on the given side
// of it along the vertical.
#include <algorithm>
#include <cmath>
#include <vector>

#include "database/journal.h"
#include "display/plane_measurement.h"
#include "display/plane_outlines.h"
#include "display/plane_points.h"
#include "display/view_transforms.h"
#include "geometry/plane_outline.h"
#include "geometry/plane_space.h"
#include "solids/plane_scan.h"
#include "solids/whole_drawing_planes.h"

namespace {

using yv::plane_scan::Point3;

constexpr double kArcChord = 2.8;
// Mode 1 takes as candidates planes with a normal z above 0.01; the other modes go down to -0.01,
// so upright planes can be removed there too. A covering plane needs more than 0.01 in every mode.
constexpr double kFacingUp = 0.01, kUpright = -0.01;
constexpr double kOnPlane = 1.0;
constexpr int kOverMode = 1;
constexpr double kSmallArea = 100.0;

struct Covered_Plane {
  // Set back to 0 once the plane is deleted, so that it no longer covers others.
  int n = 0;
  Point3 centre;
  double a = 0, b = 0, c = 0, d = 0;
  yv::plane_scan::Extents box{};
};

// Plane n's outline rows in its own plane.
std::vector<double> outlineInPlane(int n, int& count) {
  int status = 0;
  Set_Plane_Transform(n, status);
  Read_Plane_Points(n, yv::plane_outline::kWhole, count, kArcChord, status);
  const auto& rows = Plane_Points_Common.xyz;
  // The first three values are skipped. The rows are copied because the common block is shared and
  // the next plane read refills it.
  return std::vector<double>(rows.begin() + 3, rows.begin() + 3 + 3 * std::max(count, 0));
}

// Whether point p, taken into plane n's frame, lies inside n's outline.
bool insideOutline(int n, const std::vector<double>& rows, int count, Point3 p) {
  if (count < 3) return false;
  int status = 0;
  // Set again on each call: reading another plane's outline in between leaves that plane's
  // transform in force.
  Set_Plane_Transform(n, status);
  Apply_Transform_3(p.x, p.y, p.z);
  int result = 0;
  // Only x and y in the plane's frame are tested, so the distance of p from the plane plays no
  // part.
  Point_In_Polygon(rows.data(), count, p.x, p.y, result);
  return result == 1;
}

bool withinPlan(const Point3& p, const yv::plane_scan::Extents& box) {
  return p.x >= box[0] && p.x <= box[1] && p.y >= box[2] && p.y <= box[3];
}

// The outline of a is read once by the caller; that of b is read only when the box test lets a's
// centre through.
bool covers(const Covered_Plane& a, const std::vector<double>& rowsA, int countA,
            const Covered_Plane& b) {
  if (withinPlan(a.centre, b.box)) {
    int countB = 0;
    const std::vector<double> rowsB = outlineInPlane(b.n, countB);
    if (insideOutline(b.n, rowsB, countB, a.centre)) return true;
  }
  return withinPlan(b.centre, a.box) && insideOutline(a.n, rowsA, countA, b.centre);
}

}  // namespace

void Remove_Covered_Planes(int mode, int& status) {
  status = 0;
  Journal_Step(0);
  const double least = mode == kOverMode ? kFacingUp : kUpright;
  std::vector<Covered_Plane> planes;
  const int highest = yv::plane_scan::highestPlane();
  for (int n = 1;
       n <= highest && static_cast<int>(planes.size()) < yv::whole_drawing::kCompareLimit; ++n) {
    if (!yv::plane_scan::eligible(n)) continue;
    Covered_Plane p;
    double fx = 0, fy = 0, fz = 0;
    int curve = 0, failed = 0;
    Get_Plane_Outline(n, fx, fy, fz, p.centre.x, p.centre.y, p.centre.z, p.a, p.b, p.c, p.d, curve,
                      failed);
    if (failed != 0 || p.c <= least) continue;
    p.n = n;
    p.box = yv::plane_scan::extentsOf(yv::plane_scan::pointWords(n));
    planes.push_back(p);
  }
  for (Covered_Plane& a : planes) {
    int countA = 0;
    const std::vector<double> rowsA = outlineInPlane(a.n, countA);
    for (const Covered_Plane& b : planes) {
      // Deleted planes are skipped, so of two planes that cover each other the first goes and the
      // second stays.
      if (b.n == 0 || b.n == a.n || b.c <= kFacingUp || !covers(a, rowsA, countA, b)) continue;
      double x = 0, y = 0, z = 0;
      int failure = 0;
      Intersect_Line_Plane(b.a, b.b, b.c, b.d, a.centre.x, a.centre.y, a.centre.z, 0, 0, 1, x, y, z,
                           failure);
      if (failure != 0) continue;
      // z is the height of plane b on the vertical through a's centre. With z = 10, mode 1 removes
      // a centre at 9 or higher, the other modes one at 11 or lower.
      const bool gone = mode == kOverMode ? a.centre.z >= z - kOnPlane : a.centre.z <= z + kOnPlane;
      if (!gone) continue;
      yv::plane_scan::deletePlane(a.n);
      a.n = 0;
      break;
    }
  }
}

int Plane_Contains_Plane(int p, int q, double x, double y, double z) {
  double areaP = 0, areaQ = 0, perimeter = 0;
  int status = 0;
  Plane_Area(p, areaP, perimeter, status);
  Plane_Area(q, areaQ, perimeter, status);
  // A q below 100 in area counts as not contained in a larger p: areas 5000 and 80 give 0, while
  // 5000 and 150 go on to the point tests.
  if (areaP > areaQ && areaQ < kSmallArea) return 0;
  int count = 0;
  const std::vector<double> rows = outlineInPlane(p, count);
  if (!insideOutline(p, rows, count, {x, y, z})) return 0;
  std::vector<int> words = yv::plane_scan::pointWords(q);
  if (!words.empty()) words.pop_back();  // the closing word
  // Only the points of q are tested, not the edges between them; one point outside is enough for
  // 0.
  for (int w : words)
    if (!insideOutline(p, rows, count, yv::plane_scan::pointAt(w))) return 0;
  return 1;
}
