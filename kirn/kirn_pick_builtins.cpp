// The entity picks of KIRN programs: each shows the program's prompt as
// the pick's hint, lets the user point at an entity of its kind and
// records the position and key of the last input.
#include <string_view>

#include "console/macro_state.h"
#include "console/output_areas.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "database/entity_picking.h"
#include "database/nearest_entities.h"
#include "database/nearest_point.h"
#include "graphics/entity_queries.h"
#include "graphics/point_wrappers.h"
#include "kirn/kirn_entity_ref.h"
#include "kirn/kirn_input_builtins.h"
#include "kirn/kirn_running.h"

namespace {

using namespace yv::kirn;

// The pick routines' modes: negative shows the running program's hint,
// from 990 on the given position is searched without reading.
constexpr int kHintMode = -1;
constexpr int kGivenPosition = 990;
constexpr int kNoLineMessage = 136;
constexpr int kAllSymbols = 7;
constexpr int kDefaultCategory = 3;
constexpr int kLinkSymbols = 64;
constexpr float kPointFactor = 2.0F;

// Replaces the whole record at once. The picks call it before they test the key, so a position
// read with a cancelling key is recorded too.
void remember(double x, double y, double z, int key) { Kirn_Last_Input = {x, y, z, key}; }

// The position the last pick read (the picks keep the one pointed at).
void lastPicked(double& x, double& y, double& z) {
  x = Point_Wrapper_State.lastPicked[0];
  y = Point_Wrapper_State.lastPicked[1];
  z = Point_Wrapper_State.lastPicked[2];
}

// Any answer but 0 counts; the callers then report key 4 without reading a position.
bool hintAnswered() {
  int answer = 0;
  Show_Hint_Text(Kirn_Run_State.hintText, answer);
  return answer != 0;
}

// The first entity of the mask's kinds at the position, tried in a fixed
// order: its kind bit and number, or 0 when none.
struct Hit {
  // Callers test number, not kind, to tell a hit from a miss.
  int kind = 0;
  int number = 0;
};

int nearestPoint(double x, double y, double z) {
  int found = 0;
  Find_Nearest_Point(x, y, z, found, kPointFactor);
  return found;
}

// The first kind with a hit wins, even if an entity of a later kind lies nearer. With mask 3 a
// line found at the position hides a point there, because points come last.
Hit searchKinds(int mask, double x, double y, double z) {
  struct Search {
    int bit;
    int (*find)(double, double, double);
  };
  // The lambdas capture nothing, so they convert to plain function pointers. Each starts found at
  // 0, so a finder that leaves it alone counts as a miss, and takes the position by value, so one
  // search cannot shift it for the next.
  static const Search order[] = {
      {kLineBit,
       [](double x, double y, double z) {
         int found = 0;
         Find_Nearest_Line(x, y, z, found, yv::nearest_line::kNearestAtOnce);
         return found;
       }},
      {kCircleBit,
       [](double x, double y, double z) {
         int found = 0, mode = 0;
         Find_Nearest_Circle(found, mode, x, y, z);
         return found;
       }},
      {kCurveBit,
       [](double x, double y, double z) {
         int found = 0, mode = kGivenPosition;
         Pick_Curve(found, x, y, z, mode);
         return found;
       }},
      {kSymbolBit,
       [](double x, double y, double z) {
         int found = 0, mode = 9999, confirmed = 0;
         Find_Nearest_Symbol(found, x, y, z, mode, confirmed, kAllSymbols);
         return found;
       }},
      {kDimensionBit,
       [](double x, double y, double z) {
         int found = 0, mode = kGivenPosition;
         Pick_Dimension(found, x, y, z, mode);
         return found;
       }},
      {kPlaneBit,
       [](double x, double y, double z) {
         int found = 0, mode = kGivenPosition;
         Pick_Plane(found, x, y, z, mode);
         return found;
       }},
      {kPointBit, nearestPoint},
  };
  for (const Search& s : order) {
    if ((mask & s.bit) == 0) continue;
    const int found = s.find(x, y, z);
    if (found > 0) return {s.bit, found};
  }
  return {};
}

// The entity reference of a hit, through the kind flags of the bridge.
int referenceOf(const Hit& hit) {
  // A point's reference is its bare number; the other kinds go through the encoder with exactly
  // one flag set.
  if (hit.kind == kPointBit) return hit.number;
  namespace R = yv::entity_ref;
  int flags[R::kFlagCount] = {};
  switch (hit.kind) {
    case kLineBit: flags[R::kLine] = 1; break;
    case kCircleBit: flags[R::kCircle] = 1; break;
    case kCurveBit: flags[R::kCurve] = 1; break;
    case kPlaneBit: flags[R::kPlane] = 1; break;
    case kSymbolBit: flags[R::kSymbol] = 1; break;
    // Only the dimension bit is left here. A kind added to the search table needs its own case, or
    // it would be encoded as a dimension.
    default: flags[R::kDimension] = 1; break;
  }
  int ref = 0;
  Encode_Entity_Ref_Alt(hit.number, flags, ref);
  return ref;
}

}  // namespace

