/*
 * Decides for each symbol whether a presentation step shows it and in which style, and moves its
 * insertion point during a fly-in. Appear_Symbol_State compares the step in the symbol's attribute
 * with the one in the current layer's name and leaves the outcome in Appear_State.
 * Appear_Fly_In_Offset later reads the transition from there, so the state call must come first
 * for each symbol. Start_Appear_Transition_Pass must have set pass 2 before points move.
 */
#include "display/appear_symbols.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "attributes/attribute_values.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/random_numbers.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/symbol_record.h"
#include "graphics/world_coordinates.h"
#include "symbols/symbol_services.h"

YV_ENGINE_RECORD(Appear_State_Record, Appear_State);

using namespace yv::appear;

namespace {

constexpr int kMinimumLength = 12;
constexpr int kValuesFrom = 8;
constexpr int kValueChars = 248;
constexpr int kDirections = 8;

struct Appear_Values {
  int code = 0;
  double scale = 1.0;
  int transition = 0;
};

// The values of symbol n's appear attribute; false when it has none.
bool appearValues(int n, Appear_Values& v, bool& readable) {
  readable = true;
  const std::string text = yv::attributeText(kAttribute, n, yv::kSymbolClass);
  // Exactly 12 characters is still too short; the marker takes the first 8, so the values begin at
  // index 8.
  if (text.size() <= static_cast<std::size_t>(kMinimumLength) ||
      text.compare(0, std::char_traits<char>::length(kMarker), kMarker) != 0)
    return false;
  std::string values = text.substr(kValuesFrom, kValueChars);
  for (char& c : values)
    if (c == ',') c = ' ';
  std::istringstream in(values);
  // The attribute still counts as present when its values fail to parse; the caller then leaves
  // the symbol visible without an appear style.
  if (!(in >> v.code >> v.scale >> v.transition)) readable = false;
  return true;
}

// The step of the current layer: "APPEAR" and two digits.
bool layerStep(int& step) {
  const std::string name(yv::trimmedRight(Layer_Table.currentName.view()));
  const std::size_t prefix = std::char_traits<char>::length(kLayerPrefix);
  if (name.size() < prefix || name.compare(0, prefix, kLayerPrefix) != 0) return false;
  const std::string digits = name.substr(prefix, 2);
  if (digits.empty()) return false;
  // Blanks pass, so a one-digit name padded to two places still gives its step.
  for (const char c : digits)
    if (c != ' ' && (c < '0' || c > '9')) return false;
  step = std::atoi(digits.c_str());
  return true;
}

// The direction of transition 9: drawn once a pass, never the last one.
int randomDirection() {
  Appear_State_Record& a = Appear_State;
  if (a.randomDirection != 0) return a.randomDirection;
  int d = a.lastDirection;
  // The tries are bounded; if all repeat the last direction, the next one round is taken, 8 going
  // on to 1.
  for (int tries = 0; tries < 64 && d == a.lastDirection; ++tries) {
    double r = 0;
    Random_Real(r);
    d = std::min(static_cast<int>(r * kDirections) + 1, kDirections);
  }
  if (d == a.lastDirection) d = a.lastDirection % kDirections + 1;
  a.randomDirection = a.lastDirection = d;
  return d;
}

}  // namespace

void Reset_Appear_Symbol() {
  Appear_State_Record& a = Appear_State;
  a.transition = 0;
  a.fourth = 0;
  a.styleWord = kNoStyle;
  a.scale = 1.0;
}

void Appear_Symbol_State(int n, int& hide) {
  Appear_State_Record& a = Appear_State;
  a.scale = 1.0;
  hide = 0;
  a.secondPass = 0;
  if (a.suspended != 0) return;
  Appear_Values v;
  bool readable = true;
  if (!appearValues(n, v, readable)) {
    // Pass 2 draws only symbols with a transition at the current step, so plain ones are left out.
    hide = a.pass == 2 ? 1 : 0;
    return;
  }
  if (!readable) return;
  int layer = 0;
  if (!layerStep(layer)) {
    hide = 1;
    return;
  }
  // Code 25603005 splits into pen 256 (keep the symbol's own), step 3 and style remainder 5, which
  // sets flag2 and fourth but neither flag1 nor the dashes.
  const int step = (v.code % 100000) / 1000;
  if (layer < step) {
    hide = 1;
    return;
  }
  if (layer > step) {
    hide = a.pass == 2 ? 1 : 0;
    return;
  }
  if (v.transition != 0) {
    a.transitionWanted = 1;
    if (a.pass == 2) a.secondPass = 1;
    // Held back in the first redraw, so that it does not stand at its final place before flying
    // in.
    if (a.pass == 1) {
      hide = 1;
      return;
    }
  } else if (a.pass == 2) {
    hide = 1;
    return;
  }
  a.transition = v.transition;
  // Shown at its own step: the appear pen, style flags and scale.
  Load_Symbol(n);
  const int word = std::abs(Current.symbol.rec.w[yv::symbol::kStyle]);
  int pen = 0, code = 0;
  Split_Style_Word(word & 0xFFFF, pen, code);
  const int appearPen = v.code / 100000;
  const int r = v.code % 1000;
  if (appearPen != kOwnPen) pen = appearPen;
  if ((r % 4) / 2 != 0) code = kDashedStyle;
  int low = 0;
  Make_Style_Word(low, pen, code);
  // Only the low half takes the new pen and style; the high bits stay as loaded.
  a.styleWord = (word & ~0xFFFF) | (low & 0xFFFF);
  a.flag1 = r / 8;
  a.flag2 = (r % 8) / 4;
  a.fourth = r % 2;
  a.scale = v.scale;
}

void Start_Appear_Transition_Pass(int frames) {
  Appear_State_Record& a = Appear_State;
  a.pass = 2;
  a.frames = frames < 1 ? 1 : frames;
  a.frame = 1;
  // Clearing the direction forces a new draw, while lastDirection survives to prevent a repeat.
  a.randomDirection = 0;
}

void Appear_Fly_In_Offset(double& x, double& y, double& /*z*/, int kind) {
  const Appear_State_Record& a = Appear_State;
  if (a.pass != 2 || a.transition == 0 || a.frames < 1) return;
  if (Refsym_Level() != 0 && kind != yv::symbol_kind::kReference998) return;
  int width = 0, height = 0;
  Get_View_Rect(width, height);
  double fx = 0, fy = 0, ox = 0, oy = 0;
  Device_To_World(width, height, fx, fy);
  Device_To_World(0, 0, ox, oy);
  const int direction = a.transition == kRandomTransition ? randomDirection() : a.transition;
  const double share = static_cast<double>(a.frame) / a.frames;
  // Frame 1 of 4 puts the point a quarter of the way from the window's side; the last frame
  // reaches its true place.
  auto along = [&](double& p, double from) { p = from + (p - from) * share; };
  // Directions 2, 4, 6 and 8 match both an x and a y test, so they come in from a corner.
  if (direction >= 2 && direction <= 4) along(y, fy);
  if (direction >= 6 && direction <= 8) along(y, oy);
  if (direction == 1 || direction == 2 || direction == 8) along(x, fx);
  if (direction >= 4 && direction <= 6) along(x, ox);
}
