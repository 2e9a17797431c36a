// The edges of a hatch's edge path into its boundary row: lines, arcs made
// circle records, ellipse arcs and splines as chains of straight pieces of
// one curve group each.
#include <cmath>

#include "base/tracing.h"
#include "exchange/dxf_curve_converters.h"
#include "exchange/ellipse_segments.h"
#include "exchange/hatch_loops.h"
#include "exchange/hatch_reader.h"
#include "exchange/import_item_state.h"
#include "exchange/import_items.h"
#include "exchange/import_text_state.h"
#include "exchange/reader_frame.h"

namespace {

namespace edge = yv::hatch_edge;
constexpr double kRadiansPerDegree = 1.0 / yv::text_state::kDegreesPerRadian;
constexpr double kRatioScale = 10000.0;
constexpr int kEllipseRoom = 360;

void addEdge(Rdwg_Hatch_Row& row, int start, int end, int third, int kind, int group = 0) {
  Rdwg_Hatch_Edge e;
  e.start = start;
  e.end = end;
  e.third = third;
  e.kind = kind;
  e.group = group;
  row.edges.push_back(e);
}

// The edges from first on, one curve group: its number and its size.
void closeGroup(Rdwg_Hatch_Row& row, std::size_t first) {
  if (first >= row.edges.size()) return;
  const int group = ++Rdwg_Hatch_Reader.lastGroup;
  const int size = static_cast<int>(row.edges.size() - first) - 1;
  for (std::size_t i = first; i < row.edges.size(); ++i) {
    row.edges[i].group = group;
    row.edges[i].groupSize = size;
  }
}

// A chain of points joined by straight pieces of one curve group.
// xy holds x and y of each point in turn.
void addChain(Rdwg_Hatch_Row& row, const double* xy, int count) {
  const std::size_t first = row.edges.size();
  int previous = 0;
  for (int k = 0; k < count; ++k) {
    const int n = rdwg_hatch_store_point(xy[2 * k], xy[2 * k + 1], row);
    if (k > 0 && n != previous) addEdge(row, previous, n, 0, edge::kStraight);
    previous = n;
  }
  closeGroup(row, first);
}

double distanceTo(int point, const double (&p)[3]) {
  double q[3];
  yv::dxfStoredPoint(point, q);
  return std::hypot(q[0] - p[0], q[1] - p[1]);
}

}  // namespace

void rdwg_hatch_line_edge(const adHatchEdge& e, Rdwg_Hatch_Row& row) {
  const int a = rdwg_hatch_store_point(e.start.x, e.start.y, row);
  const int b = rdwg_hatch_store_point(e.end.x, e.end.y, row);
  addEdge(row, a, b, 0, edge::kStraight);
}

void rdwg_hatch_arc_edge(const adHatchEdge& e, Rdwg_Hatch_Row& row) {
  double start = e.startangle, end = e.endangle;
  if (!e.ccw) {
    start = -e.endangle;
    end = -e.startangle;
  }
  const double* base = Rdwg_Current_Item.base;
  Rdwg_Outputs_Record& o = Rdwg_Outputs;
  double centre[3] = {e.centre.x - base[0], e.centre.y - base[1], Rdwg_Hatch_Reader.elevation};
  yv::frame::toWorld(centre);
  for (int i = 0; i < 3; ++i) o.centre[i] = centre[i];
  o.radius = e.radius;
  o.startAngle = start * kRadiansPerDegree;
  o.endAngle = end * kRadiansPerDegree;
  // The arc's own points as the circle converter makes them, solid style.
  const int style = Rdwg_Resolved.style;
  Rdwg_Resolved.style = 0;
  int item = ITYPE_ARC, circle = 0, middle = 0, from = 0, to = 0, status = 0;
  Dxf_Circle_Item(item, circle, middle, from, to, status);
  Rdwg_Resolved.style = style;
  if (circle == 0) return;
  // The converter may have turned the arc round (a mirrored plane): the
  // edge still runs from the arc's start angle, along the circle backwards.
  double wanted[3] = {e.centre.x + e.radius * std::cos(o.startAngle) - base[0],
                      e.centre.y + e.radius * std::sin(o.startAngle) - base[1],
                      Rdwg_Hatch_Reader.elevation};
  yv::frame::toWorld(wanted);
  if (distanceTo(from, wanted) > distanceTo(to, wanted))
    addEdge(row, to, from, circle, edge::kArcReversed);
  else
    addEdge(row, from, to, circle, edge::kArc);
  // The whole circle's box: centre plus and minus the radius.
  rdwg_hatch_extend(row, centre[0], centre[1], std::fabs(e.radius));
  if (Rdwg_Hatch.loopStartPoint == 0) {
    Rdwg_Hatch.loopStartPoint = from;
    double p[3];
    yv::dxfStoredPoint(from, p);
    Rdwg_Hatch.loopStart[0] = p[0];
    Rdwg_Hatch.loopStart[1] = p[1];
  }
}