// n is written only on a hit, so a cancelled input leaves the caller's value.
void Kirn_Pick_Line(std::string_view prompt, int& n, int& key) {
  setAnswerText(prompt, kPickPromptWidth);
  // -999 is not above 2, so if the first read leaves the key unset its position is still searched.
  key = kKeyNotSet;
  for (;;) {
    // Leaving here skips remember, so the last-input record keeps the input before.
    if (hintAnswered()) {
      key = kHintAnswered;
      break;
    }
    double x = 0, y = 0, z = 0;
    Get_Point_And_Key(x, y, z, key);
    remember(x, y, z, key);
    if (key > 2) break;
    int found = 0;
    Find_Nearest_Line(x, y, z, found, yv::nearest_line::kNearestAtOnce);
    if (found > 0) {
      n = found;
      break;
    }
    Prompt_Message(kNoLineMessage);
    Mex_Step_Back(1);
  }
  Rubber_Band_Off();
}

void Kirn_Pick_Circle(std::string_view prompt, int& n, int& key, double& x, double& y) {
  setAnswerText(prompt, kPickPromptWidth);
  double z = 0.0;
  // key carries the mode in and the input key out, so it must be set just before the call.
  key = kHintMode;
  Pick_Circle(n, key, x, y, z);
  // Must follow the pick, whose position it fetches, and precede remember, so that the record and
  // the caller's x and y agree.
  lastPicked(x, y, z);
  remember(x, y, z, key);
  Rubber_Band_Off();
}

void Kirn_Pick_Plane(std::string_view prompt, int& n, int& key) {
  setAnswerText(prompt, kPickPromptWidth);
  double x = 0, y = 0, z = 0;
  key = kHintMode;
  Pick_Plane(n, x, y, z, key);
  remember(x, y, z, key);
  Rubber_Band_Off();
}

void Kirn_Pick_Curve(std::string_view prompt, int& n, int& key) {
  setAnswerText(prompt, kPickPromptWidth);
  double x = 0, y = 0, z = 0;
  do {
    // Set afresh in each round: key still holds 2 from the round before, which would otherwise go
    // in as the mode.
    key = kHintMode;
    Pick_Curve(n, x, y, z, key);
    remember(x, y, z, key);
  } while (key == 2);
}

void Kirn_Pick_Symbol(std::string_view prompt, int& n, double& x, double& y, int& key,
                      int category) {
  setAnswerText(prompt, kPickPromptWidth);
  if ((category < 1 || category > 7) && category != kLinkSymbols) category = kDefaultCategory;
  double z = 0.0;
  key = 0;
  int quiet = 1;  // the hint stands for the prompt
  Pick_Symbol(n, x, y, z, key, quiet, category);
  remember(x, y, z, key);
  Rubber_Band_Off();
}

void Kirn_Pick_Dimension(std::string_view prompt, int& n, int& key) {
  setAnswerText(prompt, kPickPromptWidth);
  double x = 0, y = 0, z = 0;
  // A pick that leaves n alone thus reports -9999, not the caller's old value.
  n = kFreePosition;
  key = kHintMode;
  Pick_Dimension(n, x, y, z, key);
  remember(x, y, z, key);
  Rubber_Band_Off();
}

void Kirn_Pick_Entity(std::string_view prompt, int mask, int& ref, int& key) {
  // Takes the full 256 characters: a prompt of 100 is kept whole here but cut to 80 by the other
  // picks.
  setAnswerText(prompt, kAnswerTextWidth);
  key = kKeyNotSet;
  for (;;) {
    if (hintAnswered()) {
      key = kHintAnswered;
      break;
    }
    double x = 0, y = 0, z = 0;
    Get_Point_And_Key(x, y, z, key);
    remember(x, y, z, key);
    if (key > 2) break;
    // The second key searches points alone.
    const Hit hit = searchKinds(key == 2 ? (mask & kPointBit) : mask, x, y, z);
    if (hit.number > 0) {
      ref = referenceOf(hit);
      break;
    }
    // A miss asks again without a message. Key 2 with mask 6 always comes here, since 6 & 1 is 0
    // and no kind is searched.
    if (key == 2) Rubber_Band_Off();
  }
  Rubber_Band_Off();
}
