// The entries that edit points and pieces of an outline, and the holes of
// new points, full circles and other planes.
#include "solids/plane_modify_edits.h"

#include <cstdlib>

#include "console/point_input.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/journalled_puts.h"
#include "database/point_operations.h"
#include "database/work_arrays.h"
#include "display/view_transforms.h"
#include "solids/arc_piece_words.h"
#include "solids/compound_entity_input.h"
#include "solids/plane_modify_state.h"

namespace yv::plane_modify {
namespace {

namespace oe = yv::outline_edit;

constexpr int kNotOnOutline = 172, kNewPosition = 534, kPickThePoint = 1374, kPickToRemove = 435;
constexpr int kFullCircleRefused = 1375, kArcNotBetween = 1376, kNoSuchPiece = 1377;
constexpr int kCircleNotFull = 1299, kPlanesAsHoles = 260, kDeletePlanes = 1293;
constexpr int kEnded = 2;                     // statuses above this: the user cancelled
constexpr int kExistingDistinct = 2;          // Get_N_Points: existing points, not twice
constexpr double kNewPointTolerance = -0.01;  // always a new point
constexpr int kPlainKind = 1;

bool bothOnOutline(const Edit& e) {
  return oe::findPoint(e.words, e.a) != oe::kNone && oe::findPoint(e.words, e.b) != oe::kNone;
}

// New points at positions the user gives one by one until cancelled.
std::vector<int> newPoints() {
  std::vector<int> points;
  for (;;) {
    Prompt_Message(kNewPosition);
    int number = 0, status = 0;
    double x = 0, y = 0, z = 0;
    Get_Point(number, x, y, z, status);
    if (status > kEnded) return points;
    int p = 0;
    Store_Point(x, y, z, p, kNewPointTolerance);
    if (p > 0) points.push_back(p);
  }
}

struct Circle_Ends {
  int centre = 0, start = 0, end = 0;
};
Circle_Ends circleEnds(int c) {
  Circle_Ends r;
  int axis = 0, spare = 0;
  double ratio = 0;
  Get_Circle_Points(c, r.centre, r.start, r.end, axis, spare, ratio);
  return r;
}

// A circle picked (0 when the user cancelled).
int pickCircle() {
  int circle = 0, key = 0;
  double x = 0, y = 0, z = 0;
  Pick_Circle(circle, key, x, y, z);
  return key > kEnded ? 0 : circle;
}

int pickCurve() {
  int curve = 0, status = 0;
  Pick_Curve_Echo(curve, status);
  return status > kEnded ? 0 : curve;
}

// The point index of the edit and of the point after it, the edge between
// them running from the one to the other picked point.
bool pickedEdge(const Edit& e, int& at, int& next) {
  at = oe::insertionPoint(e.words, e.a, e.b, false);
  next = at == oe::kNone ? oe::kNone : oe::nextPoint(e.words, at);
  if (next == oe::kNone) return false;
  const int from = std::abs(e.words[static_cast<std::size_t>(at)]);
  const int to = std::abs(e.words[static_cast<std::size_t>(next)]);
  return (from == e.a && to == e.b) || (from == e.b && to == e.a);
}

Outcome insertPoints(Edit& e) {
  const int at = oe::insertionPoint(e.words, e.a, e.b, true);
  const std::vector<int> points = newPoints();
  if (points.empty()) return Outcome::kUnchanged;
  oe::insertPoints(e.words, at, points);
  return Outcome::kChanged;
}

Outcome edgeToArc(Edit& e) {
  const int c = pickCircle();
  if (c == 0) return Outcome::kUnchanged;
  const Circle_Ends ends = circleEnds(c);
  if (ends.start == ends.end) {
    Show_Message(kFullCircleRefused);
    return Outcome::kUnchanged;
  }
  int at = 0, next = 0;
  const bool ab = (ends.start == e.a && ends.end == e.b) || (ends.start == e.b && ends.end == e.a);
  if (!ab || !pickedEdge(e, at, next)) {
    Show_Message(kArcNotBetween);
    return Outcome::kUnchanged;
  }
  // The arc runs the way the outline does: from the point met first.
  const int from = std::abs(e.words[static_cast<std::size_t>(at)]);
  const int to = std::abs(e.words[static_cast<std::size_t>(next)]);
  const std::vector<int> arc = arcPieceWords(from, to, c);
  oe::setPiece(e.words, next, arc.back());
  return Outcome::kChanged;
}

Outcome edgeAlongCurve(Edit& e) {
  const int k = pickCurve();
  if (k == 0) return Outcome::kUnchanged;
  int at = 0, next = 0;
  if (!pickedEdge(e, at, next)) {
    Show_Message(kNotOnOutline);
    return Outcome::kUnchanged;
  }
  oe::setPiece(e.words, next, -k);
  return Outcome::kChanged;
}

Outcome holeOfPoints(Edit& e) {
  const std::vector<int> points = newPoints();
  if (points.empty()) return Outcome::kUnchanged;
  oe::insertHoleOfPoints(e.words, oe::findPoint(e.words, e.a), points);
  return Outcome::kChanged;
}

// Full circles picked until cancelled, each a hole: in a 2D view two arcs
// through a new middle point, in a 3D view the circle itself.
Outcome circleHoles(Edit& e) {
  bool added = false;
  for (int c = pickCircle(); c != 0; c = pickCircle()) {
    const Circle_Ends ends = circleEnds(c);
    if (ends.start != ends.end || ends.start == 0) {
      Show_Message(kCircleNotFull);
      continue;
    }
    oe::Words hole{ends.start};
    for (int w : arcPieceWords(ends.start, ends.end, c)) hole.push_back(w);
    oe::appendHole(e.words, hole, oe::kJump);
    added = true;
  }
  return added ? Outcome::kChanged : Outcome::kUnchanged;
}

oe::Words planeWords(int n) {
  int count = 0;
  Get_Plane_Words(n, count);
  oe::Words words;
  for (int i = 1; i <= count; ++i) words.push_back(Get_Work_Int_1(i));
  return words;
}

// Other plain planes picked until cancelled, their outlines holes; deleted
// afterwards when the user said so.
Outcome planeHoles(Edit& e) {
  Show_Message(kPlanesAsHoles);
  const int answer = Ask_Yes_No(kDeletePlanes, Plane_Modify_Settings.deleteAddedPlanes);
  if (answer < 0) return Outcome::kUnchanged;
  Plane_Modify_Settings.deleteAddedPlanes = answer;
  bool added = false;
  for (;;) {
    int found = e.plane, mode = yv::compound_input::kPlanePrompt;
    double x = 0, y = 0, z = 0;
    Pick_Plane(found, x, y, z, mode);
    if (mode > kEnded) break;
    if (found <= 0 || found == e.plane || Plane_Kind(found) != kPlainKind) continue;
    oe::appendHole(e.words, planeWords(found), oe::kJump);
    added = true;
    if (answer == 1) e.planesToDelete.push_back(found);
  }
  return added ? Outcome::kChanged : Outcome::kUnchanged;
}

Outcome removePoint(Edit& e) {
  return oe::removePoint(e.words, e.a) ? Outcome::kChanged : Outcome::kUnchanged;
}

Outcome straighten(Edit& e, const std::function<bool(const oe::Words&, int)>& along) {
  if (oe::straightenPiece(e.words, along) == oe::kNone) {
    Show_Message(kNoSuchPiece);
    return Outcome::kUnchanged;
  }
  return Outcome::kChanged;
}

// An arc piece along circle c: its circle word, or a bulge code between
// the circle's two ends.
Outcome arcToEdge(Edit& e) {
  const int c = pickCircle();
  if (c == 0) return Outcome::kEnd;
  const Circle_Ends ends = circleEnds(c);
  return straighten(e, [&](const oe::Words& w, int i) {
    const int piece = w[static_cast<std::size_t>(i + 1)];
    if (piece == c) return true;
    if (piece < kOutlineFarWord) return false;  // not a bulge code
    const int to = std::abs(w[static_cast<std::size_t>(i)]), from = oe::pointBefore(w, i);
    return (from == ends.start && to == ends.end) || (from == ends.end && to == ends.start);
  });
}

Outcome curveToEdge(Edit& e) {
  const int k = pickCurve();
  if (k == 0) return Outcome::kEnd;
  return straighten(
      e, [k](const oe::Words& w, int i) { return w[static_cast<std::size_t>(i + 1)] == -k; });
}

}  // namespace

bool pickOutlinePoints(Edit& e) {
  for (;;) {
    if (e.entry == kInsertPoints || e.entry == kEdgeToArc || e.entry == kEdgeAlongCurve) {
      int numbers[2] = {0, 0}, mode = kExistingDistinct;
      double xs[2], ys[2], zs[2];
      Get_N_Points(2, numbers, xs, ys, zs, mode);
      if (mode > kEnded) return false;
      e.a = numbers[0];
      e.b = numbers[1];
    } else if (e.entry == kHoleOfPoints || e.entry == kRewrite || e.entry == kRemovePoint) {
      Show_Message(e.entry == kRemovePoint ? kPickToRemove : kPickThePoint);
      int found = 0, status = 0;
      double x = 0, y = 0, z = 0;
      Pick_Point(found, x, y, z, status);
      if (status > kEnded) return false;
      e.a = e.b = found;
    } else {
      return true;  // the entry needs no outline point
    }
    if (bothOnOutline(e)) return true;
    Prompt_Message(kNotOnOutline);
  }
}

Outcome changeOutline(Edit& e) {
  switch (e.entry) {
    case kInsertPoints: return insertPoints(e);
    case kEdgeToArc: return edgeToArc(e);
    case kEdgeAlongCurve: return edgeAlongCurve(e);
    case kHoleOfPoints: return holeOfPoints(e);
    case kRewrite: return Outcome::kChanged;
    case kCircleHoles: return circleHoles(e);
    case kPlaneHoles: return planeHoles(e);
    case kSymbolFrames: return addSymbolFrames(e, false);
    case kSymbolBoxes: return addSymbolFrames(e, true);
    case kRemovePoint: return removePoint(e);
    case kArcToEdge: return arcToEdge(e);
    case kCurveToEdge: return curveToEdge(e);
    default: return Outcome::kUnchanged;
  }
}

}  // namespace yv::plane_modify
