// Round to Quad: the transition from a circle to a quadrilateral, four fans
// of triangles from the corners to the quarters of the circle.
#include <cmath>

#include "console/output_areas.h"
#include "database/entities.h"
#include "database/extents.h"
#include "database/records.h"
#include "display/compound_frame.h"
#include "display/compound_generators.h"
#include "display/transform_stack.h"
#include "display/turned_faces.h"
#include "display/view_transforms.h"
#include "geometry/transforms.h"
#include "graphics/model_drawing.h"
#include "graphics/styled_drawing.h"
#include "solids/compound_kind.h"

namespace {
using yv::turned::Point;
constexpr int kWords = 6;            // centre, radius point, four corners
constexpr double kAxisRise = 100.0;  // the axis point above the centre, in the frame

Point toFrame(Point p) {
  Apply_Transform_3(p[0], p[1], p[2]);
  return p;
}
Point toWorld(Point p) {
  Apply_Transform_4(p[0], p[1], p[2]);
  return p;
}
}  // namespace

void Generate_Round_To_Quad(int& n, int& mode, int& /*selector*/) {
  using yv::turned::operator+;
  const bool drawing = mode == yv::compound::kDrawMode;
  yv::transformPairOn(yv::transform::kPlanePair) = 0;
  Set_Compound_Transform();
  if (drawing) {
    // Reset before the first widen below, so that extents kept from an earlier drawing do not
    // carry over.
    yv::Extents_Block e = Current.plane.rec.extents(yv::plane::kExtents);
    Reset_Extents_3D(e.v);
    Current.plane.rec.setExtents(yv::plane::kExtents, e);
  }
  const std::vector<Point> p = yv::turned::chainPoints(n, kWords);
  for (const Point& q : p) yv::turned::widen(q);
  // Fewer than six words leave corners undefined: nothing is generated.
  if (static_cast<int>(p.size()) == kWords) {
    const Point a = p[0], centre = toFrame(p[0]);
    Point flat = toFrame(p[1]);
    // The radius point takes the centre's height in the frame, so the circle lies flat there and
    // its radius is the in-plane distance alone.
    flat[2] = centre[2];
    const Point t0 = toWorld(flat);
    bool ok = false;
    const Point u = yv::turned::direction(a, toWorld(centre + Point{0.0, 0.0, kAxisRise}), ok);
    const int segments = drawing ? Compound_Kind_Pending.segmentCount : Facet_Segment_Count();
    // Rounded down to whole steps per quarter, so that four quarters close the circle: 30 segments
    // give q = 7 and a step of 1/28 turn. Below four segments q is 0, and the step is set to 0
    // instead of dividing by it.
    const int q = segments / 4;
    const double step = q > 0 ? 6.283185307179586 / (4 * q) : 0.0;
    Set_Area_Pen_Mode(-2);
    Point t = t0;
    for (int j = 0; ok && j < 4; ++j) {
      const Point& corner = p[2 + j];
      const Point& previous = p[2 + (j + 3) % 4];
      const Point& next = p[2 + (j + 1) % 4];
      // The flat triangle on the side from the previous corner to this one, its apex where two
      // fans meet on the circle. For j = 0 the previous corner is p[5].
      if (!drawing) yv::turned::emitFace({t, corner, previous});
      for (int s = 0; s < q; ++s) {
        Point t2{};
        Rotate_About_Axis(u[0], u[1], u[2], step, a[0], a[1], a[2], t[0], t[1], t[2], t2[0], t2[1],
                          t2[2]);
        yv::turned::widen(t2);
        if (drawing) {
          Move_To_3D(corner[0], corner[1], corner[2]);
          Draw_To(t[0], t[1], t[2]);
          Draw_To(t2[0], t2[1], t2[2]);
        } else {
          yv::turned::emitFace({t, t2, corner});
        }
        t = t2;
      }
      if (drawing) {
        // The pen still stands at the end of the quarter's last chord, so this draws the fan's
        // closing ruling; the next line adds the side of the quadrilateral.
        Draw_To(corner[0], corner[1], corner[2]);
        Draw_To(next[0], next[1], next[2]);
      }
    }
  } else {
    Set_Area_Pen_Mode(-2);
  }
  if (drawing) Put_Plane(n);
  Set_Area_Pen_Mode(0);
}
