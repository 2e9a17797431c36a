// Cylinders and cones (compound kinds 9 to 20): two rings, circles or the
// ellipses where a slanted plane cuts the surface, joined by straight edges
// in draw mode or by side faces, and caps on request, in facet mode.
#include <algorithm>
#include <cmath>

#include "console/output_areas.h"
#include "database/entities.h"
#include "database/extents.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "display/arc_modes.h"
#include "display/compound_cylinder.h"
#include "display/compound_frame.h"
#include "display/compound_generators.h"
#include "display/entity_drawing.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "display/ruled_surface.h"
#include "geometry/plane_space.h"
#include "geometry/view_records.h"
#include "graphics/styled_drawing.h"
#include "solids/compound_kind.h"
#include "solids/facet_polygon.h"

using namespace yv::cylinder;

namespace {

constexpr double kTwoPi = 2.0 * 3.141592653589793;
constexpr double kNoRadius = 1e-12;
// The count that lets the arc generator choose a screen-dependent count.
constexpr int kOwnChordCount = 48;
constexpr int kPlaneFromPoints = 100, kPlaneInFrame = 101;

// One end of the surface: its centre, rim start and second rim point, the
// end of the second straight edge in draw mode, and whether it has a rim.
struct Ring {
  Xyz centre{}, start{}, second{}, edgeEnd{};
  double radius = 0.0;
  bool present() const { return radius > kNoRadius; }
};

Xyz along(const Xyz& c, double r, const Xyz& d) {
  return {c[0] + r * d[0], c[1] + r * d[1], c[2] + r * d[2]};
}

// Ring i (1 bottom, 2 top): the twist factor is 1, so the top ring takes
// the top's own directions.
Ring ringOf(const Cylinder_Geometry& g, int i) {
  const double t = i - 1;
  Ring ring;
  Xyz d{}, e{};
  for (int k = 0; k < 3; ++k) {
    ring.centre[k] = g.p[1][k] + t * g.axis[k];
    d[k] = g.d1[k] + t * (g.d2[k] - g.d1[k]);
    e[k] = g.e1[k] + t * (g.e2[k] - g.e1[k]);
  }
  ring.radius = g.r1 + t * (g.r2 - g.r1);
  ring.start = along(ring.centre, ring.radius, d);
  ring.second = along(ring.centre, ring.radius, e);
  ring.edgeEnd = ring.second;
  const Xyz& c = ring.centre;
  const Xyz& s = ring.start;
  const Xyz& f = ring.second;
  // A second point on the start's side of the centre (a sweep that made the
  // form full) moves the second edge opposite the first. A half sweep has
  // its second point opposite already and keeps its edge at the arc's end.
  const bool sameSide = d[0] * e[0] + d[1] * e[1] + d[2] * e[2] > 0.0;
  if (sameSide && Points_Collinear_3D(c[0], c[1], c[2], s[0], s[1], s[2], f[0], f[1], f[2]) != 0)
    ring.edgeEnd = along(c, -ring.radius, e);
  return ring;
}

// The rim of ring i drawn, or stored in block i of the chord table, moved
// on the way along the axis onto the end's cut plane when the end is cut.
void emitRim(const Cylinder_Geometry& g, const Ring& ring, int i, int mode, int count,
             double sweep) {
  Local_Axes_State_Record& axes = Local_Axes_State;
  const double* plane = i == 2 ? g.topPlane : g.bottomPlane;
  std::copy(plane, plane + 4, axes.projectionPlane);
  std::copy(g.unitAxis.begin(), g.unitAxis.end(), axes.projectionDirection);
  axes.projectionOn = (i == 2 ? g.topCut : g.bottomCut) ? 1 : 0;
  Xyz c = ring.centre, s = ring.start, e = ring.second;
  int code = kPlaneFromPoints;
  if (g.framed) {
    for (Xyz* q : {&c, &s, &e}) Apply_Transform_1((*q)[0], (*q)[1], (*q)[2]);
    code = kPlaneInFrame;
  }
  const int entity = mode == yv::compound::kFacetMode ? -i : 0;
  Draw_Arc_Geometry(entity, sweep, 1.0, c.data(), s.data(), e.data(), e.data(), count, 0, code);
  axes.projectionOn = 0;
}

void ontoPlane(const double* plane, const Xyz& u, Xyz& q) {
  int failed = 0;
  Intersect_Line_Plane(plane[0], plane[1], plane[2], plane[3], q[0], q[1], q[2], u[0], u[1], u[2],
                       q[0], q[1], q[2], failed);
}

// The three edge ends of a cut end moved onto its plane; while the entity
// is being built they replace the stored words that defined the plane.
void cutEdgeEnds(int n, const double* plane, const Xyz& u, Ring& ring, const int (&words)[3],
                 yv::Extents_Block& extents) {
  Xyz* ends[3] = {&ring.centre, &ring.start, &ring.edgeEnd};
  for (int k = 0; k < 3; ++k) {
    ontoPlane(plane, u, *ends[k]);
    if (Ruled_Surface_State.building != 0)
      Replace_Plane_Point(n, (*ends[k])[0], (*ends[k])[1], (*ends[k])[2], extents.v, words[k]);
  }
}

void line(const Xyz& from, const Xyz& to) {
  Move_To_3D(from[0], from[1], from[2]);
  Draw_To_3D(to[0], to[1], to[2]);
}

// The straight edges at the rim start and the second rim point, then the
// axis in pen mode 2.
void drawEdges(int n, const Cylinder_Geometry& g, Ring& bottom, Ring& top) {
  yv::Extents_Block extents = Current.plane.rec.extents(yv::plane::kExtents);
  const bool building = Ruled_Surface_State.building != 0;
  if (building && g.generatedP5) {
    const Xyz& p5 = g.p[5];
    Replace_Plane_Point(n, p5[0], p5[1], p5[2], extents.v, 5);
  }
  if (g.bottomCut) cutEdgeEnds(n, g.bottomPlane, g.unitAxis, bottom, {7, 8, 9}, extents);
  if (g.topCut) cutEdgeEnds(n, g.topPlane, g.unitAxis, top, {2, 4, 6}, extents);
  line(bottom.start, top.start);
  Extend_Extents_3D(extents.v, top.start[0], top.start[1], top.start[2]);
  line(bottom.edgeEnd, top.edgeEnd);
  Extend_Extents_3D(extents.v, top.edgeEnd[0], top.edgeEnd[1], top.edgeEnd[2]);
  Current.plane.rec.setExtents(yv::plane::kExtents, extents);
  Set_Area_Pen_Mode(2);
  line(bottom.centre, top.centre);
}

const double* rimPoint(int i, int k) {
  return static_cast<const Arc_Chord_Table_Record&>(Arc_Chord_Table).row(i, k);
}

void tessellate(int count) {
  int culled = 0;
  Tessellate_Plane(count, 0.0, 0.0, 1.0, culled);
}

// Side faces between the two stored rims (count chords each), triangles to
// an apex, then the caps when asked for.
void emitFaces(const Cylinder_Geometry& g, const Ring& bottom, const Ring& top, int count,
               bool full, bool caps) {
  const double code = yv::kOrdinaryVertex;
  const double* apexBottom = g.p[1].data();
  const double* apexTop = g.p[2].data();
  for (int k = 1; k <= count; ++k) {
    const int j = full && k == count ? 1 : k + 1;
    if (bottom.present() && top.present()) {
      const double* corners[4] = {rimPoint(1, k), rimPoint(1, j), rimPoint(2, j), rimPoint(2, k)};
      for (int v = 0; v < 4; ++v) {
        Put_Facet_Vertex(v + 1, corners[v], code);
        Put_Vertex_Normal(v + 1, (v < 2 ? bottom : top).centre.data(), corners[v]);
      }
      Facet_Vertex_List.normalsPresent = 1;
      tessellate(4);
      Facet_Vertex_List.normalsPresent = 0;
    } else if (bottom.present()) {
      Put_Facet_Vertex(1, rimPoint(1, k), code);
      Put_Facet_Vertex(2, rimPoint(1, j), code);
      Put_Facet_Vertex(3, apexTop, code);
      tessellate(3);
    } else {
      Put_Facet_Vertex(1, apexBottom, code);
      Put_Facet_Vertex(2, rimPoint(2, j), code);
      Put_Facet_Vertex(3, rimPoint(2, k), code);
      tessellate(3);
    }
  }
  if (!caps) return;
  const int points = full ? count : count + 1;
  for (int i = 1; i <= 2; ++i) {
    if (!(i == 1 ? bottom : top).present()) continue;
    for (int k = 1; k <= points; ++k) Put_Facet_Vertex(k, rimPoint(i, k), code);
    tessellate(points);
  }
}

// The chords of each rim: a fixed count per full turn, pro rata for a
// partial sweep (at least one), or the arc generator's own count in draw mode.
int rimChords(const Cylinder_Geometry& g, int mode) {
  if (mode != yv::compound::kFacetMode) return kOwnChordCount;
  const int s = Facet_Segment_Count();
  if (!g.partial) return s;
  const double turns = std::abs(g.sweep) / kTwoPi;
  return std::max(static_cast<int>(2.0 * s * turns + 0.7), 1);
}

void generate(int n, int mode, int kind, int caps) {
  Cylinder_Geometry g;
  if (!Derive_Cylinder_Geometry(n, kind, g)) return;
  const int count = rimChords(g, mode);
  const double sweep = g.partial ? 0.0 : kTwoPi;
  Ring rings[3] = {{}, ringOf(g, 1), ringOf(g, 2)};
  for (int i = 1; i <= 2; ++i)
    if (rings[i].present()) emitRim(g, rings[i], i, mode, count, sweep);
  if (mode == yv::compound::kFacetMode)
    emitFaces(g, rings[1], rings[2], count, !g.partial, caps != 0);
  else
    drawEdges(n, g, rings[1], rings[2]);
}

}  // namespace

void Generate_Cylinder_Cone(int& n, int& mode, int& kind, int& caps) {
  Set_Area_Pen_Mode(-2);
  yv::transformPairOn(yv::transform::kCirclePair) = 0;
  yv::transformPairOn(yv::transform::kPlanePair) = 0;
  Load_Plane(n);
  generate(n, mode, kind, caps);
  // The record keeps the extents of what was drawn, even of nothing.
  if (mode != yv::compound::kFacetMode) Put_Plane(n);
  Local_Axes_State.projectionOn = 0;
  Set_Area_Pen_Mode(0);
}
