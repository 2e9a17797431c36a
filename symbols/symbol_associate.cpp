#include "symbols/symbol_associate.h"

#include <cmath>

#include "base/engine_reset.h"
#include "console/option_lists.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/value_entry.h"
#include "database/entities.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/point_operations.h"
#include "database/symbol_record.h"
#include "display/entity_drawing.h"

using namespace yv::symbol_associate;

YV_ENGINE_RECORD(Associate_State, Associate_Settings, 1);

namespace {

constexpr int kPickAny = 1, kCancelKinds = 2, kTypedMode = 99;

struct Tie_Point {
  int number = 0;
  double x = 0, y = 0, z = 0;
};

bool askPoint(Tie_Point& p) {
  int status = 0;
  Ask_Point(p.number, p.x, p.y, p.z, status);
  return status <= 2 && p.number > 0;
}

// The picked symbol, or 0 when the pick was cancelled.
int pick() {
  int n = 0, key = 0, confirmed = 0;
  double x = 0, y = 0, z = 0;
  Pick_Symbol(n, x, y, z, key, confirmed, kPickAny);
  return key == yv::pick_loop::kLeftButton && n > 0 ? n : 0;
}

void setPosition(Symbol_Record& r, double x, double y, double z) {
  r.setDbl(yv::symbol::kPosition, x);
  r.setDbl(yv::symbol::kPosition + 2, y);
  r.setDbl(yv::symbol::kPosition + 4, z);
}

// The offset along the line and which end it leaves in place; false when
// the offset prompt was cancelled.
bool askOffset(const Tie_Point& a, const Tie_Point& b, double stored, double& offset, int& ends) {
  const double distance = std::hypot(b.x - a.x, b.y - a.y);
  for (;;) {
    int status = 0;
    Ask_Real(kOffsetPrompt, stored, offset, -0.5 * distance, distance, status);
    if (status != 0) return false;
    ends = kMoveBoth;
    if (offset == 0.0) return true;
    int kind = 0;
    Choose_Option(ends, kMarkFirstItem, 3, kind, kMarkTitle);
    if (kind <= kCancelKinds && ends >= kMoveBoth && ends <= kMoveSecond) return true;
  }
}

// What a pick is tied to, asked before the symbol changes.
struct Tie_Plan {
  Tie_Point first, second;
  double offset = 0, dx = 0, dy = 0, dz = 0;
  int ends = kMoveBoth;
  bool offsetGiven = false;
};

// The two points and the offset of symbol n; false when a prompt was
// cancelled.
bool askTwo(int n, Tie_Plan& plan) {
  int numbers[2] = {}, mode = 1;
  double xs[2] = {}, ys[2] = {}, zs[2] = {};
  Get_N_Points(2, numbers, xs, ys, zs, mode);
  if (mode >= 3 || numbers[0] < 1 || numbers[1] < 1) return false;
  plan.first = {numbers[0], xs[0], ys[0], zs[0]};
  plan.second = {numbers[1], xs[1], ys[1], zs[1]};
  Load_Symbol(n);
  return askOffset(plan.first, plan.second, Current.symbol.rec.dbl(yv::symbol::kLengthening),
                   plan.offset, plan.ends);
}

// Whether a one-point tie gets a typed offset; false when cancelled.
bool askOne(Tie_Plan& plan) {
  const int answer = Ask_Yes_No(kAskOffset, Associate_Settings.offsetAnswer);
  if (answer < 0) return false;
  Associate_Settings.offsetAnswer = answer;
  if (answer == 0) return true;
  Prompt_Message(kTypedOffset);
  int typed = kTypedMode, status = 0;
  Parse_Typed_Point(plan.dx, plan.dy, plan.dz, typed, status);
  plan.offsetGiven = status == 0;
  return status == 0;
}

void tieToTwo(int n, const Tie_Plan& plan) {
  Symbol_Operation(n, yv::entity_mode::kErase);
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  const Tie_Point &a = plan.first, &b = plan.second;
  double x = a.x, y = a.y;
  Tied_Insertion_Point(a.x, a.y, b.x, b.y, plan.offset, plan.ends == kMoveSecond, x, y);
  setPosition(r, x, y, a.z);
  r.setDbl(yv::symbol::kLengthening, plan.offset);
  r.w[yv::symbol::kTie1] = a.number + (plan.ends == kMoveSecond ? kUnmovedEnd : 0);
  r.w[yv::symbol::kTie2] = b.number + (plan.ends == kMoveFirst ? kUnmovedEnd : 0);
  Put_Symbol_J(n, 3);
  Add_Symbol_Ref_To_Point(a.number, n);
  Add_Symbol_Ref_To_Point(b.number, n);
  Draw_Symbol_Entity(n, 0);
}

// Ties symbol n to the point, at the typed offset when one was given; tied
// before to an equal distance (wasEqual) it is drawn again.
void tieToOne(int n, const Tie_Plan& plan, int mode, bool wasEqual) {
  const Tie_Point& p = plan.first;
  const bool redraw = mode == kEqualDistance || plan.offsetGiven || wasEqual;
  if (redraw) Symbol_Operation(n, yv::entity_mode::kErase);
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  if (plan.offsetGiven) setPosition(r, p.x + plan.dx, p.y + plan.dy, p.z + plan.dz);
  r.w[yv::symbol::kTie1] = mode == kEqualDistance ? -p.number : p.number;
  r.w[yv::symbol::kTie2] = 0;
  Put_Symbol_J(n, 3);
  Add_Symbol_Ref_To_Point(p.number, n);
  if (redraw) Draw_Symbol_Entity(n, 0);
}

// Takes symbol n out of the chains of the points it was tied to and clears
// its ties (journalled before the change); true when it kept an equal
// distance from a point.
bool untie(int n) {
  Load_Symbol(n);
  const bool wasEqual = Current.symbol.rec.w[yv::symbol::kTie1] < 0;
  Put_Symbol_J(n, 2);
  Symbol_Operation(n, yv::entity_mode::kChainsOnly);
  Load_Symbol(n);
  Current.symbol.rec.w[yv::symbol::kTie1] = 0;
  Current.symbol.rec.w[yv::symbol::kTie2] = 0;
  Put_Symbol(n);
  return wasEqual;
}

}  // namespace

