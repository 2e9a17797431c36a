// The choice at a junction: the ways on are marked, the user points near
// one, and the nearest is taken. Where a plain way and an arc or curve step
// lie equally near, the user says whether to follow the arc; where several
// arcs or curves do, the user picks the circle or the curve.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entity_picking.h"
#include "display/view_points.h"
#include "graphics/point_wrappers.h"
#include "solids/trace_boundary.h"
#include "solids/trace_boundary_state.h"
#include "solids/trace_boundary_walk.h"

namespace yv::trace_boundary {

namespace {

constexpr int kPositionPrompt = 409, kFollowArcQuestion = 732;
constexpr int kPickListFirst = 2306, kPickListTitle = 2188, kPickCircle = 1, kPickCurve = 2;
constexpr double kFar = 1e30;

struct Way {
  int index;        // of its first word in the candidate list
  int entity;       // the word after a negated point (0 for a plain way)
  double distance;  // from the position, in view coordinates
  bool alongEntity() const { return entity != 0; }
};

std::vector<Way> waysFrom(double u, double v) {
  std::vector<Way> ways;
  const std::vector<int>& c = Trace_State.candidates;
  for (int i = 0; i < Trace_State.candidateCount; ++i) {
    const int w = c[static_cast<std::size_t>(i)];
    double pu = 0, pv = 0;
    yv::view_points::storedPointInView(std::abs(w), pu, pv);
    const int entity = w < 0 ? c[static_cast<std::size_t>(i + 1)] : 0;
    ways.push_back({i, entity, std::hypot(pu - u, pv - v)});
    if (w < 0) ++i;
  }
  return ways;
}

// The way along the circle or curve the user picks (index -1: none).
int pickedWay(const std::vector<Way>& tied, bool& ended) {
  int choice = 0, kind = 0;
  Choose_Option(choice, kPickListFirst, 2, kind, kPickListTitle);
  ended = kind > 2 || (choice != kPickCircle && choice != kPickCurve);
  if (ended) return -1;
  int entity = 0;
  if (choice == kPickCircle) {
    int circle = 0, key = 0;
    Pick_Circle(circle, key, 0, 0, 0);
    if (key > 2 || circle == 0) ended = true;
    entity = circle;
  } else {
    int curve = 0, status = 0;
    Pick_Curve_Echo(curve, status);
    if (status > 2 || curve == 0) ended = true;
    entity = -curve;
  }
  if (ended) return -1;
  for (const Way& w : tied)
    if (w.entity == entity) return w.index;
  ended = true;  // a circle or curve that is no way on
  return -1;
}

Choice_Result nearestWay(double u, double v) {
  const std::vector<Way> ways = waysFrom(u, v);
  double nearest = kFar;
  for (const Way& w : ways) nearest = std::min(nearest, w.distance);
  const double tolerance = yv::view_points::coincidence();
  std::vector<Way> tied;
  for (const Way& w : ways)
    if (std::fabs(w.distance - nearest) < tolerance) tied.push_back(w);
  Choice_Result r{Choice::kTaken, tied.front().index, false};
  bool plainTied = false, entityTied = false;
  for (const Way& w : tied) (w.alongEntity() ? entityTied : plainTied) = true;
  bool followEntity = tied.front().alongEntity();
  bool answeredNo = false;
  if (plainTied && entityTied) {
    const int answer = Ask_Yes_No(kFollowArcQuestion, 1);
    if (answer < 0) return {Choice::kEnd, 0, true};
    followEntity = answer == 1;
    answeredNo = answer == 0;
    r.asked = true;
  }
  std::vector<Way> kept;
  for (const Way& w : tied)
    if (w.alongEntity() == followEntity) kept.push_back(w);
  r.index = kept.front().index;
  if (followEntity && kept.size() > 1 && !answeredNo) {
    bool ended = false;
    r.index = pickedWay(kept, ended);
    if (ended) return {Choice::kEnd, 0, true};
    r.asked = true;
  }
  return r;
}

}  // namespace

Choice_Result chooseWay() {
  Trace_State_Record& t = Trace_State;
  int count = t.candidateCount;
  Mark_Trace_Candidates(count);
  t.candidatesShown = 1;
  Prompt_Message(kPositionPrompt);
  double x = 0, y = 0, z = 0;
  int key = 0;
  Get_Point_And_Key(x, y, z, key);
  Choice_Result r{Choice::kRestart, 0, false};
  if (key <= 2) {
    double u = 0, v = 0;
    yv::view_points::pointInView(x, y, z, u, v);
    r = nearestWay(u, v);
  }
  // The markers go again, however the choice ended.
  if (t.candidatesShown != 0) Mark_Trace_Candidates(count);
  t.candidatesShown = 0;
  return r;
}

}  // namespace yv::trace_boundary
