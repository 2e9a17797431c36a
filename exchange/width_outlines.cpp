// Wide arc segments, donuts and filled discs as solid-fill boundaries of
// the hatch boundary table, and the one wide segment of a tapered trace.
#include "exchange/width_outlines.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "bridge/dwg_kit.h"
#include "exchange/curve_accessors.h"
#include "exchange/dxf_curve_converters.h"
#include "exchange/dxf_point_store.h"
#include "exchange/hatch_boundary.h"
#include "exchange/import_item_state.h"
#include "exchange/import_items.h"
#include "exchange/import_settings.h"
#include "exchange/polyline_state.h"
#include "exchange/wide_segments.h"
#include "geometry/local_axes.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDegenerateRadius = 1e-10;
constexpr double kNearOne = 0.0001;
constexpr double kFlat = 0.0001;
constexpr double kSmallWidth = 0.0001;
constexpr double kTraceWidth = 0.5;
constexpr int kSolidPattern = -1;
constexpr int kSolidDensity = 100;
constexpr int kPointReach = 100;
constexpr int kAxesReset = -99;
constexpr int kAxesBack = 2;

// An arc in the polyline's plane: centre in world coordinates, angles in
// the plane of the rotation angles.
struct Plane_Arc {
  double centre[3]{};
  double radius = 0;
  double start = 0, end = 0;
};

// The boundary table emptied and set for one solid fill.
void startSolidFill() {
  Rdwg_Hatch_State_Record& h = Rdwg_Hatch;
  h.rows.clear();
  h.pattern = kSolidPattern;
  h.density = kSolidDensity;
  h.solidFill = 1;
  h.outerRow = -1;
  h.nextRow = 0;
  h.arcSeen = 0;
}

void widenExtents(Rdwg_Hatch_Row& row, double x, double y, double reach) {
  row.extents[0] = std::fmin(row.extents[0], x - reach);
  row.extents[1] = std::fmin(row.extents[1], y - reach);
  row.extents[2] = std::fmax(row.extents[2], x + reach);
  row.extents[3] = std::fmax(row.extents[3], y + reach);
}

// The arc made a circle record through the circle converter (as an ARC
// item, from the arc output area, solid style); its point numbers out.
struct Made_Arc {
  int circle = 0, centre = 0, start = 0, end = 0;
};
Made_Arc makeArc(const Plane_Arc& arc) {
  Rdwg_Outputs_Record& o = Rdwg_Outputs;
  for (int i = 0; i < 3; ++i) o.centre[i] = arc.centre[i];
  o.radius = arc.radius;
  o.startAngle = arc.start;
  o.endAngle = arc.end;
  const int style = Rdwg_Resolved.style;
  Rdwg_Resolved.style = 0;
  int item = ITYPE_ARC, status = 0;
  Made_Arc made;
  Dxf_Circle_Item(item, made.circle, made.centre, made.start, made.end, status);
  Rdwg_Resolved.style = style;
  return made;
}

// A point (world coordinates) stored; its number, 0 when none is left.
int storePoint(double (&p)[3]) {
  int number = 0, status = 0;
  Dxf_Store_Points(p, &number, 1, status, kPointReach);
  return status == 0 ? number : 0;
}

void addEdge(Rdwg_Hatch_Row& row, int start, int end, int third, int kind) {
  Rdwg_Hatch_Edge e;
  e.start = start;
  e.end = end;
  e.third = third;
  e.kind = kind;
  row.edges.push_back(e);
}

// One full circle as a boundary row.
void addCircleRow(const double (&centre)[3], double radius, int flags) {
  Rdwg_Hatch_Row row;
  row.flags = flags;
  Plane_Arc arc;
  for (int i = 0; i < 3; ++i) arc.centre[i] = centre[i];
  arc.radius = radius;
  arc.start = 0;
  arc.end = kTwoPi;
  const Made_Arc made = makeArc(arc);
  addEdge(row, made.start, made.end, made.circle, yv::hatch_edge::kArc);
  widenExtents(row, centre[0], centre[1], radius);
  Rdwg_Hatch.rows.push_back(row);
}

