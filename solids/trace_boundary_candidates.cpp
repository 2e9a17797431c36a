// The ways on from a point of the trace: the lines, arcs and curves in the
// point's reference chain, and the turning rule that keeps only the way of
// the extreme angle at a junction.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "console/point_angles.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/visibility.h"
#include "display/curve_points.h"
#include "solids/trace_boundary.h"
#include "solids/trace_boundary_state.h"

using namespace yv::trace_boundary;

namespace {

constexpr double kTurn = 6.283185307179586;
constexpr double kStraightAngle = 0.01;  // angles this near 0 or a full turn are passed over
constexpr int kOtherEntitiesFrom = 60000000;

bool usable(int point, int previous) {
  return point > 0 && Point_Exists(point) == 0 && point != previous;
}

struct Collector {
  std::vector<int> words;
  int ways = 0;
  void plain(int point) {
    words.push_back(point);
    ++ways;
  }
  void stepAlong(int point, int entityWord) {
    words.push_back(-point);
    words.push_back(entityWord);
    ++ways;
  }
};

// The way b when a is p, a when b is p.
int otherEnd(int p, int a, int b) { return a == p ? b : a; }

void addCircle(int c, int p, int previous, Collector& out) {
  if (Is_Entity_Hidden(yv::kCircleClass, c) != 0) return;
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  double ratio = 0;
  Get_Circle_Points(c, centre, start, end, axis, spare, ratio);
  const bool full = start == end;
  if (centre == 0 || centre == p || (p != start && p != end && !full)) return;
  if (!usable(start, previous) || !usable(end, previous)) return;
  // A circle without its own second axis point (0: the start) is not
  // compared: the comparison keeps the walk from turning back.
  if (axis != 0 && axis == previous) return;
  if (p == start || p == end) {
    out.stepAlong(otherEnd(p, start, end), c);
  } else if (axis > 0 && Point_Exists(axis) == 0) {
    out.stepAlong(axis, c);
  }
}

void addCurve(int k, int& p, int previous, Collector& out) {
  if (Is_Entity_Hidden(yv::kCurveClass, k) != 0) return;
  int first = 0, last = 0, scratch = 0;
  Curve_End_Points(k, first, last, scratch);
  if (scratch != 0 && first > 0) p = first;
  if (!usable(first, previous) || !usable(last, previous)) return;
  if (first == p || last == p) {
    out.stepAlong(otherEnd(p, first, last), -k);
  } else {
    out.stepAlong(first, -k);
    out.stepAlong(last, -k);
  }
}

void addLine(int n, int p, int previous, Collector& out) {
  if (Is_Entity_Hidden(yv::kLineClass, n) != 0) return;
  int a = 0, b = 0;
  Get_Line_Points(n, a, b);
  a = std::abs(a);
  if (a != p && b != p) return;
  if (!usable(a, previous) || !usable(b, previous)) return;
  out.plain(otherEnd(p, a, b));
}

// Keeps the plain ways of the largest (rule 1) or smallest (rule -1) angle
// at p from the previous point, and every arc and curve step.
Collector applyRule(const Collector& all, int p, int previous, int rule) {
  struct Way {
    int at;
    double angle;
  };
  std::vector<Way> plainWays;
  double best = rule == kLargestAngle ? -99999.0 : 99999.0;
  for (std::size_t i = 0; i < all.words.size(); ++i) {
    if (all.words[i] < 0) {
      ++i;
      continue;
    }
    double angle = 0;
    Angle_At_Point(previous, p, all.words[i], angle);
    if (angle < kStraightAngle || angle > kTurn - kStraightAngle) continue;
    plainWays.push_back({static_cast<int>(i), angle});
    best = rule == kLargestAngle ? std::max(best, angle) : std::min(best, angle);
  }
  Collector kept;
  for (std::size_t i = 0; i < all.words.size(); ++i) {
    if (all.words[i] < 0) {
      kept.stepAlong(-all.words[i], all.words[i + 1]);
      ++i;
      continue;
    }
    for (const Way& w : plainWays)
      if (w.at == static_cast<int>(i) && w.angle == best) kept.plain(all.words[i]);
  }
  return kept;
}

}  // namespace

void Trace_Next_Candidates(int& p, int& count, int& previous, int& ways, int rule, int mode) {
  Collector found;
  int word = 0, next = 0;
  Get_Chain_Node(p, word, next);
  while (word >= 1) {
    if (word > yv::kCircleWordBase && word < kOtherEntitiesFrom)
      addCircle(word - yv::kCircleWordBase, p, previous, found);
    else if (word > yv::kCurveWordBase && word <= yv::kCircleWordBase) {
      if (mode == kPlaneMode) addCurve(word - yv::kCurveWordBase, p, previous, found);
    } else if (word <= yv::kCurveWordBase)
      addLine(word, p, previous, found);
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
  if (found.ways > 1 && previous > 0 && rule != kNoRule)
    found = applyRule(found, p, previous, rule);
  Trace_State.candidates = found.words;
  count = static_cast<int>(found.words.size());
  Trace_State.candidateCount = count;
  ways = found.ways;
  previous = p;
}
