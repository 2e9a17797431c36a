// Opcodes 620-629: a control's extended style, the menu bars that programs
// build on the main window and on their dialogs, and the main window's
// title. Menu handles live in program variables as integers.
#include <string>

#include "graphics/device_output.h"
#include "graphics/window_title.h"
#include "gui/control_properties.h"
#include "gui/run_time_menus.h"
#include "kirn/cells.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "links/hot_link_mode.h"

using namespace yv::kirn;

namespace {

unsigned menuOf(int cell) { return static_cast<unsigned>(cell); }

// A new bar or drop-down menu's handle into the variable.
void storeMenu(int address, unsigned menu) { putInt(address, static_cast<int>(menu)); }

// 620: (style OR set) AND NOT clear of the control's extended style.
void extendedStyle() {
  unsigned clear = static_cast<unsigned>(popInt());
  unsigned set = static_cast<unsigned>(popInt());
  int id = popInt();
  int row = popInt();
  kirnChangeControlExStyle(row, id, set, clear);
}

// 621: the old items go (the main window's or the dialog's), then a new
// empty bar. Emptying the main window's items is the only way to remove
// them, so it also lets the drawing window refresh again.
void newMenuBar() {
  const int address = popInt();
  int window = popInt();
  flushg();
  if (window == 0) {
    kirnClearMainItems();
    Redraw_Link_State.displayState = 0;
  } else {
    kirnClearDialogItems(window);
  }
  unsigned menu = 0;
  kirnCreateMenu(menu);
  storeMenu(address, menu);
}

void newDropDown() {
  unsigned menu = 0;
  kirnCreatePopupMenu(menu);
  storeMenu(popInt(), menu);
}

void appendDropDown() {
  const std::string text = poolText(popInt());
  unsigned popup = menuOf(popInt());
  unsigned menu = menuOf(popInt());
  int n = static_cast<int>(text.size());
  kirnAppendPopup(menu, popup, text.c_str(), n);
}

// 624: an item of dialog w whose choice comes to the dialog as value v.
void appendDialogItem() {
  const std::string text = poolText(popInt());
  int value = popInt();
  unsigned menu = menuOf(popInt());
  int row = popInt();
  int n = static_cast<int>(text.size());
  kirnAppendDialogItem(row, menu, value, text.c_str(), n);
}

void appendSeparator() {
  unsigned menu = menuOf(popInt());
  kirnAppendSeparator(menu);
}

// 626: a dialog's bar, or the main window's; bar 0 there brings the
// standard menu back, offered again and with the drawing window refreshing.
void setMenuBar() {
  unsigned menu = menuOf(popInt());
  int window = popInt();
  if (window != 0) {
    kirnSetDialogMenu(window, menu);
    return;
  }
  kirnSetMainMenu(menu);
  if (menu != 0) return;
  int on = 1;
  kirnEnableMainMenu(on);
  Redraw_Link_State.displayState = 0;
}

// 627: a program command item; choosing it starts procedure p with v.
void appendProgramItem() {
  popInt();  // not used
  int procedure = popInt();
  const std::string text = poolText(popInt());
  int value = popInt();
  unsigned menu = menuOf(popInt());
  int n = static_cast<int>(text.size());
  int argument = value;
  kirnAppendMainItem(menu, value, text.c_str(), n, procedure, argument);
}

void mainTitle() {
  const std::string text = poolText(popInt());
  set_main_window_text(text, static_cast<int>(text.size()));
}

}  // namespace

void Kirn_Ops_620() {
  switch (Kirn_Machine.opcode) {
    case 620: extendedStyle(); break;
    case 621: newMenuBar(); break;
    case 622: newDropDown(); break;
    case 623: appendDropDown(); break;
    case 624: appendDialogItem(); break;
    case 625: appendSeparator(); break;
    case 626: setMenuBar(); break;
    case 627: appendProgramItem(); break;
    case 628: mainTitle(); break;
    case 629: restore_main_window_title(); break;
    default: break;
  }
}
