// Edit > Offset > Plane: lines and arcs parallel to the boundary of a picked
// plane, at a distance to the left of the boundary's direction of travel (a
// negative one to the right), on both sides or at the offsets of the
// multi-line definition. The plane stays as it is; lines meet at mitred
// corners, arcs become concentric arcs. Lines and arcs alike are taken
// through the plane's own frame, so tilted planes get their parallels in
// their own plane.
#include <cmath>
#include <vector>

#include "commands/construction_tools.h"
#include "commands/frame_point.h"
#include "database/multi_line_definition.h"
#include "commands/offset_circle_put.h"
#include "database/circle_record.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/layers.h"
#include "database/multi_line_segments.h"
#include "database/numbering.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/entity_drawing.h"
#include "display/plane_words.h"
#include "display/view_transforms.h"
#include "geometry/plane_geometry.h"
#include "graphics/attribute_words.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_state.h"

using namespace yv::offset;

namespace {

constexpr int kEnded = 3, kPlanePrompt = 9, kCommandMessage = 478;
constexpr int kNewRun = -99;
constexpr double kPointTolerance = -0.01;
constexpr int kRatioScale = yv::circle::kRatioScale;

using yv::frame_point::Plane_Point;

// Point p in the plane's frame (transformation 3).
Plane_Point inPlane(int p) { return yv::frame_point::pointInFrame(p, Apply_Transform_3); }

// A position of the plane's frame stored as a point of the model.
int store(double x, double y) {
  double z = 0;
  Apply_Transform_4(x, y, z);
  int n = 0;
  Store_Point(x, y, z, n, kPointTolerance);
  return n;
}

// p moved by a along the line towards c.
int movedTowards(Plane_Point p, Plane_Point c, double a) {
  const double d = std::hypot(c.x - p.x, c.y - p.y);
  double x = p.x, y = p.y;
  if (d > 0) x += a * (c.x - p.x) / d, y += a * (c.y - p.y) / d;
  return store(x, y);
}

// The parallel of a boundary arc along circle c, which the boundary reaches
// at vertex b; false when no circle number is left.
bool offsetArc(int b, int c, double a, int& newEnd) {
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  double ratio = 1;
  Get_Circle_Points(c, centre, start, end, axis, spare, ratio);
  // Along the arc from its end back to its start the boundary runs
  // clockwise: its left lies outside.
  const double along = b == start ? -a : a;
  const Plane_Point pc = inPlane(centre);
  const int s = movedTowards(inPlane(start), pc, along);
  const int e = end > 0 && end != start ? movedTowards(inPlane(end), pc, along) : s;
  int failed = 0, n = 0;
  New_Circle_Numbers(1, failed, n);
  if (failed != 0 || n <= 0) return false;
  Add_Arc_Ref_To_Points(centre, s, e, n);
  loadCircleOnNewPoints(c, centre, s, e, kRatioScale, s);
  putCircleWithCurrentAttributes(n);
  newEnd = e;
  return true;
}

// The segment from p to q moved a to its left, as a line a x + b y + c = 0
// and its moved ends.
struct Moved_Segment {
  double a = 0, b = 0, c = 0;
  Plane_Point from, to;
};

Moved_Segment movedSegment(int p, int q, double a) {
  const Plane_Point pp = inPlane(p), pq = inPlane(q);
  double s = 0, c = 0, length = 0;
  Unit_Direction_2D(pp.x, pp.y, pq.x, pq.y, s, c, length);
  Moved_Segment m;
  m.from = {pp.x - a * s, pp.y + a * c};
  m.to = {pq.x - a * s, pq.y + a * c};
  Line_Equation_2D(m.from.x, m.from.y, m.to.x, m.to.y, m.a, m.b, m.c);
  return m;
}

bool circularArc(int circle) {
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  double ratio = 1;
  Get_Circle_Points(circle, centre, start, end, axis, spare, ratio);
  return ratio == 1.0;
}

}  // namespace

