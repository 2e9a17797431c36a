// Opcodes 270-279: boundaries traced and tested, a point moved by its
// coordinates, and the program dialogs' radio buttons, events, labels,
// focus and combo boxes.
#include <string>

#include "database/journal.h"
#include "geometry/dde_points.h"
#include "graphics/text_bridges.h"
#include "gui/dialog_script.h"
#include "gui/dlg_engine.h"
#include "gui/dlg_table.h"
#include "kirn/cells.h"
#include "kirn/dialog_texts.h"
#include "kirn/kirn_selection_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"

namespace {

using yv::kirn::dialogText;
using yv::kirn::getInt;
using yv::kirn::popInt;
using yv::kirn::popReal;
using yv::kirn::putInt;
using yv::kirn::textControl;

// 270: the status replaces a.
void traceBoundary() {
  const int listAddress = popInt();
  int start = popInt();
  int candidates = getInt(Kirn_Machine.sp);
  int list = getInt(listAddress);
  int found = 0;
  Kirn_Trace_Boundary(candidates, start, list, found);
  putInt(listAddress, list);
  putInt(Kirn_Machine.sp, found);
}

// 271: inside replaces the x of the point.
void pointInBoundary() {
  int mode = popInt();
  int boundary = popInt();
  double z = popReal();
  double y = popReal();
  double x = yv::kirn::getReal(Kirn_Machine.sp);
  int inside = 0;
  Kirn_Point_In_Boundary(x, y, z, boundary, mode, inside);
  putInt(Kirn_Machine.sp, inside);
}

// 272: the move is an undo step of its own, and what runs through the point
// is drawn again at its new place. A number naming no point moves nothing.
void movePoint() {
  const int pointAddress = popInt();
  const double z = popReal();
  const double y = popReal();
  const double x = popReal();
  const int point = getInt(pointAddress);
  Journal_Step(0);
  Move_Point_To(point, x, y, z);
  putInt(pointAddress, point);
}

// 274: waits until the dialog has an event; a program asked to end, or a
// dialog no one can answer, gives the quitting id.
void waitEvent() {
  const int bAddress = popInt();
  const int aAddress = popInt();
  const int idAddress = popInt();
  const int dialog = popInt();
  int value = 0, notification = 0;
  const int id = yv::dialogWaitEvent(dialog, value, notification, kDlgCancelId);
  putInt(idAddress, id);
  putInt(aAddress, value);
  putInt(bAddress, notification);
}

void closeDialog() { yvDlgClose(popInt()); }

void focus() {
  const int control = popInt();
  const int kind = popInt();
  yvDlgSetFocus(popInt(), kind, control);
}

void comboBox() {
  int v[6];
  for (int k = 5; k >= 0; --k) v[k] = popInt();
  yvDlgComboBox(popInt(), v[0], v[1], v[2], v[3], v[4], v[5]);
}

void comboItem() {
  const std::string text = dialogText(popInt());
  const int control = popInt();
  yvDlgComboAdd(popInt(), control, text.c_str());
}

}  // namespace

void Kirn_Ops_270() {
  switch (Kirn_Machine.opcode) {
    case 270: traceBoundary(); break;
    case 271: pointInBoundary(); break;
    case 272: movePoint(); break;
    case 273: textControl<yvDlgRadioButton>(); break;
    case 274: waitEvent(); break;
    case 275: closeDialog(); break;
    case 276: textControl<yvDlgLabel>(); break;
    case 277: focus(); break;
    case 278: comboBox(); break;
    default: comboItem(); break;
  }
}
