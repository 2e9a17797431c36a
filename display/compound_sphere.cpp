// The sphere family (kinds 21 to 26; 22 the hemisphere): latitude rings
// about the polar axis from the centre C through the pole Q, drawn as
// circles or joined ring to ring into faces with normals from C.
#include <algorithm>
#include <cmath>

#include "console/output_areas.h"
#include "database/entities.h"
#include "database/records.h"
#include "display/arc_modes.h"
#include "display/compound_frame.h"
#include "display/compound_generators.h"
#include "display/turned_faces.h"
#include "geometry/space_vectors.h"
#include "graphics/model_drawing.h"
#include "graphics/styled_drawing.h"
#include "solids/compound_kind.h"

namespace {
using yv::turned::Point;
constexpr double kPi = 3.141592653589793;
constexpr double kNoRadius = 1e-12;
constexpr int kHemisphere = 2, kWholeSphere = 1;
constexpr int kFewestAround = 24;

Point ringPoint(int block, int i) {
  const double* r = Arc_Chord_Table.row(block, i);
  return {r[0], r[1], r[2]};
}

// Unit a x b; ok false for parallel vectors (no message: a fallback follows).
Point unitCross(const Point& a, const Point& b, bool& ok) {
  Point c{};
  Cross_Product_3D(a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2]);
  Normalise_Vector_3D(c[0], c[1], c[2]);
  ok = Take_Vector_Error() == 0;
  return c;
}

struct Sphere_Counts {
  int half, around;
};

Sphere_Counts counts(bool drawing) {
  if (drawing)
    return {(Compound_Kind_Pending.sphereRingCount - 1) / 2,
            std::max(Compound_Kind_Pending.segmentCount, kFewestAround)};
  const int s = Facet_Segment_Count();
  return {s / 4, std::max(s, kFewestAround)};
}

// The faces between ring `block` and the ring before it (block `before`).
void joinRings(int block, int before, bool first, bool pole, int around, const Point& c,
               const Point& far, const Point& q) {
  using yv::turned::emitFaceWithNormals;
  for (int i = 1; i <= around; ++i) {
    const int i2 = i == around ? 1 : i + 1;
    if (first) {
      emitFaceWithNormals({{far, c}, {ringPoint(block, i2), c}, {ringPoint(block, i), c}});
    } else if (pole) {
      emitFaceWithNormals({{ringPoint(before, i), c}, {ringPoint(before, i2), c}, {q, c}});
    } else {
      emitFaceWithNormals({{ringPoint(before, i), c},
                           {ringPoint(before, i2), c},
                           {ringPoint(block, i2), c},
                           {ringPoint(block, i), c}});
    }
  }
}
}  // namespace

void Generate_Sphere(int& n, int& mode, int& selector) {
  using namespace yv::turned;
  const bool drawing = mode == yv::compound::kDrawMode;
  Set_Area_Pen_Mode(-2);
  const std::vector<Point> p = chainPoints(n, 2);
  bool ok = p.size() == 2;
  if (ok) {
    const Point c = p[0];
    const Point q = selector == kHemisphere ? c - (p[1] - c) : p[1];
    const Point far = c - (q - c);
    const double radius = distance(c, q);
    for (int axis = 0; axis < 3; ++axis) {
      Point d{0.0, 0.0, 0.0};
      d[axis] = radius;
      widen(c + d);
      widen(c - d);
    }
    const Point u = direction(c, q, ok);
    bool across = false;
    Point w = unitCross(u, {0.0, 1.0, 0.0}, across);
    if (!across) w = unitCross(u, {0.0, 0.0, 1.0}, across);
    ok = ok && across;
    if (ok) {
      Point v{};
      Unit_Normal_3D(w[0], w[1], w[2], u[0], u[1], u[2], v[0], v[1], v[2]);
      const Sphere_Counts k = counts(drawing);
      const int rings = 2 * k.half + 1;
      const double latitude = kPi / (rings + 1);
      const int last = selector == kHemisphere ? (rings + 2) / 2 + 1 : rings + 2;
      const int equator = (rings + 1) / 2 + 1;
      Point equatorStart = c, equatorAxis = c;
      for (int ring = 2; ring <= last; ++ring) {
        const double phi = ((rings + 3) / 2 - ring) * latitude;
        const double r = radius * std::cos(phi);
        const Point centre = c - (radius * std::sin(phi)) * u;
        // The last ring of a whole sphere is its pole Q whatever its computed
        // radius, which rounding leaves above the limit for large spheres.
        const bool pole = ring == rings + 2 || r <= kNoRadius;
        const int block = drawing ? 0 : (ring % 2 == 0 ? 1 : 2);
        if (!pole) {
          circle(block, centre, centre + r * v, centre + r * w, k.around);
          if (ring == equator) {
            equatorStart = centre + r * v;
            equatorAxis = centre + r * w;
          }
        }
        if (!drawing) joinRings(block, 3 - block, ring == 2, pole, k.around, c, far, q);
      }
      if (drawing && selector == kWholeSphere) {
        widen(far);
        Move_To_3D(far[0], far[1], far[2]);
        Draw_To(q[0], q[1], q[2]);
        circle(0, c, q, equatorStart, k.around);
        circle(0, c, q, equatorAxis, k.around);
      }
    }
  }
  if (drawing) Put_Plane(n);
  Set_Area_Pen_Mode(0);
}
