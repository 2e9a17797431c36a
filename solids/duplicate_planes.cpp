// Removing duplicate planes (the last of a group of equal planes stays)
// and the planes whose normal points too far downwards.
#include <cmath>
#include <vector>

#include "database/journal.h"
#include "display/plane_measurement.h"
#include "geometry/plane_outline.h"
#include "solids/plane_scan.h"
#include "solids/whole_drawing_planes.h"

namespace {

constexpr double kSameNormal = 0.01, kSameConstant = 1.0, kSameCentre = 5.0;
// Ratios of perimeters and areas: 96 against 100 gives 0.96 and passes, 94 against 100 fails.
constexpr double kLeastRatio = 0.95, kMostRatio = 1.05;

struct Compared_Plane {
  int n = 0;
  yv::plane_scan::Point3 centre;
  double a = 0, b = 0, c = 0, d = 0;
  double perimeter = 0, area = 0;
};

bool outlineOf(int n, Compared_Plane& p) {
  double fx = 0, fy = 0, fz = 0;
  int curve = 0, status = 0;
  Get_Plane_Outline(n, fx, fy, fz, p.centre.x, p.centre.y, p.centre.z, p.a, p.b, p.c, p.d, curve,
                    status);
  p.n = n;
  return status == 0;
}

bool ratioNearOne(double x, double y) {
  // Keeps the division from a zero divisor; a plane without area or perimeter matches nothing.
  if (y <= 0.0) return false;
  const double r = x / y;
  return r >= kLeastRatio && r <= kMostRatio;
}

bool duplicates(const Compared_Plane& p, const Compared_Plane& q) {
  // Signs count: normals with z 1 and -1 differ by 2, so planes facing opposite ways are both
  // kept.
  return std::abs(p.a - q.a) <= kSameNormal && std::abs(p.b - q.b) <= kSameNormal &&
         std::abs(p.c - q.c) <= kSameNormal && std::abs(p.d - q.d) <= kSameConstant &&
         ratioNearOne(p.perimeter, q.perimeter) && ratioNearOne(p.area, q.area) &&
         yv::plane_scan::distance(p.centre, q.centre) <= kSameCentre;
}

}  // namespace

void Remove_Duplicate_Planes() {
  Journal_Step(0);
  std::vector<Compared_Plane> planes;
  const int highest = yv::plane_scan::highestPlane();
  for (int n = 1;
       n <= highest && static_cast<int>(planes.size()) < yv::whole_drawing::kCompareLimit; ++n) {
    if (!yv::plane_scan::eligible(n)) continue;
    Compared_Plane p;
    if (!outlineOf(n, p)) continue;
    int status = 0;
    Plane_Area(n, p.area, p.perimeter, status);
    // A plane that cannot be measured is left out of the comparison and stays in the drawing.
    if (status != 0) continue;
    planes.push_back(p);
  }
  for (std::size_t i = 0; i < planes.size(); ++i) {
    for (std::size_t j = 0; j < planes.size(); ++j) {
      // With 1, 2 and 3 equal, 1 goes because of 2, 2 goes because of 3, and 3 finds only deleted
      // partners and stays.
      if (j == i || planes[j].n == 0 || !duplicates(planes[i], planes[j])) continue;
      yv::plane_scan::deletePlane(planes[i].n);
      planes[i].n = 0;
      break;
    }
  }
}

void Remove_Planes_By_Normal_Z(double lowest) {
  Journal_Step(0);
  const int highest = yv::plane_scan::highestPlane();
  for (int n = 1; n <= highest; ++n) {
    if (!yv::plane_scan::eligible(n)) continue;
    Compared_Plane p;
    // A plane whose outline cannot be had is deleted as well, unlike in the duplicate removal; a
    // normal z equal to lowest stays.
    if (!outlineOf(n, p) || p.c < lowest) yv::plane_scan::deletePlane(n);
  }
}
