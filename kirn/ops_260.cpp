// Opcodes 260-269: dimension settings, program dialogs with their edit
// boxes and push buttons, showing and hiding them, and the current point.
#include <string>

#include "graphics/device_primitives.h"
#include "graphics/text_bridges.h"
#include "gui/dlg_engine.h"
#include "kirn/cells.h"
#include "kirn/dialog_texts.h"
#include "kirn/kirn_setting_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"

namespace {

using yv::kirn::popInt;
using yv::kirn::popReal;
using yv::kirn::putInt;
using yv::kirn::textControl;

// Selectors 5, 7, 8 and 9 take one integer.
void dimensionInteger(int selector) { Kirn_Dimension_Setting(selector, popInt(), 0.0, 0.0, ""); }

void textOffsets() {
  const double b = popReal();
  const double a = popReal();
  Kirn_Dimension_Setting(6, popInt(), a, b, "");
}

void createDialog() {
  int v[4];
  for (int k = 3; k >= 0; --k) v[k] = popInt();
  const std::string title = yv::kirn::poolText(popInt());
  const int handleAddress = popInt();
  int dialog = 0;
  yvDlgCreateStr(dialog, title, v[0], v[1], v[2], v[3]);
  putInt(handleAddress, dialog);
}

void showDialog() {
  const int flag = popInt();
  const int dialog = popInt();
  yvDlgCloseOptions();
  yvDlgShow(dialog, flag);
  flush_output();
}

void currentPoint() {
  double y = popReal();
  double x = popReal();
  Kirn_Set_Current_Point(x, y);
}

}  // namespace

void Kirn_Ops_260() {
  switch (Kirn_Machine.opcode) {
    case 260: dimensionInteger(5); break;
    case 261: textOffsets(); break;
    case 262: dimensionInteger(7); break;
    case 263: dimensionInteger(8); break;
    case 264: dimensionInteger(9); break;
    case 265: createDialog(); break;
    case 266: textControl<yvDlgEditBox2>(); break;
    case 267: textControl<yvDlgPushButton>(); break;
    case 268: showDialog(); break;
    default: currentPoint(); break;
  }
}