void Offset_Plane_Boundary(int plane, double a) {
  int status = 0;
  Set_Plane_Transform(plane, status);
  if (status != 0) return;
  int n = 0, points = 0;
  Get_Plane_Points(plane, n, points, 0);
  if (n < 3) return;
  const std::vector<int> list(Plane_Word_Lists.words.begin(),
                              Plane_Word_Lists.words.begin() + n + 1);
  // The list read round: element n + 1 is element 2.
  auto E = [&](int i) { return list[static_cast<std::size_t>(i == n + 1 ? 2 : i)]; };
  int V = 0, M = 0;
  if (E(n - 1) < 0) {
    V = n >= 4 && E(n - 3) < 0 ? std::abs(E(n - 3)) : std::abs(E(n - 2));
    M = kNewRun;
  } else {
    V = E(n - 2) < 0 ? std::abs(E(n - 2)) : E(n - 1);
  }
  int N = 0;
  std::vector<char> consumed(static_cast<std::size_t>(n) + 2, 0);
  for (int k = 1; k <= n; ++k) {
    if (consumed[static_cast<std::size_t>(k)] != 0) continue;
    if (E(k) < 0) {
      const int B = std::abs(E(k)), C = E(k + 1);
      consumed[static_cast<std::size_t>(k + 1)] = 1;
      if (!circularArc(C)) continue;  // elliptic arcs are passed over
      int end = 0;
      if (!offsetArc(B, C, a, end)) return;
      V = B;
      N = end;
      continue;
    }
    const int B = E(k), A = V, C = std::abs(E(k + 1));
    const Moved_Segment first = movedSegment(A, B, a);
    const bool continuing = M == k - 1 || (M == 0 && k == 1);
    if (!continuing) N = store(first.from.x, first.from.y);
    int Q = 0;
    if (E(k + 1) < 0) {
      Q = store(first.to.x, first.to.y);
    } else {
      const Moved_Segment second = movedSegment(B, C, a);
      double x = 0, y = 0;
      int failure = 0;
      Intersect_Lines_2D(first.a, first.b, first.c, second.a, second.b, second.c, x, y, failure, 1);
      if (failure != 0) continue;  // within a degree of parallel: the vertex is left out
      Q = store(x, y);
    }
    if (k != 1 && N > 0 && Q > 0 && N != Q) {
      const int pair[2] = {N, Q};
      int line = 0, added = 0;
      Add_Line(pair, line, added);
    }
    M = k;
    V = B;
    N = Q;
  }
}

void Offset_Plane_Copies(int multi, int plane, int both, double d, int /*askSide*/,
                         int sideAnswer) {
  Journal_Step(0);
  double a = 0;
  for (const auto& e : yv::multi_line::offsetSteps(multi, both, d)) {
    Restore_Attributes();
    if (e.line > 0) {
      yv::multi_line::applyLineAttributes(e.line);
      a += sideAnswer == 1 ? -e.distance : e.distance;
    } else {
      a += e.distance;
    }
    Offset_Plane_Boundary(plane, a);
  }
  Restore_Attributes();
  Reset_Transforms();
}

void Offset_Plane_Command(int sub) {
  Window_Message(kCommandMessage);
  Offset_Options_Record& o = Offset_Options;
  int both = 0, multi = 0, cancel = 0;
  Ask_Offset_Options(sub, o.planeSide, o.planeSide, o.planeDistance, both, multi, kPlaneSide,
                     kPlaneLabel, cancel);
  if (cancel != 0) return;
  for (;;) {
    int plane = 0, mode = kPlanePrompt;
    double x = 0, y = 0, z = 0;
    Pick_Plane(plane, x, y, z, mode);
    if (mode >= kEnded || plane <= 0) return;
    Journal_Step(0);
    Offset_Plane_Copies(multi, plane, both, o.planeDistance, 1, o.planeSide);
  }
}
