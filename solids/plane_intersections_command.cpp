// Surface > Options > intersection lines and splitting where planes meet:
// the line common to a cutting plane A and each plane B it reaches is found
// inside B (in B's own frame, so that planes standing at any angle to A are
// met), then either drawn as lines, clipped to A unless the user asked for
// whole lines, or used to split B.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/selection.h"
#include "display/plane_measurement.h"
#include "display/view_transforms.h"
#include "geometry/plane_outline.h"
#include "graphics/pen_state.h"
#include "solids/plane_crossings.h"
#include "solids/plane_scan.h"
#include "solids/plane_cutting.h"
#include "solids/plane_cutting_answers.h"
#include "solids/plane_polygons.h"
#include "solids/plane_tools.h"

using namespace yv::crossings;

namespace {

constexpr int kTwoSelectionsMessage = 3007, kPickedPlaneMessage = 3008, kSplitMessage = 3010;
constexpr int kPickPlaneMessage = 1281, kCuttingSelectionMessage = 1154, kNothingMessage = 1437;
constexpr int kNotPlainMessage = 1208, kWholeLinesQuestion = 2986, kCutSelectionMessage = 1120;
constexpr int kNoMeetMessage = 1219;
constexpr int kWindowMode = 9, kPlaneFilter = 26, kSelectionOwner = 600;
constexpr int kPlanePrompt = 9, kCancelledAbove = 2;
constexpr int kTwoSelections = -1, kPickedPlane = 0, kSplit = 1;
constexpr double kReach = 1000.0, kParallel = 1e-9;

using Vec = std::array<double, 3>;
Vec cross(const Vec& u, const Vec& v) {
  return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}
double dot(const Vec& u, const Vec& v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; }

// A plane's outline in its own frame (closed: the first row repeated), its
// equation and its extents block.
struct Framed_Plane {
  int n = 0;
  std::vector<double> rows;
  Vec normal{};
  double d = 0;
  double extents[6] = {};
  int vertices() const { return static_cast<int>(rows.size() / 3) - 1; }
};

bool readFramed(int n, Framed_Plane& plane) {
  double fx, fy, fz, cx, cy, cz;
  int curved = 0, status = 0;
  Get_Plane_Outline(n, fx, fy, fz, cx, cy, cz, plane.normal[0], plane.normal[1], plane.normal[2],
                    plane.d, curved, status);
  if (status != 0 || Plane_Outline.count < 3) return false;
  plane.n = n;
  plane.rows.clear();
  double* e = plane.extents;
  e[0] = e[2] = e[4] = -1e300;
  e[1] = e[3] = e[5] = 1e300;
  Set_Plane_Transform(n, status);
  for (int i = 0; i <= Plane_Outline.count; ++i) {
    double p[3] = {Plane_Outline.points[i % Plane_Outline.count][0],
                   Plane_Outline.points[i % Plane_Outline.count][1],
                   Plane_Outline.points[i % Plane_Outline.count][2]};
    for (int axis = 0; axis < 3; ++axis) {
      e[2 * axis] = std::max(e[2 * axis], p[axis]);
      e[2 * axis + 1] = std::min(e[2 * axis + 1], p[axis]);
    }
    Apply_Transform_3(p[0], p[1], p[2]);
    plane.rows.insert(plane.rows.end(), p, p + 3);
  }
  return true;
}

// The line common to both planes as a point and a second point kReach away;
// false when they are parallel.
bool commonLine(const Framed_Plane& a, const Framed_Plane& b, Vec& p, Vec& q) {
  Vec direction = cross(a.normal, b.normal);
  const double square = dot(direction, direction);
  if (square < kParallel) return false;
  const Vec u = cross(b.normal, direction), v = cross(direction, a.normal);
  for (int i = 0; i < 3; ++i) p[i] = (-a.d * u[i] - b.d * v[i]) / square;
  const double length = std::sqrt(square);
  for (int i = 0; i < 3; ++i) q[i] = p[i] + kReach * direction[i] / length;
  return true;
}

// The pieces of the line p-q inside plane's polygon, as parameter pairs
// along p-q (world points in and out; the plane's frame is set here).
std::vector<std::array<double, 2>> insideIntervals(const Framed_Plane& plane, Vec p, Vec q) {
  int status = 0;
  Set_Plane_Transform(plane.n, status);
  Vec pf = p, qf = q;
  Apply_Transform_3(pf[0], pf[1], pf[2]);
  Apply_Transform_3(qf[0], qf[1], qf[2]);
  double points[kMaxCrossings][2];
  int table[kMaxCrossings][4];
  int count = 0;
  double a, b, c;
  Line_Polygon_Crossings(plane.vertices() + 1, plane.rows.data(), pf.data(), qf.data(), a, b, c,
                         points, table, count, 1, 0);
  // The table's parameters are rounded to 1e-5 of p-q (0.01 units when q is
  // kReach away), which would leave the ends off the edges: each end's
  // parameter is taken again from its crossing point, exact on the edge.
  const double dx = qf[0] - pf[0], dy = qf[1] - pf[1], square = dx * dx + dy * dy;
  auto parameter = [&](int k) {
    return ((points[k][0] - pf[0]) * dx + (points[k][1] - pf[1]) * dy) / square;
  };
  std::vector<std::array<double, 2>> pieces;
  for (int k = 0; k + 1 < count; k += 2) pieces.push_back({parameter(k), parameter(k + 1)});
  return pieces;
}

Vec along(const Vec& p, const Vec& q, double t) {
  return {p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]), p[2] + t * (q[2] - p[2])};
}

