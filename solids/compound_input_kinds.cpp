// What each compound kind asks before its points: its opening message, the
// planes, curves and options it is built on, and its point counts.
#include <climits>
#include <cmath>

#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "database/entity_picking.h"
#include "database/entities.h"
#include "database/point_operations.h"
#include "solids/compound_entity_input.h"
#include "solids/compound_input_defaults.h"
#include "solids/compound_input_families.h"

namespace yv::compound_input {

namespace {

// As a target the point count never gets there, so takePoints ends only when the user cancels a
// point.
constexpr int kNoUpperBound = INT_MAX;

// Kinds that only take points after an opening message.
struct Point_Kind {
  int kind, message, target, minimum;
  bool localAxes, extraPoint;
};
// Sorted by no key: pointKind searches row by row. A cuboid shows message 1222, takes exactly 2
// points, records the local axes' angles and sets extraPoint.
constexpr Point_Kind kPointKinds[] = {
    {kPlain, 820, kNoUpperBound, 3, false, false},
    {kCuboid, 1222, 2, 2, true, true},
    {kPrism, 1259, 50, 3, true, true},
    {kRoundToQuad, 1223, 6, 6, true, false},
    {kTorus, 844, 3, 3, false, false},
    {kBezierPatch, 759, 16, 16, false, false},
    {kBezierSurface, 758, 6, 6, false, false},
};

const Point_Kind* pointKind(int kind) {
  for (const Point_Kind& k : kPointKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

void setCounts(Entity_Input& e, int target, int minimum) {
  e.target = target;
  e.minimum = minimum;
}

// A lift (two points) or a pyramid (the apex) on a picked plain plane.
Outcome onPlane(Entity_Input& e, int message, int points) {
  Show_Message(message);
  if (!pickPlainPlane(e.pickedPlane)) return Outcome::kCancelled;
  // The words are copied now because storeEntity deletes pickedPlane once the new chain is
  // written.
  e.after = planeWords(e.pickedPlane);
  setCounts(e, points, points);
  return Outcome::kDone;
}

Outcome sphere(Entity_Input& e) {
  int choice = 0, kind = 0;
  Choose_Option(choice, 2332, 2, kind, 2331);
  if (kind > 2) return Outcome::kCancelled;
  Show_Message(838);
  if (choice == 2)
    e.stored = kSecondSphere;
  else {
    // Offered before point 2, when points.front() already holds the centre that radiusOption
    // raises by the radius.
    e.radiusOptionAt = 2;
    e.sphereRadius = true;
  }
  setCounts(e, 2, 2);
  return Outcome::kDone;
}

Outcome pipe(Entity_Input& e) {
  Show_Message(1262);
  int curve = 0;
  if (!pickPathCurve(curve, e.radiusFrom[0], e.radiusFrom[1])) return Outcome::kCancelled;
  // A negative point word tells appendWords that the next word is a reference. First point 12 on
  // curve 5 gives -12, -5: point 12 is registered with the plane, 5 is only appended.
  e.after = {-e.radiusFrom[0], -curve};
  e.radiusOptionAt = 1;
  setCounts(e, 1, 1);
  return Outcome::kDone;
}

Outcome sweep(Entity_Input& e) {
  Show_Message(kSweepMessage);
  if (e.kind == kScrewThread) Show_Message(kScrewThreadMessage);
  int curve = 0, first = 0, second = 0, shape = 0;
  if (!pickPathCurve(curve, first, second)) return Outcome::kCancelled;
  if (!pickPlainPlane(shape)) return Outcome::kCancelled;
  // Kirn_Add_Sweep builds this same word order, so the two must change together.
  e.after = {-first, -curve};
  const std::vector<int> words = planeWords(shape);
  // The shape stays in a local instead of e.pickedPlane, the field that makes storeEntity delete a
  // plane.
  e.after.insert(e.after.end(), words.begin(), words.end());
  return Outcome::kDone;
}

}  // namespace

// Fills e before takePoints runs. The table is tried first, so a kind listed there never reaches
// the switch.
Outcome takeKindInput(Entity_Input& e) {
  if (const Point_Kind* k = pointKind(e.kind)) {
    Show_Message(k->message);
    if (k->localAxes) recordLocalAxesAngles();
    setCounts(e, k->target, k->minimum);
    e.extraPoint = k->extraPoint;
    return Outcome::kDone;
  }
  switch (e.kind) {
    case kLift: return onPlane(e, 845, 2);
    case kPyramid: return onPlane(e, 846, 1);
    case kCylinder:
    case kPartialCylinder: return cylinderInput(e);
    case kSphere: return sphere(e);
    case kRevolution:
    case kPartialRevolution: return revolutionInput(e);
    case kPipe: return pipe(e);
    case kSweep:
    case kScrewThread: return sweep(e);
    case kRuled: return ruledInput(e);
    default: return Outcome::kCancelled;
  }
}

}  // namespace yv::compound_input
