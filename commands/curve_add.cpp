/*
 * Adds curves of one kind after another from points the user gives or sketches with the cursor.
 * The command turns the menu option into a kind, then loops: each pass opens an undo step, settles
 * degree or arcs, collects points and hands their numbers to New_Curve_From_Points. During
 * collection the positions and the kind sit in shared state, from which the preview draws the
 * unfinished curve up to the cursor.
 */
#include "commands/curve_add.h"

#include <cmath>
#include <vector>

#include "base/engine_reset.h"
#include "database/curve_point_list.h"
#include "commands/curve_records.h"
#include "commands/drag_echoes.h"
#include "console/cursor_tracking.h"
#include "console/macro_state.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/curve_record.h"
#include "database/edit_permission.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/curve_draw_state.h"
#include "display/curve_drawing.h"
#include "display/curve_points.h"
#include "display/curve_transform.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "geometry/local_axes.h"
#include "geometry/view_projection.h"
#include "graphics/highlight_state.h"
#include "graphics/input_state.h"
#include "graphics/pen_state.h"
#include "gui/command_path.h"

YV_ENGINE_RECORD(Curve_Add_State_Record, Curve_Add_State);

using namespace yv::curve_add;

namespace {

constexpr int kCancelled = 3;
constexpr double kPointTolerance = -0.01;
constexpr double kSmallestSpacing = 0.1, kLargestSpacing = 10.0;
constexpr int kFewestDegree = 1, kMostDegree = 9;

struct Point {
  double x = 0, y = 0, z = 0;
};

// The world positions of the curve being added, for the preview.
std::vector<Point>& addedPoints() {
  static std::vector<Point> points;
  return points;
}
YV_ENGINE_RESET_HOOK([] { addedPoints().clear(); });

// Kinds above 10 carry the B-spline degree in the tens digit, so 34 gives back 4 here.
int baseKind(int kind) { return kind > 10 ? kind % 10 : kind; }
// Bezier and B-spline curves take a repeated point as a weight.
bool repeatsCount(int kind) { return baseKind(kind) >= kBezier && baseKind(kind) <= 5; }

int openingMessage(int kind) {
  if (kind >= kBezier) return kKindMessageBase + kind;
  if (kind == kOpen) return kOpenMessage;
  return kSmoothMessageBase - kind;
}

// Exact comparison is enough for points taken twice, because their coordinates are read back from
// the point store.
bool samePosition(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// The curve's plane from its first point and the local axes.
void setPlaneOrigin(int kind, const Point& p) {
  if (yv::curveKindWithoutPlane(kind)) {
    yv::transformPairOn(yv::transform::kCurvePair) = 0;
    return;
  }
  double a[3] = {0.0, 0.0, 0.0};
  Local_Axes_Angles(0, a[0], a[1], a[2]);
  for (int i = 0; i < 3; ++i) Current.curve.rec.setDbl(yv::curve::kAngles + 2 * i, a[i]);
  Set_Curve_Transform_At(p.x, p.y, p.z);
}

// Measured in the curve's plane: after the transformation only x and y count, so a difference in
// height adds nothing.
double planeDistance(const Point& a, const Point& b) {
  double ax = a.x, ay = a.y, az = a.z, bx = b.x, by = b.y, bz = b.z;
  Apply_Transform_9(ax, ay, az);
  Apply_Transform_9(bx, by, bz);
  return std::hypot(ax - bx, ay - by);
}

// The point answered, stored (or the point snapped to).
Point storedAnswer(int number, double x, double y, double z, int& stored) {
  stored = number;
  // A positive number is an existing point and is used as it is; otherwise a new one is stored.
  // Either way the coordinates are then read back from the store.
  if (stored <= 0) Store_Point(x, y, z, stored, kPointTolerance);
  Point p{x, y, z};
  if (stored > 0) Get_Point_Xyz(stored, p.x, p.y, p.z);
  return p;
}

// A sketched position brought onto the curve's plane (z 0 in it).
Point ontoPlane(const Point& p) {
  // Transform 10 undoes transform 9, so the result is a world position again, with only the height
  // off the plane removed.
  double x = p.x, y = p.y, z = p.z;
  Apply_Transform_9(x, y, z);
  z = 0.0;
  Apply_Transform_10(x, y, z);
  return {x, y, z};
}

// The points of one curve; false when the user gave none.
bool collectPoints(int kind, double spacing, std::vector<int>& words) {
  Curve_Add_State_Record& s = Curve_Add_State;
  std::vector<Point>& points = addedPoints();
  points.clear();
  words.clear();
  s.adding = 1;
  s.kind = kind;
  s.count = 0;
  bool highlighted = false;
  for (;;) {
    int number = 0, status = 0;
    double x = 0, y = 0, z = 0;
    // The first point comes from Get_Point even when sketching, because the spacing test needs a
    // previous point and the plane which that point sets.
    const bool sketching = spacing > 0.0 && !points.empty();
    if (sketching)
      Track_Cursor_Position(status, x, y, z, yv::tracking::kContinuous);
    else
      Get_Point(number, x, y, z, status);
    if (status >= kCancelled) break;
    if (sketching) {
      const Point at = ontoPlane({x, y, z});
      if (planeDistance(at, points.back()) < spacing) {
        // Too near: the position is not kept in the recording either.
        Mex_Step_Back(1);
        continue;
      }
      x = at.x, y = at.y, z = at.z;
      number = 0;
    }
    int stored = 0;
    const Point p = storedAnswer(number, x, y, z, stored);
    if (stored <= 0) continue;
    if (!points.empty() && samePosition(p, points.back()) && !repeatsCount(kind)) continue;
    // Has to happen on the first point, since ontoPlane, planeDistance and the preview work
    // through the transformation set here.
    if (points.empty()) setPlaneOrigin(kind, p);
    points.push_back(p);
    words.push_back(stored);
    s.count = static_cast<int>(points.size());
    // The preview is switched on once, when there are enough points for the kind and 3D is not
    // active; the flag makes sure it is switched off after the loop.
    if (!highlighted && s.count >= Fewest_Curve_Points(kind) && Is_3D_Active() == 0) {
      int code = kPreviewEcho;
      Set_Highlight(code);
      highlighted = true;
    }
  }
  if (highlighted) {
    int off = 0;
    Set_Highlight(off);
  }
  s.adding = 0;
  // Ending a closed curve on its first point would double that point: A, B, C, A is kept as A, B,
  // C.
  if (kind == kClosed && points.size() > 1 && samePosition(points.front(), points.back())) {
    points.pop_back();
    words.pop_back();
  }
  return !words.empty() || !points.empty();
}

// One curve of the kind; false ends the command.
bool addOneCurve(int kind, double spacing) {
  Curve_Add_State_Record& s = Curve_Add_State;
  Journal_Step(0);
  Window_Message(openingMessage(kind));
  if (kind == kBSpline || kind == kControlledBSpline) {
    int degree = s.degree, status = 0;
    Ask_Int(kDegreePrompt, s.degree, degree, kFewestDegree, kMostDegree, status);
    if (status != 0) return false;
    s.degree = degree;
    // Degree 3 makes the kind 30 plus its own digit. The parameter is a copy, so the next curve
    // starts from the plain kind and asks for the degree again.
    kind = 10 * degree + kind;
  } else if (kind == kPolyline) {
    kind = Ask_Polyline_Arcs();
    if (kind < 0) return false;
  }
  Restore_Attributes();
  std::vector<int> words;
  const bool any = collectPoints(kind, spacing, words);
  const int count = static_cast<int>(words.size());
  if (!any && count == 0) return false;
  // Too few points abandon this curve but not the command: true lets the caller start another. A
  // B-spline of degree 3 needs 3 + 2 = 5 points.
  if (count < Fewest_Curve_Points(kind)) {
    Prompt_Message(kTooFewMessage);
    return true;
  }
  int curve = 0, status = 0;
  New_Curve_From_Points(words.data(), count, kind, curve, 0, 0, status);
  return true;
}

}  // namespace

int Fewest_Curve_Points(int kind) {
  if (kind > 10) return kind / 10 + 2;
  switch (kind) {
    case kControlled:
    case kControlledBezier: return 4;
    case kPolyline:
    case kPolylineWithArcs: return 2;
    default: return 3;
  }
}

// Asks only when polylineArcs is not 0; a cancelled question gives -1, on which addOneCurve ends
// the command.
int Ask_Polyline_Arcs() {
  if (Curve_Add_State.polylineArcs == 0) return kPolyline;
  const int answer = Ask_Yes_No(kArcsQuestion, 0);
  if (answer < 0) return -1;
  return answer == 1 ? kPolylineWithArcs : kPolyline;
}

void Add_Curve_Command(int& kind) {
  int option = 0, variant = 0;
  yvTakeMenuOption(option, variant);
  if (option == kScrewThread) {
    if (variant == kScrewVariant)
      Screw_Thread_Command();
    else
      Transition_Spiral_Command();
    return;
  }
  if (variant != 1) return;
  // Menu options run two ahead of the kinds, so option 5 is kind 3. The returns above leave the
  // caller's kind untouched.
  kind = option - 2;
  double spacing = 0.0;
  if (kind <= kClosed) {
    const int answer = Ask_Yes_No(kSketchQuestion, 0);
    if (answer < 0) return;  // the preset is taken: nothing more to add
    if (answer == 1) {
      Curve_Add_State_Record& s = Curve_Add_State;
      double value = s.spacing;
      int status = 0;
      Ask_Real(kSpacingPrompt, s.spacing, value, kSmallestSpacing, kLargestSpacing, status);
      if (status != 0) return;
      s.spacing = value;
      // The answer is scaled to world units for the distance test: 0.5 at a drawing scale of 50
      // becomes 25.
      spacing = value * Drawing_Scale_Common.drawingScale;
    }
  }
  int lock = spacing > 0.0 ? 1 : 0;
  // Held over all the sketched curves of the command and released once the loop ends.
  if (lock != 0) set_gesture_lock(lock);
  while (addOneCurve(kind, spacing)) {}
  if (lock != 0) {
    lock = 0;
    set_gesture_lock(lock);
  }
}

void Preview_Curve(double x, double y, double z) {
  const Curve_Add_State_Record& s = Curve_Add_State;
  const std::vector<Point>& points = addedPoints();
  if (s.adding == 0 || points.empty()) return;
  std::vector<Point> shown = points;
  const Point cursor{x, y, z};
  if (!samePosition(cursor, points.back())) shown.push_back(cursor);
  int count = 0;
  const auto add = [&count](const Point& p, int number) {
    double px = p.x, py = p.y, pz = p.z;
    Apply_Transform_9(px, py, pz);
    int status = 0;
    Append_Curve_Point(count, px, py, pz, status);
    if (status == 0) Curve_Point_List.words[count] = number;
  };
  if (s.kind == kClosed) {
    // The closed curve's rows wrap: the last point first, then the first
    // two again after the last.
    add(shown.back(), 0);
    // For points A, B, C the rows come out as C, A, B, C, A, B.
    for (const Point& p : shown) add(p, 0);
    for (std::size_t i = 0; i < 2 && i < shown.size(); ++i) add(shown[i], 0);
  } else {
    for (const Point& p : shown) add(p, 0);
  }
  int status = 0;
  Draw_Curve_Points(count, s.kind, status);
}

void Echo_Curve(double x, double y, double z) { Preview_Curve(x, y, z); }
