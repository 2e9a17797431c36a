// The snap menu's keys for symbols being moved or copied: "+" and "-" scale
// them by the magnification step, "1" to "6" turn them by the rotation step.
#include "display/snap_menu.h"
#include "display/snap_menu_parts.h"
#include "shell/engine_start.h"
#include "symbols/symbol_copy_offset.h"

namespace yv::snap_menu {

bool symbolsTakeKeys() { return Move_Copy_Running != 0 || Symbol_Copy_Offset.active != 0; }

void stepMovedSymbols(char key) {
  Symbol_Copy_Offset_Record& o = Symbol_Copy_Offset;
  const double step = Misc_Options.InlineMagnificationFactor;
  if (key == '+') {
    o.heightScale *= step;
  } else if (key == '-') {
    if (step != 0.0) o.heightScale /= step;
  } else {
    Turn_View_Angles(o.angles[0], o.angles[1], o.angles[2], key - '0');
    for (double& a : o.angles) a = yv::withinFullTurn(a);
  }
}

}  // namespace yv::snap_menu
