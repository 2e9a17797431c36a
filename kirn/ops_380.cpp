// Opcodes 380-389: control texts, list boxes, an entity's auxiliary code and
// layer, pen colours, the main window's display options, the drawing scale
// and group boxes.
#include <algorithm>
#include <string>
#include <vector>

#include "console/drawing_settings.h"
#include "files/pen_colour_table.h"
#include "graphics/colour_list.h"
#include "graphics/entity_queries.h"
#include "gui/dlg_engine.h"
#include "kirn/cells.h"
#include "kirn/dialog_texts.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"

namespace {

using yv::kirn::dialogText;
using yv::kirn::getInt;
using yv::kirn::newPoolString;
using yv::kirn::popInt;
using yv::kirn::pushReal;
using yv::kirn::putInt;

constexpr int kControlTextLimit = 511;
constexpr int kDisplayOptions = 7;
constexpr double kSmallestScale = 1e-6;

// 380: at most n (at most 511) characters of the control's text.
void controlText() {
  const int lengthAddress = popInt();
  const int most = std::clamp(popInt(), 0, kControlTextLimit);
  const int textAddress = popInt();
  const int control = popInt();
  popInt();  // the control's kind: the id alone names it
  const int dialog = popInt();
  std::vector<char> buffer(static_cast<std::size_t>(most) + 1, '\0');
  int length = 0;
  yvDlgGetText(dialog, control, buffer.data(), most, length);
  length = std::clamp(length, 0, most);
  putInt(textAddress, newPoolString(std::string(buffer.data(), static_cast<std::size_t>(length))));
  putInt(lengthAddress, length);
}

void listBox() {
  int v[6];
  for (int k = 5; k >= 0; --k) v[k] = popInt();
  yvDlgListBox(popInt(), v[0], v[1], v[2], v[3], v[4], v[5]);
}

// 382: the fourth attribute the entity query gives (its layer field).
void auxiliaryCode() {
  const int address = popInt();
  int pen = 0, code = 0, lineType = 0, auxiliary = 0;
  Get_Entity_Attributes(popInt(), pen, code, lineType, auxiliary);
  putInt(address, auxiliary);
}

void entityLayer() {
  int layer = popInt();
  int entity = popInt();
  Kirn_Set_Entity_Layer(entity, layer);
}

// Pens 1 to 64 from a program's 0 to 63; beyond either end the nearest.
int penIndex(int p) { return std::clamp(p, 0, yv::kPenCount - 1); }

void penColour() {
  const int address = popInt();
  putInt(address, Pen_Colour_Table.colour[penIndex(popInt())]);
}

void setPenColour() {
  const int colour = popInt();
  const int index = penIndex(popInt());
  Pen_Colour_Table.colour[index] = colour;
  set_pen_rgb(index + 1, colour);
}

void setDisplayOptions() {
  int v[kDisplayOptions];
  for (int k = kDisplayOptions - 1; k >= 0; --k) v[k] = popInt();
  yvSetDisplayOptions(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
}

void getDisplayOptions() {
  int address[kDisplayOptions];
  for (int k = kDisplayOptions - 1; k >= 0; --k) address[k] = popInt();
  int v[kDisplayOptions] = {};
  yvGetDisplayOptions(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
  for (int k = 0; k < kDisplayOptions; ++k) putInt(address[k], v[k]);
}

void drawingScale() {
  const double scale = yv::drawingScale();
  pushReal(scale < kSmallestScale ? 1.0 : scale);
}

void groupBox() {
  int v[4];
  for (int k = 3; k >= 0; --k) v[k] = popInt();
  const std::string title = dialogText(popInt());
  yvDlgGroupBox(popInt(), title.c_str(), v[0], v[1], v[2], v[3]);
}

}  // namespace

void Kirn_Ops_380() {
  switch (Kirn_Machine.opcode) {
    case 380: controlText(); break;
    case 381: listBox(); break;
    case 382: auxiliaryCode(); break;
    case 383: entityLayer(); break;
    case 384: penColour(); break;
    case 385: setPenColour(); break;
    case 386: setDisplayOptions(); break;
    case 387: getDisplayOptions(); break;
    case 388: drawingScale(); break;
    case 389: groupBox(); break;
    default: break;
  }
}
