// Opcode 467: one table of selectors, each starting a command of the
// drawing; a selector not in the table does nothing but still takes its
// seven arguments and writes v back unchanged.
#include "kirn/drawing_command_selectors.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "attributes/schematic.h"
#include "base/fixed_text.h"
#include "database/clear_drawing.h"
#include "database/layer_command.h"
#include "database/layers.h"
#include "kirn/cells.h"
#include "kirn/machine.h"
#include "kirn/string_pool.h"
#include "links/album_page.h"
#include "links/album_rearrangement.h"
#include "solids/conveyor_player.h"
#include "solids/roof_tools.h"

namespace {

using yv::kirn::getInt;
using yv::kirn::popInt;
using yv::kirn::popReal;
using yv::kirn::putInt;

constexpr int kAskEverything = -1;
constexpr std::size_t kWorkTextLength = 256;

// What a selector is given: w, the deepest real a, and v (in and out).
struct Selector_Arguments {
  int w = 0;
  double a = 0.0;
  int v = 0;
};

// The text an earlier opcode left in the work text (256 characters).
std::string workText() {
  const std::string& t = Kirn_Texts.workText;
  return t.substr(0, std::min(t.size(), kWorkTextLength));
}

void clearDrawing(Selector_Arguments& s) { Clear_Drawing(s.w); }

void chooseSymbol(Selector_Arguments& s) {
  int item = 0;
  std::string name = workText();
  Choose_Kirn_Symbol(s.w, item, name);
  s.v = item;
}

void renumberWires(Selector_Arguments& s) {
  Renumber_Schematic_Wires(s.w, static_cast<int>(std::lround(s.a)));
}

// The standard roof: one curve, level 5400, 22.5 degrees, asked mode.
void standardRoof(Selector_Arguments&) { Make_Roof(0, 1, 5400, 22.5, -1); }

void roofSheets(Selector_Arguments& s) { Roof_Edit_Command(s.w); }

void conveyor(Selector_Arguments&) { Run_Conveyor(yv::usedTextBeforeNul(workText())); }

void schematics(Selector_Arguments&) { Schematic_Command_Group(); }

// The current layer chosen in the layer dialog.
void currentLayer(Selector_Arguments& s) {
  Layer_List_Dialog(0);
  s.v = Current_Layer();
}

void photoAlbum(Selector_Arguments&) {
  Photo_Album_Command(std::string(), kAskEverything, kAskEverything);
}
void swapPictures(Selector_Arguments&) { Swap_Album_Pictures_Command(); }
void compactAlbum(Selector_Arguments&) { Compact_Album_Command(); }

struct Command_Selector {
  int selector;
  void (*run)(Selector_Arguments&);
};
constexpr Command_Selector kSelectors[] = {
    {11, clearDrawing}, {13, chooseSymbol}, {15, renumberWires}, {21, standardRoof},
    {22, roofSheets},   {23, conveyor},     {24, schematics},    {25, currentLayer},
    {26, photoAlbum},   {27, swapPictures}, {28, compactAlbum},
};

}  // namespace

void yv::kirn::drawingCommandBySelector() {
  const int address = popInt();
  Selector_Arguments s;
  s.v = getInt(address);
  double reals[4];
  for (int k = 3; k >= 0; --k) reals[k] = popReal();
  s.a = reals[0];
  s.w = popInt();
  const int c = popInt();
  for (const Command_Selector& entry : kSelectors)
    if (entry.selector == c) entry.run(s);
  putInt(address, s.v);
}
