// The lift (a closed outline moved along a vector: side walls and the moved
// copy) and the pyramid (a closed outline joined to an apex), both read as
// an outline whose arc pieces follow the ordinary resolution rule.
#include <cstddef>
#include <vector>

#include "console/output_areas.h"
#include "display/compound_generators.h"
#include "display/plane_outlines.h"
#include "display/plane_points.h"
#include "display/straight_solid_parts.h"
#include "display/transform_stack.h"
#include "graphics/model_drawing.h"

namespace {

using yv::straight_solid::Point;

constexpr int kLiftKind = 41;
constexpr double kOrdinaryChordRule = 3.3;

Point row(int r) {
  const double* v = &Plane_Points_Common.xyz[3 * static_cast<std::size_t>(r)];
  return {v[0], v[1], v[2]};
}

Point moved(const Point& p, const Point& v) { return {p[0] + v[0], p[1] + v[1], p[2] + v[2]}; }

}  // namespace

void Generate_Lift_Pyramid(int& n, int& mode, int& kind) {
  // The rows are read in world coordinates.
  yv::transformPairOn(yv::transform::kPlanePair) = 0;
  int c = 0, status = 0;
  Read_Plane_Points(n, yv::plane_outline::kWhole, c, kOrdinaryChordRule, status);
  yv::Extents_Block box = yv::straight_solid::planeExtents(false);
  const bool lift = kind == kLiftKind;
  const bool drawing = mode == yv::compound::kDrawMode;
  const bool faceting = mode == yv::compound::kFacetMode;
  const int s = lift ? 3 : 2;  // the first base row
  Point v{0, 0, 0}, apex{0, 0, 0};
  if (lift && c >= 2) {
    const Point a = row(1), b = row(2);
    v = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  } else if (!lift && c >= 1) {
    apex = row(1);
    yv::straight_solid::widen(box, apex);
  }
  Set_Area_Pen_Mode(-2);
  for (int i = s; i <= c - 2; ++i) {
    const Point a = row(i), b = row(i + 1);
    if (lift) {
      const Point a2 = moved(a, v), b2 = moved(b, v);
      if (drawing) {
        yv::straight_solid::widen(box, a);
        yv::straight_solid::widen(box, a2);
        yv::straight_solid::drawPath({a, b, b2, a2});
      } else if (faceting) {
        yv::straight_solid::emitFace({a2, b2, b, a});
      }
    } else if (drawing) {
      yv::straight_solid::widen(box, a);
      yv::straight_solid::drawPath({a, b, apex});
    } else if (faceting) {
      yv::straight_solid::emitFace({apex, b, a});
    }
  }
  // The lift's top: the base moved by the lift vector, in reverse order.
  // The pyramid has no base face and the lift no bottom face; a top of
  // fewer than three corners is no face.
  const int b = c - 1 - s;
  if (lift && faceting && b >= 3) {
    std::vector<Point> top;
    for (int j = b; j >= 1; --j) top.push_back(moved(row(s + j - 1), v));
    yv::straight_solid::emitFace(top);
  }
  yv::straight_solid::storeBack(n, mode, box);
  Set_Area_Pen_Mode(0);
}
