// Line > Modify: Stretch or Shrink Line (by the cursor or a typed change of
// length, optionally carrying the points on the line), Stretch to Infinity
// and Swap Direction.
#include <cmath>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "commands/line_commands_handlers.h"
#include "commands/line_edit_steps.h"
#include "console/option_lists.h"
#include "console/point_input.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/style_words.h"
#include "console/drawing_counts.h"
#include "geometry/drawing_scale.h"
#include "geometry/space_vectors.h"

namespace {

using namespace yv::line_edit;

struct Stretch_Settings {
  double carry = 0.0, typed = 0.0, increment = 0.0;
  double change = 0.0;  // the typed change of length, the next default
};
Stretch_Settings g_stretch;
YV_ENGINE_RESET_HOOK([] { g_stretch = Stretch_Settings{}; });

constexpr int kStretchTitle = 2156, kCarryLabel = 1582, kTypedLabel = 1583, kIncrementLabel = 1584;
constexpr int kPickLine = 425, kSecondPoint = 409, kFixedEnd = 68, kRounded = 633,
              kLengthChange = 915;
constexpr int kInfinityMessage = 368, kInfinityPrompt = 299, kCannotChange = 55;
constexpr int kSwapMessage = 544;
constexpr int kCheckBox = 1, kRealField = 3;
constexpr double kNoChange = 1e-20;
constexpr int kLineFilter = 22, kLineFilterCode = 2, kSelectionOwner = 200;
constexpr double kCarryMargin = 0.1;

bool stretchDialog() {
  double values[3] = {g_stretch.carry, g_stretch.typed, g_stretch.increment};
  if (!threeItemDialog(kStretchTitle, {kCheckBox, kCheckBox, kRealField},
                       {kCarryLabel, kTypedLabel, kIncrementLabel}, values, {0, 0, 0, 0, 0, 1e12}))
    return false;
  g_stretch.carry = values[0];
  g_stretch.typed = values[1];
  g_stretch.increment = values[2];
  return true;
}

// The points other than the line's ends that lie on it: inside its box
// widened by a tenth of the display size and within the coincidence
// tolerance of the infinite line.
std::vector<int> pointsOnLine(const Line_Ends& e) {
  std::vector<int> found;
  const double m = kCarryMargin * Drawing_Scale_Common.displaySize;
  const double tolerance = Drawing_Scale_Common.coincidenceTolerance;
  const Position d = yv::line_points::unit(e.b - e.a);
  const double lo[3] = {std::min(e.a.x, e.b.x) - m, std::min(e.a.y, e.b.y) - m,
                        std::min(e.a.z, e.b.z) - m};
  const double hi[3] = {std::max(e.a.x, e.b.x) + m, std::max(e.a.y, e.b.y) + m,
                        std::max(e.a.z, e.b.z) + m};
  for (int p = 1; p <= Drawing_Counts.highest(yv::kPointClass); ++p) {
    if (p == e.p1 || p == e.p2 || Point_Exists(p) != 0) continue;
    const Position q = pointPosition(p);
    const double c[3] = {q.x, q.y, q.z};
    bool inside = true;
    for (int k = 0; k < 3; ++k) inside = inside && c[k] >= lo[k] && c[k] <= hi[k];
    if (!inside) continue;
    double distance = 0;
    Distance_Point_Line_3D(q.x, q.y, q.z, e.a.x, e.a.y, e.a.z, d.x, d.y, d.z, distance);
    if (distance <= tolerance) found.push_back(p);
  }
  return found;
}

// The new position of the moving end m from the fixed end f; false when the
// user gave nothing to change (the line is picked again).
bool newEnd(Position f, Position m, int fixedPoint, Position& n) {
  const Position u = yv::line_points::unit(m - f);
  if (!boxOn(g_stretch.typed)) {
    Show_Message(kSecondPoint);
    int number = 0, status = 0;
    Position p;
    Get_Point(number, p.x, p.y, p.z, status);
    if (status >= 3) return false;
    if ((number != 0 && number == fixedPoint) ||
        length(p - f) <= Drawing_Scale_Common.coincidenceTolerance) {
      Show_Message(kFixedEnd);
      return false;
    }
    Foot_Of_Perpendicular_3D(p.x, p.y, p.z, f.x, f.y, f.z, u.x, u.y, u.z, n.x, n.y, n.z);
    if (g_stretch.increment != 0.0) {
      const double along = dot(n - f, u);
      const double rounded = std::round(along / g_stretch.increment) * g_stretch.increment;
      n = f + rounded * u;
      Show_Message_Real(kRounded, rounded);
    }
    return true;
  }
  double change = 0;
  int status = 0;
  Ask_Real(kLengthChange, g_stretch.change, change, 0, 0, status);
  if (status != 0 || std::abs(change) < kNoChange) return false;
  g_stretch.change = change;
  n = m + change * u;
  return true;
}

void stretchOnce(const Line_Ends& e, Position k) {
  // The end nearer the pick in the view moves; a tie moves end 2.
  const int moving = viewDistance(k, e.a) >= viewDistance(k, e.b) ? 2 : 1;
  const Position m = e.at(moving), f = e.at(3 - moving);
  const int pm = e.point(moving), pf = e.point(3 - moving);
  std::vector<int> carried;
  if (boxOn(g_stretch.carry)) carried = pointsOnLine(e);
  Position n;
  if (!newEnd(f, m, pf, n)) return;
  if (!boxOn(g_stretch.carry)) {
    replaceEnd(e, moving, storeAt(n));
    Delete_Free_Point(pm);
  } else {
    const double old = length(m - f);
    movePoint(pm, n);
    const double ratio = old > 0.0 ? length(n - f) / old : 1.0;
    const Position u = yv::line_points::unit(n - f);
    for (int q : carried) movePoint(q, f + (ratio * length(pointPosition(q) - f)) * u);
  }
  redrawWhenFast();
}

// The next line to change, in its own undo step, and where it was picked;
// false when the user ended the pick. e.line is 0 when the line is gone.
bool pickLineToChange(Line_Ends& e, Position& k) {
  Show_Message(kPickLine);
  Journal_Step(0);
  int line = 0, status = 0;
  Pick_Line_Or_Key(line, k.x, k.y, k.z, status);
  if (status != 1) return false;
  readLine(line, e);
  return true;
}

void stretchOrShrink() {
  g_stretch.change = 0.0;
  if (!stretchDialog()) return;
  Line_Ends e;
  Position k;
  while (pickLineToChange(e, k))
    if (e.line != 0) stretchOnce(e, k);
}

// A line whose layer word carries a colour field (a line type) keeps its
// extent: it is drawn by its type's pattern, which an endless line breaks.
bool fixedExtent(int line) {
  int style = 0, colour = 0, layerWord = 0;
  Get_Line_Attr_Full(line, style, colour, layerWord);
  return yv::colourOfWord(layerWord) != 0;
}

void stretchToInfinity() {
  Show_Message(kInfinityMessage);
  Show_Message(kInfinityPrompt);
  Line_Ends e;
  Position k;
  while (pickLineToChange(e, k)) {
    if (e.line == 0) continue;
    if (fixedExtent(e.line)) {
      Show_Message(kCannotChange);
      continue;
    }
    const Position d = yv::line_points::unit(e.b - e.a);
    const double far = 2.0 * Drawing_Counts.real(yv::counts::kRealModelLimit);
    movePoint(e.p1, e.a - far * d, -kClickTolerance);
    movePoint(e.p2, e.b + far * d, -kClickTolerance);
  }
}

void reverse(int line) {
  int p1 = 0, p2 = 0;
  Get_Line_Points(line, p1, p2);
  if (p1 == 0 || p2 == 0) return;
  reconnect(line, p2, std::abs(p1));
}

}  // namespace

void Stretch_Line_Command(int mode) {
  if (mode == 2)
    stretchToInfinity();
  else
    stretchOrShrink();
}

void Swap_Direction_Command(int variant) {
  Show_Message(kSwapMessage);
  if (variant == 1) {
    for (;;) {
      int line = 0, status = 0;
      Pick_Line(line, status);
      if (status != 1 || line == 0) return;
      Journal_Step(0);
      reverse(line);
      redrawWhenFast();
    }
  }
  int active = 0, status = 0;
  Begin_Selection(active, status, 0, kLineFilter, kSelectionOwner);
  if (status == 1) {
    Journal_Step(0);
    int first = 0, last = 0;
    Kind_Number_Range(yv::kLineClass, first, last);
    for (int n = first; n <= last; ++n)
      if (Entity_Passes_Filter(kLineFilterCode, n) == 0) reverse(n);
  }
  End_Highlight(active);
}
