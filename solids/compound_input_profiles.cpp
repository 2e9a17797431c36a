// Surfaces of revolution (kinds 43 and 44) with their four profiles, and
// ruled surfaces (91) between two curves.
#include <cmath>
#include <string>

#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/point_operations.h"
#include "solids/compound_input_defaults.h"
#include "solids/compound_input_families.h"

namespace yv::compound_input {

namespace {

// The values are the choice numbers Choose_Option gives back, so their order must follow the
// option list.
enum Profile { kPlaneProfile = 1, kLineProfile, kArcProfile, kPointsProfile };
constexpr int kProfileCount = 4;
constexpr int kMostProfilePoints = 999, kFewestProfilePoints = 4;

struct Revolution_Form {
  int kind, listFirst, listTitle, pointsMessage, points, planeMessage;
};
// revolutionInput picks a row by position, not by its kind field, so the full revolution must stay
// first.
constexpr Revolution_Form kRevolutionForms[] = {
    {kRevolution, 2296, 1510, 912, 2, 847},
    {kPartialRevolution, 2301, 1511, 819, 3, 851},
};
constexpr int kLineMessage = 1281;

Outcome lineProfile(Entity_Input& e) {
  Show_Message(kLineMessage);
  int line = 0, status = 0;
  Pick_Line(line, status);
  if (line <= 0) return Outcome::kCancelled;
  int a = 0, b = 0;
  Get_Line_Points(line, a, b);
  // A negative first word would make appendWords take b for a reference and leave its point
  // unregistered. With abs, end points 7 and 9 are both registered.
  e.after = {std::abs(a), b};
  return Outcome::kDone;
}

Outcome arcProfile(Entity_Input& e) {
  int circle = 0, key = kArcPrompt;
  // key goes in as the prompt and is read afterwards as the pick status.
  Pick_Circle(circle, key, Last_Point_Common.x, Last_Point_Common.y, Last_Point_Common.z);
  if (key > 2 || circle <= 0) return Outcome::kCancelled;
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  double ratio = 1.0;
  Get_Circle_Points(circle, centre, start, end, axis, spare, ratio);
  // An arc without an end point uses its start twice: start 12, end 0, circle 5 gives 12, -12, 5.
  // The minus marks the circle number as a reference, not a point.
  e.after = {start, -(end != 0 ? end : start), circle};
  return Outcome::kDone;
}

// Ruled surface fields: the segment count and the box check box.
constexpr int kRuledTitle = 2270, kSegmentsLabel = 2271, kBoxLabel = 2272;
constexpr int kWholeNumberItem = 2, kCheckBoxItem = 1;
constexpr double kFewestSegments = 1, kMostSegments = 200;
constexpr int kRuledMessage = 1289, kSecondCurveMessage = 1291, kBoxMessage = 2277,
              kFourthBoxPointMessage = 2278;
constexpr int kBoxPoints = 6;

}  // namespace

Outcome revolutionInput(Entity_Input& e) {
  const Revolution_Form& f = e.kind == kRevolution ? kRevolutionForms[0] : kRevolutionForms[1];
  int profile = 0, kind = 0;
  Choose_Option(profile, f.listFirst, kProfileCount, kind, f.listTitle);
  if (kind > 2) return Outcome::kCancelled;
  Show_Message(f.pointsMessage);
  // Holds for the plane, line and arc profiles; the points profile replaces both counts below.
  e.target = e.minimum = f.points;
  switch (profile) {
    case kPlaneProfile: {
      Show_Message(f.planeMessage);
      int plane = 0;
      if (!pickPlainPlane(plane)) return Outcome::kCancelled;
      e.after = planeWords(plane);
      return Outcome::kDone;
    }
    case kLineProfile: return lineProfile(e);
    case kArcProfile: return arcProfile(e);
    // Takes the points profile and any choice outside the first three. e.after gets no words here.
    default:
      e.target = kMostProfilePoints;
      e.minimum = kFewestProfilePoints;
      return Outcome::kDone;
  }
}

Outcome ruledInput(Entity_Input& e) {
  Show_Message(kRuledMessage);
  Compound_Input_Defaults_Record& d = Compound_Input_Defaults;
  const int kinds[2] = {kWholeNumberItem, kCheckBoxItem};
  const int labels[2] = {kSegmentsLabel, kBoxLabel};
  double values[2] = {d.ruledSegments, d.ruledBox};
  std::string texts[2];
  // Low and high pairs, one per field: 1 to 200 segments, 0 to 1 for the box.
  const double ranges[4] = {kFewestSegments, kMostSegments, 0, 1};
  int result = 0;
  Option_Dialog(kRuledTitle, 2, kinds, labels, values, texts, 1, ranges, result);
  if (result < 0) return Outcome::kCancelled;
  // Kept only after the dialog was accepted, but before the curves are picked, so cancelling a
  // pick still keeps the new values.
  d.ruledSegments = values[0];
  d.ruledBox = values[1];
  const bool box = d.ruledBox >= 0.5;
  const int segments = static_cast<int>(std::lround(d.ruledSegments));
  int first = 0, second = 0;
  if (!pickAnyCurve(first)) return Outcome::kCancelled;
  Show_Message(kSecondCurveMessage);
  if (!pickAnyCurve(second)) return Outcome::kCancelled;
  // The sign of the count carries the box: 24 segments with a box on curves 3 and 8 gives -24, -3,
  // -8. registersWord is false for kRuled, so none of these is taken for a point.
  e.before = {box ? -segments : segments, -first, -second};
  if (box) {
    Show_Message(kBoxMessage);
    e.target = e.minimum = kBoxPoints;
    // Makes takePoints announce each point's number, with the extra message shown before the
    // fourth.
    e.numberedPoints = true;
    e.noteBeforeFourth = kFourthBoxPointMessage;
  }
  return Outcome::kDone;
}

}  // namespace yv::compound_input
