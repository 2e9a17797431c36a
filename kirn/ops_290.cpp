// Opcodes 290-299: point markers, macro files and macro symbol files, and
// the on-screen list and text panels.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "attributes/macro_programs.h"
#include "bridge/panels.h"
#include "console/macro_state.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "graphics/pen_state.h"
#include "kirn/cells.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "symbols/symbol_drawing.h"

using namespace yv::kirn;

namespace {

constexpr int kInverseMarker = 2;
constexpr int kKeepBackground = 1;
constexpr int kEditLimit = 512;

// 290: the markers of every point drawn (inverse) only when the state
// changes, so that a repeated request does not wipe them out again.
void pointMarkers() {
  const int wanted = popInt() != 0 ? 1 : 0;
  if (wanted == Pen_State.pointMarkers) return;
  Redraw_Viewports(1, Drawing_Counts.inUse(yv::kPointClass), kInverseMarker);
  Pen_State.pointMarkers = wanted;
}

void macroFile() { Run_Macro_File(0, poolText(popInt()), 0); }

void macroSymbolFile() {
  int status = 0;
  Run_Macro_Symbol_File(poolText(getInt(Kirn_Machine.sp)), status, -1);
  putInt(Kirn_Machine.sp, status == 0 ? 1 : 0);
}

// 294: the panel id into v; the choice replaces v's cell number.
void listPanel() {
  const std::string title = poolText(popInt());
  const int y = popInt();
  const int x = popInt();
  const int width = popInt();
  const int firstCell = popInt();
  const int columns = popInt();
  const int rows = popInt();
  popInt();  // the choice is the panel's answer
  const int idAddress = getInt(Kirn_Machine.sp);
  int panel = getInt(idAddress);
  int choice = 0;
  Show_Choice_Panel(panel, rows, columns, firstCell, width, x, y, choice, title.c_str());
  putInt(idAddress, panel);
  putInt(Kirn_Machine.sp, choice);
}

// 295: a new panel with its title; its id replaces the width.
void textPanel() {
  const std::string title = poolText(popInt());
  const int y = popInt();
  const int x = popInt();
  const int lines = popInt();
  const int width = getInt(Kirn_Machine.sp);
  int panel = -1;
  Open_Text_Panel(panel, width, lines, x, y, kKeepBackground, title.c_str());
  putInt(Kirn_Machine.sp, panel);
}

void panelText() {
  const int line = popInt();
  const int column = popInt();
  const std::string text = poolText(popInt());
  const int panel = popInt();
  if (!text.empty())
    Put_Panel_Line(panel, text.c_str(), column, line, static_cast<int>(text.size()));
}

// 297: the field edited from the variable's text; the end code replaces
// the panel id.
void editPanelText() {
  const int textAddress = popInt();
  const int line = popInt();
  const int column = popInt();
  const int panel = getInt(Kirn_Machine.sp);
  std::vector<char> field(kEditLimit + 1, '\0');
  const std::string start = poolText(getInt(textAddress)).substr(0, kEditLimit);
  std::memcpy(field.data(), start.data(), start.size());
  int length = static_cast<int>(start.size()), mode = 0;
  Edit_Panel_Field(panel, column, line, field.data(), length, mode, kEditLimit);
  length = std::clamp(length, 0, kEditLimit);
  putInt(textAddress, newPoolString(std::string(field.data(), strnlen(field.data(), length))));
  putInt(Kirn_Machine.sp, mode);
}

void closePanel() {
  const int address = popInt();
  int panel = getInt(address);
  Close_Panel(panel);
  putInt(address, -1);
}

}  // namespace

void Kirn_Ops_290() {
  switch (Kirn_Machine.opcode) {
    case 290: pointMarkers(); break;
    case 292: macroFile(); break;
    case 293: macroSymbolFile(); break;
    case 294: listPanel(); break;
    case 295: textPanel(); break;
    case 296: panelText(); break;
    case 297: editPanelText(); break;
    case 298: closePanel(); break;
    case 299: Scroll_Panel_Up(popInt()); break;
    default: break;
  }
}