void drawLines(const Framed_Plane& a, const Framed_Plane& b, const Vec& p, const Vec& q,
               bool whole) {
  for (const auto& inB : insideIntervals(b, p, q)) {
    const Vec s = along(p, q, inB[0]), e = along(p, q, inB[1]);
    std::vector<std::array<double, 2>> kept = {{0.0, 1.0}};
    if (!whole) {
      kept.clear();
      for (const auto& inA : insideIntervals(a, s, e)) {
        const double lo = std::max(0.0, inA[0]), hi = std::min(1.0, inA[1]);
        if (hi > lo) kept.push_back({lo, hi});
      }
    }
    for (const auto& piece : kept) {
      const Vec from = along(s, e, piece[0]), to = along(s, e, piece[1]);
      int line = 0;
      Store_Segment_As_Line(from.data(), to.data(), line);
    }
  }
}

void splitAlong(const Framed_Plane& b, const Vec& p, const Vec& q) {
  const auto inB = insideIntervals(b, p, q);
  if (inB.empty()) return;
  const Vec s = along(p, q, inB.front()[0]), e = along(p, q, inB.back()[1]);
  int first = 0, last = 0;
  Cut_Plane_Along_Line(b.n, s.data(), e.data(), 0, 1, first, last, 0, 0);
}

// The plain plane the user picks for modes 0 and 1 (0 when cancelled).
int pickCuttingPlane() {
  for (;;) {
    Show_Message(kPickPlaneMessage);
    int found = 0, mode = kPlanePrompt;
    double x = 0, y = 0, z = 0;
    Pick_Plane(found, x, y, z, mode);
    if (mode > kCancelledAbove || found <= 0) return 0;
    if (yv::plane_scan::livePlain(found)) return found;
    Show_Message(kNotPlainMessage);
  }
}

// The cutting list of mode -1: the plain planes of a first selection.
std::vector<int> selectCuttingPlanes() {
  Show_Message(kCuttingSelectionMessage);
  int active = 0, status = 0;
  Begin_Selection(active, status, kWindowMode, kPlaneFilter, kSelectionOwner);
  std::vector<int> list;
  if (status <= kCancelledAbove) {
    const int highest = Drawing_Counts.highest(yv::kPlaneClass);
    for (int n = 1; n <= highest; ++n)
      if (yv::plane_scan::livePlain(n) && Entity_Passes_Filter(yv::kPlaneClass, n) == 0)
        list.push_back(n);
  }
  End_Highlight(active);
  return list;
}

}  // namespace

void Plane_Intersections_Command(int mode) {
  std::vector<int> cutting;
  bool whole = false;
  if (mode == kTwoSelections) {
    Show_Message(kTwoSelectionsMessage);
    cutting = selectCuttingPlanes();
    if (cutting.empty()) {
      Show_Message(kNothingMessage);
      return;
    }
  } else {
    Show_Message(mode == kPickedPlane ? kPickedPlaneMessage : kSplitMessage);
    for (;;) {
      const int picked = pickCuttingPlane();
      if (picked == 0) return;
      if (mode == kPickedPlane) {
        const int answer = Ask_Yes_No(kWholeLinesQuestion, Plane_Cutting_Answers.wholeLines);
        if (answer < 0) continue;
        Plane_Cutting_Answers.wholeLines = answer;
        whole = answer == 1;
      }
      cutting = {picked};
      break;
    }
  }

  Show_Message(kCutSelectionMessage);
  int active = 0, status = 0;
  Begin_Selection(active, status, kWindowMode, kPlaneFilter, kSelectionOwner);
  if (status > kCancelledAbove) {
    End_Highlight(active);
    return;
  }
  Journal_Step(0);
  Restore_Attributes();
  // Planes the cuts make are not cut again.
  const int highest = Drawing_Counts.highest(yv::kPlaneClass);
  std::vector<int> targets;
  for (int n = 1; n <= highest; ++n)
    if (std::find(cutting.begin(), cutting.end(), n) == cutting.end() &&
        yv::plane_scan::livePlain(n) && Entity_Passes_Filter(yv::kPlaneClass, n) == 0)
      targets.push_back(n);
  for (int a : cutting) {
    Framed_Plane planeA;
    if (!yv::plane_scan::livePlain(a) || !readFramed(a, planeA)) continue;
    for (int b : targets) {
      if (!yv::plane_scan::livePlain(b)) continue;  // split by an earlier cutting plane
      Framed_Plane planeB;
      if (!readFramed(b, planeB)) continue;
      int overlap = 0;
      Extents_Overlap(planeA.extents, planeB.extents, overlap);
      if (overlap == 0) continue;
      Vec p{}, q{};
      if (!commonLine(planeA, planeB, p, q)) {
        if (mode != kTwoSelections) Show_Message(kNoMeetMessage);
        continue;
      }
      if (mode == kSplit)
        splitAlong(planeB, p, q);
      else
        drawLines(planeA, planeB, p, q, whole);
    }
  }
  End_Highlight(active);
}
