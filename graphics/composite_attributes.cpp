// The pens and line-style codes the caps and the components of a composite
// draw in, set from the composite's record and put back afterwards.
#include <algorithm>

#include "database/pens.h"
#include "graphics/composite_line_types.h"
#include "graphics/composite_record_words.h"
#include "graphics/line_type_table.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"

using namespace yv::composite;

namespace {

Composite_State_Record& S() { return Composite_State; }
const Line_Type_Record& record() { return Line_Type_Table.current; }

// Style words: -1 takes the fallback, -2 keeps the code in effect.
constexpr int kTakeOther = -1, kKeep = -2;

// The pen index in effect (Pen_State keeps the pen drawn: the map's entry,
// or minus the index of a pen that is off).
int penInEffect() {
  const int drawn = Pen_State.currentPen;
  if (drawn < 0) return drawn == -1 ? 0 : -drawn;
  if (drawn < yv::pens::kPens && Pen_Tables.penMap[drawn] == drawn) return drawn;
  const int* map = Pen_Tables.penMap;
  const int* found = std::find(map, map + yv::pens::kPens, drawn);
  return found != map + yv::pens::kPens ? static_cast<int>(found - map) : drawn;
}

// Pens outside the pen table (a hostile file's) leave the pen in effect.
bool tablePen(int pen) { return pen >= 0 && pen < yv::pens::kPens; }

// A table pen becomes the current one, the pen in effect kept; false for
// none.
bool takePen(int pen) {
  if (!tablePen(pen)) return false;
  S().keptPen = penInEffect();
  Set_Pen_By_Index(pen);
  return true;
}

// The line-style code the composite's second style word gives: -1 the
// fallback (unless it is -1 too), -2 the code in effect, else the word.
void takeStyle(int fallback) {
  const int second = compositeStyle(record());
  if (second == kTakeOther) {
    if (fallback != kTakeOther) Pen_State.lineStyleCode = fallback;
  } else if (second != kKeep) {
    Pen_State.lineStyleCode = second;
  }
}

}  // namespace

void Cap_Attributes_On() {
  S().keptLineType = Pen_State.colourCode;
  S().keptStyleCode = Pen_State.lineStyleCode;
  Pen_State.colourCode = 0;
  S().capPenSet = takePen(capPen(record())) ? 1 : 0;
  takeStyle(capStyle(record()));
  Apply_Current_Pen();
}

void Cap_Attributes_Off() {
  if (S().capPenSet != 0) Set_Pen_By_Index(S().keptPen);
  S().capPenSet = 0;
  Pen_State.lineStyleCode = S().keptStyleCode;
  Apply_Current_Pen();
  Pen_State.colourCode = S().keptLineType;
}

void Component_Attributes_On(int k) {
  takeStyle(componentStyle(record(), k));
  S().componentPenSet = takePen(componentPen(record(), k)) ? 1 : 0;
  Apply_Current_Pen();
}

void Component_Attributes_Off(int) {
  if (S().componentPenSet != 0) Set_Pen_By_Index(S().keptPen);
  S().componentPenSet = 0;
}
