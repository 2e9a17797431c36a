/*
 * Builds rational B-spline curves and surfaces as records in memory, stores surfaces in the model
 * database, and draws or shades them. The constructors (circle, revolve, lift, loft) only allocate
 * and fill a record and give it to the caller; a null return means the input was degenerate.
 * Storing is a separate step: control positions become numbered points, their numbers go into the
 * shared Nurbs_Point_List, and a plane is then written over that list. Controls lie row by row
 * throughout, so control (i, j) is at i * n_w + j.
 */
#include "geometry/nurbs_construction.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/memory.h"
#include "graphics/palette_colours.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/model_entities.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "geometry/nurbs_entities.h"
#include "geometry/poly_scan.h"
#include "geometry/surface_pen.h"
#include "geometry/vector_library.h"
#include "graphics/model_drawing.h"

namespace {

using namespace yv::nurbs;

// Twelve knots for 9 controls of order 3 (9 + 3). The triple end knots make the curve start and
// end on its first and last controls, and the doubled inner ones split it into four quarter arcs
// that meet at controls 2, 4 and 6.
constexpr double kCircleKnotValues[yv::kCircleKnots] = {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4};
// A new point that never merges with an existing one and is drawn.
constexpr double kNewPointTolerance = -0.01;
constexpr int kNetFlags = kOpenU | kOpenW;
constexpr int kPolygonLineStyle = 3, kCurveLineStyle = 2;
constexpr int kMaxLiftCopies = 1000, kMaxLiftOrder = 99;

// A knot vector holds n + k values, controls plus order: a circle's 9 + 3 = 12 knots take 96 bytes
// with 8-byte doubles.
long knotBytes(int n, int k) { return static_cast<long>(n + k) * sizeof(double); }

bool ordersValid(int n_u, int n_w, int order_u, int order_w) {
  return n_u >= 1 && n_w >= 1 && order_u >= kMinOrder && order_u <= kMaxOrder &&
         order_w >= kMinOrder && order_w <= kMaxOrder;
}

// Stores a plane of kind 63 over the point numbers now in the point list.
int storeOverPointList(const Nurbs_Surface& s) {
  // The caller must have filled the first n_u * n_w entries of Nurbs_Point_List.numbers, in the
  // order of the controls. The surface record is written between Begin_Mesh_Plane and
  // End_Mesh_Plane, on the chain that belongs to this plane.
  int plane = 0, chain = 0;
  Begin_Mesh_Plane(plane, chain, kSurfaceKind);
  const int count = s.n_u * s.n_w;
  for (int i = 0; i < count; ++i) {
    const int p = Nurbs_Point_List.numbers[i];
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    // Each point gets a reference back to the plane, and the extents grow by the control points
    // rather than by the evaluated surface.
    Add_Plane_Ref_To_Point(p, plane);
    Extend_Plane_And_Model_Extents(x, y, z);
  }
  Write_Nurbs_Surface(s, chain);
  End_Mesh_Plane(0, plane, kSurfaceKind);
  // The plane counts as kept only when the highest plane number has reached it after the mesh is
  // closed.
  return Drawing_Counts.highest(yv::kPlaneClass) >= plane ? 1 : 0;
}

double length3(const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

}  // namespace

// With a null block the vector is allocated here; otherwise the block must have room for
// kCircleKnots doubles, and the same block is returned.
double* Circle_Knot_Vector(double* block) {
  double* knots =
      block != nullptr
          ? block
          : static_cast<double*>(scMalloc(yv::kCircleKnots * static_cast<long>(sizeof(double))));
  std::memcpy(knots, kCircleKnotValues, sizeof kCircleKnotValues);
  return knots;
}

double* Copy_Knot_Vector(const double* knots, int n, int k) {
  // Null stays null, so a direction without a stored vector can be copied without a test by the
  // caller.
  if (knots == nullptr) return nullptr;
  auto* copy = static_cast<double*>(scMalloc(knotBytes(n, k)));
  std::memcpy(copy, knots, knotBytes(n, k));
  return copy;
}

// A deep copy: controls and knot vectors get their own memory, so either surface can be changed or
// freed alone. The evaluated grid is not copied; the clone needs its own evaluation before its
// grid is read.
Nurbs_Surface* Clone_Nurbs_Surface(const Nurbs_Surface& s) {
  Nurbs_Surface* c = New_Nurbs_Surface(s.flags, s.order_u, s.order_w, s.n_u, s.n_w);
  c->controls = New_Nurbs_Controls(s.n_u * s.n_w);
  std::memcpy(static_cast<void*>(c->controls), s.controls,
              sizeof(Nurbs_Control_Point) * s.n_u * s.n_w);
  c->knots_u = Copy_Knot_Vector(s.knots_u, s.n_u, s.order_u);
  c->knots_w = Copy_Knot_Vector(s.knots_w, s.n_w, s.order_w);
  c->shade_u = s.shade_u, c->shade_w = s.shade_w, c->wire_u = s.wire_u, c->wire_w = s.wire_w;
  std::memcpy(c->line, s.line, sizeof c->line);
  return c;
}

Nurbs_Surface* Transform_Nurbs_Surface(const Nurbs_Surface& s, const double* matrix) {
  Nurbs_Surface* c = Clone_Nurbs_Surface(s);
  for (int i = 0; i < s.n_u * s.n_w; ++i) {
    // Only the position goes through the matrix; the weight stays as cloned.
    double p[3] = {c->controls[i].x, c->controls[i].y, c->controls[i].z};
    Mat4_Transform_Point(p, matrix);
    c->controls[i].x = p[0], c->controls[i].y = p[1], c->controls[i].z = p[2];
  }
  return c;
}

// Draws the net in both directions, lifting the pen at the start of each line. A 3 by 4 net gives
// three lines of four points, then four lines of three.
void Draw_Control_Net(const Nurbs_Surface& s, Nurbs_Pen_Routine move, Nurbs_Pen_Routine draw) {
  for (int i = 0; i < s.n_u; ++i)
    for (int j = 0; j < s.n_w; ++j) {
      const Nurbs_Control_Point& p = s.controls[i * s.n_w + j];
      (j == 0 ? move : draw)(p.x, p.y, p.z);
    }
  for (int j = 0; j < s.n_w; ++j)
    for (int i = 0; i < s.n_u; ++i) {
      const Nurbs_Control_Point& p = s.controls[i * s.n_w + j];
      (i == 0 ? move : draw)(p.x, p.y, p.z);
    }
}

void Draw_Control_Polygon(const Nurbs_Curve& c) {
  if (!Nurbs_Display.show_polygon) return;
  const auto& pen = yv::surfacePen();
  Set_Colour_Number(kPolygonLineStyle);
  for (int i = 0; i < c.n; ++i)
    (i == 0 ? pen.move : pen.draw)(c.controls[i].x, c.controls[i].y, c.controls[i].z);
  // Leaves the curve's colour set for whatever is drawn next, not the colour that was current on
  // entry.
  Set_Colour_Number(kCurveLineStyle);
}

Nurbs_Curve* Circle_Nurbs_Curve(const double* centre, const double* start,
                                const double* normalPoint) {
  double u[3], v[3];
  for (int k = 0; k < 3; ++k) {
    u[k] = start[k] - centre[k];
    v[k] = normalPoint[k] - centre[k];
  }
  const double r = length3(u);
  // A start point on the centre gives no radius, and the division by r * r below would fail. This
  // and the test on lv return before anything is allocated.
  if (r == 0.0) return nullptr;
  // The second axis: the part of v at right angles to u, at the radius.
  const double along = (v[0] * u[0] + v[1] * u[1] + v[2] * u[2]) / (r * r);
  // With u = (2, 0, 0) and v = (1, 3, 0), along is 2 / 4 = 0.5, so v becomes (0, 3, 0); scaling by
  // r / lv = 2 / 3 then gives (0, 2, 0).
  for (int k = 0; k < 3; ++k) v[k] -= along * u[k];
  const double lv = length3(v);
  // The third point lies practically on the line through centre and start, so no plane is defined.
  // The limit scales with r, which makes the test independent of the drawing's size.
  if (lv < 1e-12 * r) return nullptr;
  for (double& c : v) c *= r / lv;
  // Square corners and midpoints from the start round.
  constexpr double kU[9] = {1, 1, 0, -1, -1, -1, 0, 1, 1}, kV[9] = {0, 1, 1, 1, 0, -1, -1, -1, 0};
  Nurbs_Control_Point* controls = New_Nurbs_Controls(yv::kCircleControls);
  for (int i = 0; i < yv::kCircleControls; ++i) {
    Nurbs_Control_Point& p = controls[i];
    p.x = centre[0] + kU[i] * u[0] + kV[i] * v[0];
    p.y = centre[1] + kU[i] * u[1] + kV[i] * v[1];
    p.z = centre[2] + kU[i] * u[2] + kV[i] * v[2];
    // Odd controls are the corners of the square around the circle and take the corner weight;
    // even ones lie on the circle itself. Control 8 repeats control 0, which closes the curve.
    p.weight = (i % 2) ? yv::kCornerWeight : 1.0;
  }
  Nurbs_Curve* curve = New_Nurbs_Curve(controls, yv::kCircleControls, kNonuniformU, 3);
  curve->knots =
      Circle_Knot_Vector(static_cast<double*>(scMalloc(knotBytes(yv::kCircleControls, 3))));
  return curve;
}

// Lays a surface open in both directions over points that already exist: no new points are stored,
// and the control positions are read from the database. The points array must hold n_u * n_w
// numbers, row by row.
int Nurbs_Surface_From_Points(int n_u, int n_w, int order_u, int order_w, const int* points) {
  if (!ordersValid(n_u, n_w, order_u, order_w) || Ensure_Point_List(n_u * n_w) == 0) return 0;
  Nurbs_Surface* s = New_Nurbs_Surface(kNetFlags, order_u, order_w, n_u, n_w);
  s->controls = New_Nurbs_Controls(n_u * n_w);
  for (int i = 0; i < n_u * n_w; ++i) {
    Nurbs_Point_List.numbers[i] = points[i];
    Get_Point_Xyz(points[i], s->controls[i].x, s->controls[i].y, s->controls[i].z);
  }
  const int kept = storeOverPointList(*s);
  Free_Nurbs_Surface(s);
  return kept;
}

int Store_Nurbs_Surface(const Nurbs_Surface& s) {
  const int count = s.n_u * s.n_w;
  // Checked before the first point is stored, so a refused size or order leaves the database
  // untouched.
  if (!ordersValid(s.n_u, s.n_w, s.order_u, s.order_w) || Ensure_Point_List(count) == 0) return 0;
  for (int i = 0; i < count; ++i) {
    const Nurbs_Control_Point& c = s.controls[i];
    int n = 0;
    double x = c.x, y = c.y;  // a merged point gives back its own position
    Store_Point(x, y, c.z, n, kNewPointTolerance);
    // A number still 0 after Store_Point means that the point was not stored, and no plane is
    // begun.
    if (n == 0) return 0;
    Nurbs_Point_List.numbers[i] = n;
  }
  return storeOverPointList(s);
}

int Nurbs_Surface_From_Controls(int flags, int n_u, int n_w, int order_u, int order_w,
                                const Nurbs_Control_Point* controls) {
  if (!ordersValid(n_u, n_w, order_u, order_w)) return 0;
  Nurbs_Surface* s = New_Nurbs_Surface(flags, order_u, order_w, n_u, n_w);
  s->controls = New_Nurbs_Controls(n_u * n_w);
  // The controls are copied into a temporary surface, so the caller keeps its array; the temporary
  // is freed whether or not storing succeeded.
  std::memcpy(static_cast<void*>(s->controls), controls, sizeof(Nurbs_Control_Point) * n_u * n_w);
  const int kept = Store_Nurbs_Surface(*s);
  Free_Nurbs_Surface(s);
  return kept;
}

void Shade_Nurbs_Surface(int plane) {
  int pen = 0;
  Apply_Plane_Attributes(plane, pen);
  unsigned char bgr[3] = {0, 0, 0};
  penToBGR(pen, bgr);
  // The pen's colour comes as blue, green, red and is turned round to red, green, blue for the
  // shader.
  const double colour[3] = {static_cast<double>(bgr[2]), static_cast<double>(bgr[1]),
                            static_cast<double>(bgr[0])};
  int head = plane + kPlaneChainBase;
  Nurbs_Surface* s = Read_Nurbs_Surface(head);
  if (s == nullptr) return;
  int su = 0, sw = 0;
  Shade_Density(*s, su, sw);
  // At least two samples each way are needed to form a cell. Densities of 10 and 20 give 9 * 19 =
  // 171 quadrilaterals.
  su = std::clamp(su, 2, 100);
  sw = std::clamp(sw, 2, 100);
  Allocate_Nurbs_Grid(*s, su, sw);
  Evaluate_Nurbs_Grid(*s, su, sw);
  for (int i = 0; i + 1 < su; ++i)
    for (int j = 0; j + 1 < sw; ++j) {
      // The cell's corners in the reverse of the facet order.
      const int corners[4][2] = {{i, j}, {i, j + 1}, {i + 1, j + 1}, {i + 1, j}};
      double v[12];
      for (int k = 0; k < 4; ++k)
        for (int c = 0; c < 3; ++c)
          v[3 * k + c] = s->grid[3L * (corners[k][0] * sw + corners[k][1]) + c];
      Shade_Surface_Polygon(v, 4, colour);
    }
  Free_Nurbs_Surface(s);
}

namespace yv {

Nurbs_Surface* revolveNurbsCurve(const Nurbs_Curve& curve, const double* a, const double* b,
                                 std::string& error) {
  double axis[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  const double length = length3(axis);
  if (length == 0.0) {
    error = "Line of rotation undefined:";
    return nullptr;
  }
  // The unit axis makes t below a true distance along the line, and gives v the same length as u.
  for (double& c : axis) c /= length;
  // The curve keeps its knot bits as the u direction, while w is the circle with its stored knots.
  const int flags = (curve.flags & 0xF) | kNonuniformW | kRevolvedLine;
  Nurbs_Surface* s = New_Nurbs_Surface(flags, curve.order, 3, curve.n, kCircleControls);
  s->controls = New_Nurbs_Controls(curve.n * kCircleControls);
  if (curve.flags & kNonuniformU) s->knots_u = Copy_Knot_Vector(curve.knots, curve.n, curve.order);
  s->knots_w = Circle_Knot_Vector(static_cast<double*>(scMalloc(knotBytes(kCircleControls, 3))));
  for (int k = 0; k < 3; ++k) {
    s->line[k] = a[k];
    s->line[3 + k] = b[k];
  }
  constexpr double kU[9] = {1, 1, 0, -1, -1, -1, 0, 1, 1}, kV[9] = {0, 1, 1, 1, 0, -1, -1, -1, 0};
  for (int i = 0; i < curve.n; ++i) {
    const Nurbs_Control_Point& p = curve.controls[i];
    const double q[3] = {p.x - a[0], p.y - a[1], p.z - a[2]};
    const double t = q[0] * axis[0] + q[1] * axis[1] + q[2] * axis[2];
    const double foot[3] = {a[0] + t * axis[0], a[1] + t * axis[1], a[2] + t * axis[2]};
    // The point's own radius and the direction a quarter turn on, about the axis.
    const double u[3] = {p.x - foot[0], p.y - foot[1], p.z - foot[2]};
    // For the z axis through the origin and p = (2, 0, 5), the foot is (0, 0, 5), u is (2, 0, 0)
    // and v is (0, 2, 0). A point on the axis has u = v = 0, so its nine controls all fall on the
    // foot.
    const double v[3] = {axis[1] * u[2] - axis[2] * u[1], axis[2] * u[0] - axis[0] * u[2],
                         axis[0] * u[1] - axis[1] * u[0]};
    for (int c = 0; c < kCircleControls; ++c) {
      Nurbs_Control_Point& r = s->controls[i * kCircleControls + c];
      r.x = foot[0] + kU[c] * u[0] + kV[c] * v[0];
      r.y = foot[1] + kU[c] * u[1] + kV[c] * v[1];
      r.z = foot[2] + kU[c] * u[2] + kV[c] * v[2];
      // The product of both weights keeps a rational profile curve exact while it is turned.
      r.weight = p.weight * ((c % 2) ? kCornerWeight : 1.0);
    }
  }
  return s;
}

Nurbs_Surface* liftNurbsCurve(const Nurbs_Curve& curve, int copies, int order, bool periodic,
                              const double* a, const double* b, std::string& error) {
  if (copies < 2 || copies > kMaxLiftCopies || order < kMinOrder || order > kMaxLiftOrder ||
      copies < order) {
    error = "The order must be >= the number of copies:";
    return nullptr;
  }
  const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  if (length3(d) == 0.0) {
    error = "Line of lift undefined:";
    return nullptr;
  }
  // The lift runs along u, so the curve's knot bits move up into the w position.
  const int flags = (periodic ? kPeriodicU : kOpenU) | ((curve.flags & 0xF) << kWShift) | kLiftLine;
  Nurbs_Surface* s = New_Nurbs_Surface(flags, order, curve.order, copies, curve.n);
  s->controls = New_Nurbs_Controls(copies * curve.n);
  if (curve.flags & kNonuniformU) s->knots_w = Copy_Knot_Vector(curve.knots, curve.n, curve.order);
  for (int k = 0; k < 3; ++k) {
    s->line[k] = a[k];
    s->line[3 + k] = b[k];
  }
  for (int i = 0; i < copies; ++i) {
    // Runs from 0 to 1 inclusive: five copies lie at 0, 0.25, 0.5, 0.75 and 1 of the vector. The
    // minimum of two copies keeps the divisor from being zero.
    const double f = static_cast<double>(i) / (copies - 1);
    for (int j = 0; j < curve.n; ++j) {
      const Nurbs_Control_Point& p = curve.controls[j];
      s->controls[i * curve.n + j] = {p.x + f * d[0], p.y + f * d[1], p.z + f * d[2], p.weight};
    }
  }
  return s;
}

Nurbs_Surface* loftNurbsCurves(const std::vector<const Nurbs_Curve*>& curves, std::string& error) {
  if (curves.size() < 2) {
    error = "Lofting of rational B-spline curves aborted";
    return nullptr;
  }
  const Nurbs_Curve& first = *curves[0];
  for (const Nurbs_Curve* c : curves) {
    // Every curve must have as many controls as the first, since each one fills a row of the net.
    // Order and knots are taken from the first curve alone.
    if (c->n != first.n) {
      error = "Lofting of rational B-spline curves aborted";
      return nullptr;
    }
  }
  const int count = static_cast<int>(curves.size());
  // Only the knot bits of the first curve go across: its own-density bit
  // would otherwise read as the surface's line-values bit.
  const int flags = ((first.flags & 0xF) << kWShift) | kOpenU;
  // The order across the curves is limited by their number: two give order 2 (straight lines
  // between them), three give 3, and four or more give 4.
  Nurbs_Surface* s = New_Nurbs_Surface(flags, std::min(count, 4), first.order, count, first.n);
  s->controls = New_Nurbs_Controls(count * first.n);
  if (first.flags & kNonuniformU) s->knots_w = Copy_Knot_Vector(first.knots, first.n, first.order);
  for (int i = 0; i < count; ++i)
    for (int j = 0; j < first.n; ++j) s->controls[i * first.n + j] = curves[i]->controls[j];
  return s;
}

}  // namespace yv
