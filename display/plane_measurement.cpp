// Section properties of a plain plane from its outline in the plane's own
// frame: each edge adds the area, moments and swept volume of the strip
// between it and the frame's x axis, so that holes (run the other way)
// subtract.
#include <cmath>
#include <cstddef>

#include "database/entities.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "display/plane_measurement.h"
#include "display/plane_outlines.h"
#include "display/plane_points.h"
#include "display/plane_words.h"
#include "display/view_transforms.h"

using namespace yv::plane_measure;

namespace {

// A row whose x is at or below this separates two loops; no edge is formed to or from it.
constexpr double kSeparatorBelow = -1e18;
constexpr double kNoLength = 1e-20;
constexpr double kTwoPi = 2.0 * 3.141592653589793;
constexpr double kAreaChord = 1.0;

const double* row(int r) { return &Plane_Points_Common.xyz[3 * static_cast<std::size_t>(r)]; }

}  // namespace

void Plane_Section_Properties(int n, double chord, double& area, int& pointCount, double& perimeter,
                              double& sx, double& sy, double& ixx, double& iyy, double& cx,
                              double& cy, double& cz, double& volume, int& status) {
  // A free record or a compound returns with this value in area and the other results, pointCount
  // included, untouched. A failed plane transform returns later, with area already 0.
  area = kNotComputed;
  status = 0;
  Load_Plane(n);
  const Plane_Record& r = Current.plane.rec;
  if (r.w[yv::plane::kStyle] == yv::plane::kFree) {
    status = kFreeRecord;
    return;
  }
  if (Plane_Kind_Of_Code(r.w[yv::plane::kKindHatch]) != yv::plane_outline::kPlainKind) {
    status = kCompound;
    return;
  }
  int words = 0;
  Get_Plane_Points(n, words, pointCount, 0);
  perimeter = area = sx = sy = ixx = iyy = volume = 0.0;
  Set_Plane_Transform(n, status);
  if (status != 0) return;
  int count = 0, readStatus = 0;
  Read_Plane_Points(n, yv::plane_outline::kMeasure, count, chord, readStatus);
  double sumX = 0, sumY = 0;
  int points = 0;
  for (int i = 2; i <= count; ++i) {
    const double *a = row(i - 1), *b = row(i);
    if (a[0] <= kSeparatorBelow || b[0] <= kSeparatorBelow) continue;
    // Only the end point is summed, so a closing row that repeats the first point doesn't count it
    // twice. Edges without length still count here.
    sumX += b[0], sumY += b[1], ++points;
    const double x0 = a[0], y0 = a[1], x1 = b[0], y1 = b[1];
    const double dx = x1 - x0, dy = y1 - y0;
    if (std::abs(dx) <= kNoLength && std::abs(dy) <= kNoLength) continue;
    // The strip under the edge is split into a rectangle (rs) and a triangle (s), both signed by
    // dx. From (0, 1) to (2, 3) both are 2, which gives the area 4 added below.
    const double rs = dx * y0, s = dx * dy / 2.0;
    perimeter += std::sqrt(dx * dx + dy * dy);
    area += dx * (y0 + y1) / 2.0;
    const double sxi = rs * y0 / 2.0 + s * (2.0 * y0 + y1) / 3.0;
    sx += sxi;
    sy += rs * (x0 + x1) / 2.0 + s * (2.0 * x1 + x0) / 3.0;
    ixx += rs * y0 * y0 / 3.0 + s * dy * dy / 18.0 + s * (y0 + dy / 3.0) * (y0 + dy / 3.0);
    const double mid = (x0 + x1) / 2.0, third = x0 + 2.0 * dx / 3.0;
    iyy += rs * dx * dx / 12.0 + rs * mid * mid + s * dx * dx / 18.0 + s * third * third;
    // Pappus: the strip's first moment about the x axis times a full turn is the volume it sweeps.
    volume += kTwoPi * sxi;
  }
  if (area != 0.0) {
    cx = sy / area;
    cy = sx / area;
    // Parallel-axis shift to the centroid, which needs cx and cy still in the plane's frame, so it
    // comes before the transform to world coordinates. A clockwise unit square with a corner at
    // the origin has 1/3 - 1 * 0.5 * 0.5 = 1/12.
    ixx -= area * cy * cy;
    iyy -= area * cx * cx;
  } else {
    // An outline without area has its centroid at the mean of its points.
    cx = points > 0 ? sumX / points : 0.0;
    cy = points > 0 ? sumY / points : 0.0;
  }
  cz = 0.0;
  Apply_Transform_4(cx, cy, cz);
  volume = std::abs(volume);
}

void Plane_Area(int n, double& area, double& perimeter, int& status) {
  int points = 0;
  double sx = 0, sy = 0, ixx = 0, iyy = 0, cx = 0, cy = 0, cz = 0, volume = 0;
  Plane_Section_Properties(n, kAreaChord, area, points, perimeter, sx, sy, ixx, iyy, cx, cy, cz,
                           volume, status);
  // On a nonzero status the area stays as it was left, so kNotComputed keeps its sign for a free
  // record or a compound.
  if (status == 0) area = std::abs(area);
}
