/*
 * Saves pen colours, pen flags and drawing attributes on integer stacks and brings them back, and
 * tests whether the pointer lies in the view. Each save needs its matching restore, and nested
 * saves must be undone in reverse order.
 */
#include "display/drawing_state_saves.h"

#include <cmath>

#include "console/pointer_margin.h"
#include "database/int_stacks.h"
#include "database/layers.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "graphics/input_state.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_bookkeeping.h"
#include "graphics/pen_state.h"

namespace {
constexpr int kRestoreLineStyle = -99;
constexpr int kPens = yv::kPenCount;
}  // namespace

void Push_Pen_Colours() {
  Push_Ints(Pen_Colour_Table.colour, kPens);
  Set_Line_Style(kRestoreLineStyle);
}

void Pop_Pen_Colours() {
  int saved[kPens];
  Pop_Ints(saved, kPens);
  for (int pen = kPens; pen >= 1; --pen) {
    // Pens whose colour has not changed since the push are not defined again.
    if (saved[pen - 1] == Pen_Colour_Table.colour[pen - 1]) continue;
    int colour = saved[pen - 1];
    Define_Pen_Colour(pen, colour);
    // The table takes the saved value itself, not the copy handed to Define_Pen_Colour, so the
    // entry ends exactly as it was pushed.
    Pen_Colour_Table.colour[pen - 1] = saved[pen - 1];
  }
  Set_Line_Style(kRestoreLineStyle);
}

void Push_Pen_Flags() { Push_Ints(Pen_Bookkeeping.penFlags, kPens); }
void Pop_Pen_Flags() { Pop_Ints(Pen_Bookkeeping.penFlags, kPens); }

void Save_Draw_Attributes() {
  const Pen_State_Record& p = Pen_State;
  const int words[] = {p.chosenStyleCode, p.chosenPen, p.chosenLineType, p.chosenAuxCode};
  Push_Ints(words, 4);
  Save_Int(Layer_Table.indicator);
  // Cleared only after its value is saved, so the code between save and restore works with an
  // indicator of 0.
  Layer_Table.indicator = 0;
}

void Restore_Draw_Attributes() {
  // Undoes the save backwards: the indicator was saved last and comes back first, then the four
  // words in the order they were pushed.
  Restore_Int(Layer_Table.indicator);
  int words[4];
  Pop_Ints(words, 4);
  Pen_State_Record& p = Pen_State;
  p.chosenStyleCode = words[0];
  p.chosenPen = words[1];
  p.chosenLineType = words[2];
  p.chosenAuxCode = words[3];
}

int Pointer_In_View() {
  double x = 0.0, y = 0.0;
  int outside = 0, inside = 0;
  read_locator(x, y, outside);
  // The locator gives real coordinates and the margin test takes whole ones, so 10.6 is tested as
  // 11; its result alone is the answer.
  Pointer_Inside_Margin(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), inside);
  return inside;
}
