// Line > Align and ... Alternate (4): picked lines made parallel to a
// reference line at a set distance, on the side of their midpoints, with a
// step back by the second button.
#include <cmath>
#include <string>

#include "base/engine_reset.h"
#include "commands/line_commands_handlers.h"
#include "commands/line_edit_steps.h"
#include "console/macro_state.h"
#include "console/option_lists.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entities.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "geometry/plane_geometry.h"
#include "geometry/space_vectors.h"
#include "graphics/device_output.h"

namespace {

using namespace yv::line_edit;
using yv::line_points::unit;

// Runs in rounds: one reference line is asked for, then lines are picked and aligned to it until
// picking ends, and a new reference is asked for. Each picked line's ends are projected onto a
// parallel of the reference; the line's own points are then moved there, or the line is
// reconnected to newly stored points. What it was before goes into a one-step record that the
// second button takes back. The dialog values and the last distance outlive the command, until the
// engine reset.
constexpr double kNotSet = 1e-9;
constexpr int kMoveLabel = 1586, kSpanLabel = 1587, kThreeDLabel = 2039;
// The options dialog is titled with what it is for, not left untitled.
constexpr int kOptionsTitle = 4001;
constexpr int kPickLine = 421, kNothingToStepBack = 70, kReferenceAgain = 195;
constexpr int kLargeAngle = 604, kSteepQuestion = 733, kCurrentDistance = 643,
              kDistancePrompt = 954;
constexpr double kMostDegrees = 60.0;
constexpr int kCheckBox = 1, kEnded = 3, kSecondButton = 2;

struct Align_Settings {
  double move = 0.0, span = 0.0, threeD = 0.0;  // the dialog of mode 2
  double distance = kNotSet;
};
Align_Settings g_align;
YV_ENGINE_RESET_HOOK([] { g_align = Align_Settings{}; });

// Without the dialog only move is on: own points moved, own extent kept, heights ignored.
struct Options {
  bool move = true, span = false, threeD = false;
};

struct Step_Back {
  int line = 0, p1 = 0, p2 = 0;
  Position e1, e2;
};

bool alignDialog(Options& o) {
  double values[3] = {g_align.move, g_align.span, g_align.threeD};
  if (!threeItemDialog(kOptionsTitle, {kCheckBox, kCheckBox, kCheckBox},
                       {kMoveLabel, kSpanLabel, kThreeDLabel}, values, {}))
    return false;
  g_align.move = values[0];
  g_align.span = values[1];
  g_align.threeD = values[2];
  o = {boxOn(values[0]), boxOn(values[1]), boxOn(values[2])};
  return true;
}

void stepBack(Step_Back& back, bool move) {
  if (back.line == 0) {
    Show_Message(kNothingToStepBack);
    Mex_Step_Back(1);
    return;
  }
  if (move) {
    movePoint(back.p1, back.e1);
    movePoint(back.p2, back.e2);
  } else {
    reconnect(back.line, back.p1, back.p2);
  }
  back = Step_Back{};
  redrawWhenFast();
}

Position footOn(Position p, Position through, Position d) {
  Position f;
  Foot_Of_Perpendicular_3D(p.x, p.y, p.z, through.x, through.y, through.z, d.x, d.y, d.z, f.x, f.y,
                           f.z);
  return f;
}

// One picked line aligned; false when the user declined or cancelled.
bool alignLine(const Line_Ends& l, Position r1, Position r2, const Options& o) {
  Position e1 = l.a, e2 = l.b;
  if (!o.threeD) e1.z = e2.z = 0.0;
  const Position d = unit(r2 - r1), e = unit(e2 - e1);
  double angle = 0;
  Angle_Between_Vectors_3D(d.x, d.y, d.z, e.x, e.y, e.z, angle);
  double degrees = Radians_To_Degrees(angle);
  // Direction does not matter: 170 degrees counts as 10.
  if (degrees > 90.0) degrees = 180.0 - degrees;
  if (degrees > kMostDegrees) {
    Open_Message_Window();
    Show_Message_Real(kLargeAngle, degrees);
    if (Ask_Yes_No(kSteepQuestion, 0) != 1) return false;
  }
  // With the reference along x and a line from (0,2) to (10,4), m is (5,3), f (5,0) and current 3;
  // an answer of 5 puts the ends at (0,5) and (10,5).
  const Position m = 0.5 * (e1 + e2);
  const Position f = footOn(m, r1, d);
  const Position w = unit(m - f);
  const double current = length(m - f);
  Show_Message_Real(kCurrentDistance, current);
  // The measured distance is the default only the first time; it is kept even if the prompt is
  // then cancelled.
  if (g_align.distance == kNotSet) g_align.distance = current;
  double distance = 0;
  int status = 0;
  Ask_Real(kDistancePrompt, g_align.distance, distance, 0, 0, status);
  if (status == 1) return false;
  g_align.distance = distance;
  const Position t = f + distance * w;
  int first = l.p1, second = l.p2;
  Position n1, n2, h1 = l.a, h2 = l.b;
  if (!o.span) {
    n1 = footOn(e1, t, d);
    n2 = footOn(e2, t, d);
  } else {
    n1 = footOn(r1, t, d);
    n2 = footOn(r2, t, d);
    // The line takes the reference's extent; its ends swap roles when the second lies nearer n1,
    // so that it is not turned round.
    if (length(n1 - e1) > length(n1 - e2)) {
      std::swap(first, second);
      std::swap(h1, h2);
    }
  }
  // The geometry ran at z 0, so each end gets its own height back, swapped along with it.
  if (!o.threeD) {
    n1.z = h1.z;
    n2.z = h2.z;
  }
  if (o.move) {
    movePoint(first, n1);
    movePoint(second, n2);
  } else {
    const int a = storeAt(n1), b = storeAt(n2);
    // After a swap b belongs to the line's first end, which keeps its direction.
    if (first == l.p1)
      reconnect(l.line, a, b);
    else
      reconnect(l.line, b, a);
  }
  redrawWhenFast();
  return true;
}

// Lines aligned to one reference; false when the command ends.
bool alignToReference(const Options& o) {
  int reference = 0, status = 0;
  Position r1, r2;
  Ask_Line(reference, r1.x, r1.y, r1.z, r2.x, r2.y, r2.z, status);
  if (status != 1) return false;
  if (!o.threeD) r1.z = r2.z = 0.0;
  Step_Back back;
  for (;;) {
    Show_Message(kPickLine);
    flushg();
    Journal_Step(0);
    int line = 0;
    Pick_Line(line, status);
    if (status == kSecondButton) {
      stepBack(back, o.move);
      continue;
    }
    // The replaced points had to survive until this pick for a step back; now they can go, also
    // when picking ends here.
    if (back.line != 0 && !o.move) {
      Delete_Free_Point(back.p1);
      Delete_Free_Point(back.p2);
    }
    back = Step_Back{};
    if (status >= kEnded || line == 0) return true;
    if (line == reference) {
      Show_Message(kReferenceAgain);
      Mex_Step_Back(2);
      return true;
    }
    Line_Ends l;
    if (!readLine(line, l)) continue;
    // A declined line leaves the record empty.
    if (alignLine(l, r1, r2, o)) back = {l.line, l.p1, l.p2, l.a, l.b};
  }
}

}  // namespace

void Align_Command(int mode) {
  Options o;
  if (mode == 2 && !alignDialog(o)) return;
  Point_Switches.pointMoveErased = 0;
  while (alignToReference(o)) {}
}
