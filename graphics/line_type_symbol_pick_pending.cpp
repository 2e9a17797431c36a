// The choice of the symbol a symbol line type repeats (a symbol picked in
// the drawing or chosen from a line-type symbol file) is not part of the
// program yet: the symbol chosen before stays.
#include "base/pending.h"
#include "graphics/line_type_choice.h"
#include "graphics/pen_state.h"

void Choose_Line_Type_Symbol(int /*mode*/, int& reference, int& status) {
  YV_PENDING();
  reference = Pen_State.chosenAltAuxCode;
  status = 1;
}