void Tied_Insertion_Point(double x1, double y1, double x2, double y2, double offset,
                          bool firstMarked, double& x, double& y) {
  x = x1;
  y = y1;
  const double length = std::hypot(x2 - x1, y2 - y1);
  if (firstMarked || offset == 0.0 || length <= 0.0) return;
  x += offset * (x2 - x1) / length;
  y += offset * (y2 - y1) / length;
}

bool Associate_Symbols_Built(int mode) {
  return mode == kOnePoint || mode == kTwoPoints || mode == kEqualDistance;
}

void Associate_Symbols_Command(int mode) {
  if (!Associate_Symbols_Built(mode)) return;
  if (Journal.replaying == 0) {
    if (mode == kEqualDistance) {
      Prompt_Message(kEqualMessage);
      Prompt_Message(kEqualMessage2);
    } else {
      Prompt_Message(kPointMessage);
    }
  }
  for (;;) {
    Tie_Point point;
    if (mode != kTwoPoints && !askPoint(point)) return;
    for (;;) {
      const int n = pick();
      if (n == 0) break;
      Journal_Step(0);
      // Every answer is taken before the symbol changes, so that a
      // cancelled prompt leaves it as it was.
      Tie_Plan plan;
      plan.first = point;
      if (mode == kTwoPoints ? !askTwo(n, plan) : mode == kOnePoint && !askOne(plan)) return;
      const bool wasEqual = untie(n);
      if (mode == kTwoPoints)
        tieToTwo(n, plan);
      else
        tieToOne(n, plan, mode, wasEqual);
    }
    if (mode == kTwoPoints) return;
  }
}