// The offset arc through two points of the plane (local to the segment
// arc's centre) with the segment's included angle; false when it has no
// size.
bool arcThrough(const double (&p)[2], const double (&q)[2], double included, Plane_Arc& arc) {
  adPoint centre{};
  double radius = 0, start = 0, end = 0;
  const adPoint a{p[0], p[1], 0}, b{q[0], q[1], 0};
  if (!adArcFromBulge(a, b, std::tan(included / 4), &centre, &radius, &start, &end)) return false;
  arc.centre[0] = centre.x;
  arc.centre[1] = centre.y;
  arc.centre[2] = 0;
  arc.radius = radius;
  arc.start = start;
  arc.end = end;
  return radius > kDegenerateRadius;
}

}  // namespace

void rdwg_wide_arc_outline() {
  Rdwg_Outputs_Record& o = Rdwg_Outputs;
  const int from = Rdwg_Polyline.segmentPosition - 1;
  if (from < 0 || from + 1 >= Rdwg_Vertices.count) return;
  const int constant = Rdwg_Polyline.constantWidth;
  double hs = 0, he = 0;
  yv::rdwgHalfWidths(from, constant, hs, he);
  // The arc runs counter-clockwise: from the segment's end for a negative
  // bulge, whose half widths then change places.
  if (o.arcBulge < 0) std::swap(hs, he);
  const Plane_Arc segment{
      {o.centre[0], o.centre[1], o.centre[2]}, o.radius, o.startAngle, o.endAngle};
  const double* angles = Rdwg_Entity_Words.angles;
  Set_Local_Axes(segment.centre[0], segment.centre[1], segment.centre[2], angles[0], angles[1],
                 angles[2], nullptr, yv::kAxesFromAngles);

  // The four offset points, local to the centre: outer and inner at the
  // start and at the end.
  const double cs = std::cos(segment.start), ss = std::sin(segment.start);
  const double ce = std::cos(segment.end), se = std::sin(segment.end);
  const double R = segment.radius;
  const double outerStart[2] = {(R + hs) * cs, (R + hs) * ss};
  const double outerEnd[2] = {(R + he) * ce, (R + he) * se};
  const double innerStart[2] = {(R - hs) * cs, (R - hs) * ss};
  const double innerEnd[2] = {(R - he) * ce, (R - he) * se};

  Plane_Arc outer, inner;
  bool hasOuter = false, hasInner = false;
  if (constant) {
    outer = {{0, 0, 0}, R + hs, segment.start, segment.end};
    inner = {{0, 0, 0}, R - hs, segment.start, segment.end};
    hasOuter = outer.radius > kDegenerateRadius;
    hasInner = inner.radius > kDegenerateRadius;
  } else {
    double included = segment.end - segment.start;
    while (included <= 0) included += kTwoPi;
    hasOuter = arcThrough(outerStart, outerEnd, included, outer);
    hasInner = arcThrough(innerStart, innerEnd, included, inner);
  }
  for (Plane_Arc* arc : {&outer, &inner})
    Local_To_World(arc->centre[0], arc->centre[1], arc->centre[2]);
  // Where a missing arc shrinks to, in world coordinates.
  double outerPoint[3] = {outerStart[0], outerStart[1], 0};
  double innerPoint[3] = {innerStart[0], innerStart[1], 0};
  Local_To_World(outerPoint[0], outerPoint[1], outerPoint[2]);
  Local_To_World(innerPoint[0], innerPoint[1], innerPoint[2]);
  // The records are made in world coordinates, with the axes back.
  Save_Local_Axes(kAxesBack);
  Set_Local_Axes(0, 0, 0, 0, 0, 0, nullptr, kAxesReset);

  if (hasOuter || hasInner) {
    startSolidFill();
    Rdwg_Hatch_Row row;
    row.flags = yv::hatch_path::kExternal;
    // Outer arc start to end, across to the inner end, the inner arc back
    // to its start, across to the outer start; a missing arc is a point.
    int os = 0, oe = 0, is = 0, ie = 0;
    Made_Arc madeOuter, madeInner;
    if (hasOuter) {
      madeOuter = makeArc(outer);
      os = madeOuter.start;
      oe = madeOuter.end;
    } else {
      os = oe = storePoint(outerPoint);
    }
    if (hasInner) {
      madeInner = makeArc(inner);
      is = madeInner.start;
      ie = madeInner.end;
    } else {
      is = ie = storePoint(innerPoint);
    }
    if (hasOuter) addEdge(row, os, oe, madeOuter.circle, yv::hatch_edge::kArc);
    addEdge(row, oe, ie, 0, yv::hatch_edge::kStraight);
    if (hasInner) addEdge(row, ie, is, madeInner.circle, yv::hatch_edge::kArcReversed);
    addEdge(row, is, os, 0, yv::hatch_edge::kStraight);
    // The box of each arc's circle, or the point a missing arc shrank to.
    if (hasOuter)
      widenExtents(row, outer.centre[0], outer.centre[1], outer.radius);
    else
      widenExtents(row, outerPoint[0], outerPoint[1], 0);
    if (hasInner)
      widenExtents(row, inner.centre[0], inner.centre[1], inner.radius);
    else
      widenExtents(row, innerPoint[0], innerPoint[1], 0);
    Rdwg_Hatch.rows.push_back(row);
  }
  // The segment's arc stays in the arc output area.
  for (int i = 0; i < 3; ++i) o.centre[i] = segment.centre[i];
  o.radius = segment.radius;
  o.startAngle = segment.start;
  o.endAngle = segment.end;
}

