// Opcodes 610-619: plane cutting and the controls of program dialogs (613
// does nothing).
#include "geometry/plane_outline.h"
#include "geometry/plane_outline_cut.h"
#include "gui/control_properties.h"
#include "gui/dlg_widgets.h"
#include "kirn/cells.h"
#include "kirn/kirn_dialog_font.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"

using namespace yv::kirn;

namespace {

// 610: the first two results of the cut into b1 and b2; the status
// replaces n (1 when either is 0 or the outline cannot be read).
void cutPlane() {
  const int b2 = popInt();
  const int b1 = popInt();
  const int v = popInt();
  double r[6];
  for (int k = 5; k >= 0; --k) r[k] = popReal();
  const int n = getInt(Kirn_Machine.sp);
  double f[3], c[3], a = 0, b = 0, cc = 0, d = 0;
  int curve = 0, status = 0;
  Get_Plane_Outline(n, f[0], f[1], f[2], c[0], c[1], c[2], a, b, cc, d, curve, status);
  Plane_Outline_Cut cut;
  if (status == 0) Cut_Plane_Outline(n, r, 0, v, cut);
  putInt(b1, cut.first);
  putInt(b2, cut.second);
  putInt(Kirn_Machine.sp, status != 0 || cut.first == 0 || cut.second == 0 ? 1 : 0);
}

// 611: an owner-drawn combo whose items are drawn from their stored
// values, h kept as its factor.
void ownerCombo() {
  const int h = popInt();
  const int height = popInt();
  const int width = popInt();
  const int y = popInt();
  const int x = popInt();
  const int id = popInt();
  const int style = popInt();
  const int row = popInt();
  dlgPaletteCombo(row, style, id, x, y, width, height, h);
}

void ownerComboItem() {
  int p[6];
  for (int k = 5; k >= 0; --k) p[k] = popInt();
  const int item = popInt();
  const int id = popInt();
  const int row = popInt();
  dlgSetColourEntry(row, id, item, p[0], p[1], p[2], p[3], p[4], p[5]);
}

void dialogFont() {
  const int font = popInt();
  Kirn_Set_Dialog_Font(popInt(), font);
}

// 615-617: row, id and one value.
void controlValue(void (*change)(int&, int&, int&)) {
  int value = popInt();
  int id = popInt();
  int row = popInt();
  change(row, id, value);
}

void controlColour() {
  int blue = popInt();
  int green = popInt();
  int red = popInt();
  int id = popInt();
  int row = popInt();
  kirnSetControlColour(row, id, red, green, blue);
}

void controlStyle() {
  unsigned clear = static_cast<unsigned>(popInt());
  unsigned set = static_cast<unsigned>(popInt());
  int id = popInt();
  int row = popInt();
  kirnChangeControlStyle(row, id, set, clear);
}

}  // namespace

void Kirn_Ops_610() {
  switch (Kirn_Machine.opcode) {
    case 610: cutPlane(); break;
    case 611: ownerCombo(); break;
    case 612: ownerComboItem(); break;
    case 614: dialogFont(); break;
    case 615: controlValue(kirnShowControl); break;
    case 616: controlValue(kirnEnableControl); break;
    case 617: controlValue(kirnSetControlFont); break;
    case 618: controlColour(); break;
    case 619: controlStyle(); break;
    default: break;
  }
}