void rdwg_ellipse_axes(const adHatchEdge& e, double start_angle, double end_angle, double& a,
                       double& b, double (&start)[2], double (&end)[2], double& rotation) {
  a = std::hypot(e.majoraxis.x, e.majoraxis.y);
  b = std::trunc(e.radius * kRatioScale) / kRatioScale * a;
  start[0] = std::cos(start_angle) * a;
  start[1] = std::sin(start_angle) * b;
  end[0] = std::cos(end_angle) * a;
  end[1] = std::sin(end_angle) * b;
  rotation = std::atan2(e.majoraxis.y, e.majoraxis.x);
}

void rdwg_hatch_ellipse_edge(const adHatchEdge& e, Rdwg_Hatch_Row& row) {
  double s = e.startangle, t = e.endangle;
  if (!e.ccw) {
    s = -e.endangle;
    t = -e.startangle;
  }
  double a = 0, b = 0, start[2], end[2], rotation = 0;
  rdwg_ellipse_axes(e, s * kRadiansPerDegree, t * kRadiansPerDegree, a, b, start, end, rotation);
  if (!(a > 0) || !std::isfinite(b) || !std::isfinite(start[0]) || !std::isfinite(end[0])) return;
  row.edges.reserve(row.edges.size() + kEllipseRoom);
  const double centre[2] = {e.centre.x, e.centre.y};
  double points[kEllipseChainPoints][2];
  int count = 0;
  rdwg_segment_ellipse_arc(centre, start, end, a, b, rotation, points, count);
  addChain(row, &points[0][0], count);
}

void rdwg_hatch_spline_edge(const adHatchEdge& e, Rdwg_Hatch_Row& row) {
  Rdwg_Hatch_Reader.splineDegree = e.degree;
  // The control polygon stands for the spline; weights are not used.
  std::vector<double> flat;
  flat.reserve(2 * e.control.size());
  for (const adPoint& p : e.control) {
    flat.push_back(p.x);
    flat.push_back(p.y);
  }
  addChain(row, flat.data(), static_cast<int>(e.control.size()));
}

void rdwg_hatch_edges(const adHatchPath& path, Rdwg_Hatch_Row& row) {
  row.edges.reserve(path.edges.size());
  for (const adHatchEdge& e : path.edges) {
    switch (e.type) {
      case pl::AD_HATCH_LINE: rdwg_hatch_line_edge(e, row); break;
      case pl::AD_HATCH_ARC: rdwg_hatch_arc_edge(e, row); break;
      case pl::AD_HATCH_ELLIPSE: rdwg_hatch_ellipse_edge(e, row); break;
      case pl::AD_HATCH_SPLINE: rdwg_hatch_spline_edge(e, row); break;
      default:
        // The path keeps the edges read before it.
        ctracePrintf("BAD edge type\n");
        return;
    }
  }
}

// The skip readers pass an edge over; its groups are in the run already.
bool rdwg_skip_line_edge(const adHatchEdge& e) { return e.type == pl::AD_HATCH_LINE; }
bool rdwg_skip_arc_edge(const adHatchEdge& e) { return e.type == pl::AD_HATCH_ARC; }
bool rdwg_skip_ellipse_edge(const adHatchEdge& e) { return e.type == pl::AD_HATCH_ELLIPSE; }
bool rdwg_skip_spline_edge(const adHatchEdge& e) { return e.type == pl::AD_HATCH_SPLINE; }

bool rdwg_hatch_skip_edges(const adHatchPath& path) {
  using Skip = bool (*)(const adHatchEdge&);
  static constexpr Skip kSkips[] = {rdwg_skip_line_edge, rdwg_skip_arc_edge, rdwg_skip_ellipse_edge,
                                    rdwg_skip_spline_edge};
  for (const adHatchEdge& e : path.edges) {
    if (e.type < pl::AD_HATCH_LINE || e.type > pl::AD_HATCH_SPLINE || !kSkips[e.type - 1](e)) {
      ctracePrintf("BAD edge type\n");
      return false;
    }
  }
  return true;
}
