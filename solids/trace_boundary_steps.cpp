// Taking a way on: its words go into the outline collected. An arc of a
// true circle in a 2D view is written with its bulge code, so that the
// outline keeps its shape however the circle changes later; a full circle
// is written as two arcs through a new point halfway round.
#include <cmath>
#include <cstdlib>

#include "database/entities.h"
#include "database/point_operations.h"
#include "display/view_points.h"
#include "display/curve_words.h"
#include "solids/trace_boundary_state.h"
#include "solids/trace_boundary_walk.h"

namespace yv::trace_boundary {

namespace {

constexpr double kRoundRatio = 1e-5;          // axis ratio this near 1: a true circle
constexpr double kSameStart = 1e-8;           // the point before the arc is its start
constexpr double kNewPointTolerance = -0.01;  // always a new point

void viewPoint(int n, double* uv) {
  yv::view_points::storedPointInView(n, uv[0], uv[1]);
  uv[2] = 0;
}

// The words of an arc along circle c from the point `before` to `end`.
void appendArc(int before, int end, int c) {
  int centre = 0, start = 0, arcEnd = 0, axis = 0, spare = 0;
  double ratio = 0;
  Get_Circle_Points(c, centre, start, arcEnd, axis, spare, ratio);
  if (yv::view_points::threeD() || std::fabs(ratio - 1.0) > kRoundRatio) {
    Append_Trace_Word(-end);
    Append_Trace_Word(c);
    return;
  }
  double s[3], e[3], m[3], at[3], mid[3];
  viewPoint(start, s);
  viewPoint(arcEnd, e);
  viewPoint(centre, m);
  viewPoint(before, at);
  int full = 0, code = 0;
  Arc_Bulge_Code(s, e, m, full, mid, code);
  // Walked from its end, the arc turns the other way.
  if (std::hypot(at[0] - s[0], at[1] - s[1]) > kSameStart) code = -code;
  const int word = kArcCodeBase + code;
  if (full != 0) {
    // The point halfway round: opposite the start across the centre (the
    // bulge code's own middle point lies on the start of a whole turn).
    double mx = 2.0 * m[0] - s[0], my = 2.0 * m[1] - s[1];
    int middle = 0;
    Store_Point(mx, my, 0.0, middle, kNewPointTolerance);
    Append_Trace_Word(-middle);
    Append_Trace_Word(word);
    Append_Trace_Word(middle);
  }
  Append_Trace_Word(-end);
  Append_Trace_Word(word);
}

}  // namespace

void takeWay(Trace_Walk& walk, int index) {
  const std::vector<int>& c = Trace_State.candidates;
  const int w = c[static_cast<std::size_t>(index)];
  const int from = walk.current;
  walk.current = std::abs(w);
  if (w > 0) {
    Append_Trace_Word(w);
    return;
  }
  const int entity = c[static_cast<std::size_t>(index + 1)];
  if (entity < 0) {  // along a curve
    Append_Trace_Word(w);
    Append_Trace_Word(entity);
    return;
  }
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  double ratio = 0;
  Get_Circle_Points(entity, centre, start, end, axis, spare, ratio);
  // Round a full circle the walk ends where it began.
  if (start == end) {
    walk.previous = from;
    walk.pieceStart = from;
  }
  appendArc(from, walk.current, entity);
}

}  // namespace yv::trace_boundary