int rdwg_donut_outline(int closed, int count) {
  if (!Dxf_Import_Settings.useSpecPolyWidths || !closed || count != 3) return 0;
  if (Rdwg_Vertices.count < 3) return 0;
  const Rdwg_Vertex& a = Rdwg_Vertices.entries[0];
  const Rdwg_Vertex& b = Rdwg_Vertices.entries[1];
  if (std::fabs(std::fabs(a.bulge) - 1) > kNearOne || std::fabs(std::fabs(b.bulge) - 1) > kNearOne)
    return 0;
  double& width = Rdwg_Current_Item.base[3];
  if (width <= kSmallWidth) return 0;
  const double d = std::hypot(b.x - a.x, b.y - a.y);
  startSolidFill();
  if (d - kSmallWidth > width) {
    // A ring: the outer circle, and the inner one as its hole.
    const double centre[3] = {(a.x + b.x) / 2, (a.y + b.y) / 2, a.z};
    addCircleRow(centre, (d + width) / 2, yv::hatch_path::kExternal);
    addCircleRow(centre, (d - width) / 2, 0);
  } else {
    width = d;
    const double centre[3] = {(a.x + b.x) / 2, (a.y + b.y) / 2, a.z};
    addCircleRow(centre, d, yv::hatch_path::kExternal);
  }
  return 30;
}

int rdwg_single_wide_segment(int closed, int count, const double (&widths)[2]) {
  if (!Dxf_Import_Settings.useSpecPolyWidths || closed || count != 2) return 0;
  if (Rdwg_Vertices.count < 2) return 0;
  if (std::fabs(Rdwg_Vertices.entries[0].bulge) > kFlat ||
      std::fabs(Rdwg_Vertices.entries[1].bulge) > kFlat)
    return 0;
  const double w1 = widths[0], w2 = widths[1];
  if (std::fabs(w1 - w2) < kSmallWidth && w1 < kTraceWidth) return 0;
  // The segment quad of the first vertex with these widths.
  Rdwg_Vertex& first = Rdwg_Vertices.entries[0];
  const Rdwg_Vertex kept = first;
  first.startWidth = w1;
  first.endWidth = w2;
  Rdwg_Quad face;
  rdwg_segment_quad(face, 0, 1, 0);
  first = kept;
  yv::rdwgHandOutFace(face);
  Rdwg_Current_Item.readerCode = ITYPE_TRACE;
  return ITYPE_TRACE;
}
