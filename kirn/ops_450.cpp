// Opcodes 450-459: a dialog's check box, the start of another program that
// ends the calling run, whether an entity has attributes, a text's width,
// the comparison and splitting of texts, an entity flashed for an answer,
// a point's device position, device lines and the pen of the output area.
#include <algorithm>
#include <string>

#include "base/fixed_text.h"
#include "console/output_areas.h"
#include "graphics/device_primitives.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_moves.h"
#include "graphics/world_coordinates.h"
#include "gui/dlg_engine.h"
#include "kirn/cells.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/kirn_input_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "kirn/program_chain.h"
#include "kirn/program_run.h"
#include "kirn/symbol_numbers.h"
#include "symbols/symbol_text_queries.h"
#include "symbols/text_settings.h"

namespace {

using yv::kirn::getInt;
using yv::kirn::getReal;
using yv::kirn::newPoolString;
using yv::kirn::poolText;
using yv::kirn::popInt;
using yv::kirn::popReal;
using yv::kirn::putInt;
using yv::kirn::putReal;

constexpr int kNothing = 1, kForgetChain = 2;
constexpr std::size_t kProgramNameChars = 256, kArgumentChars = 256;
constexpr int kRecordCommand = 1;
constexpr std::size_t kComparedChars = 512;
constexpr int kUpperCaseFirst = 1;
constexpr int kRestoreColour = -99;

void checkBox() {
  const int flag = popInt();
  const int control = popInt();
  yvDlgSetCheck(popInt(), control, flag);
}

// 451: the started program runs at once; afterwards the calling run ends,
// and the driver comes back to the caller unless the chain was forgotten.
void startProgram() {
  const int mode = popInt();
  const int arguments = popInt();
  const int name = popInt();
  if (mode == kNothing) return;
  if (mode == kForgetChain) {
    Kirn_Chain.programStack.clear();
    return;
  }
  Exe_Kirn(poolText(name).substr(0, kProgramNameChars),
           poolText(arguments).substr(0, kArgumentChars), 0, kRecordCommand);
}

void hasAttributes() {
  int entity = getInt(Kirn_Machine.sp), flag = 0;
  Kirn_Has_Attributes(entity, flag);
  putInt(Kirn_Machine.sp, flag);
}

// 453: measuring makes the symbol's settings current; the program's and the
// user's come back. A number that names no symbol has width 0.
void textWidth() {
  const int address = popInt();
  const int n = popInt();
  double width = 0, height = 0, x = 0, y = 0, z = 0;
  if (yv::kirn::symbolExists(n)) {
    const Text_Settings_Record kept = Text_Settings;
    Symbol_Text_Extent(n, 0, width, height, x, y, z);
    Text_Settings = kept;
  }
  putReal(address, width);
}

std::string comparedText(int string, bool upper) {
  std::string text = yv::fixedField(poolText(string), kComparedChars);
  if (upper)
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
      return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    });
  return text;
}

// 454: byte order of the blank-padded texts.
void compareTexts() {
  const bool upper = popInt() == kUpperCaseFirst;
  const std::string b = comparedText(popInt(), upper);
  const std::string a = comparedText(getInt(Kirn_Machine.sp), upper);
  const int order = a.compare(b);
  putInt(Kirn_Machine.sp, order < 0 ? -1 : (order > 0 ? 1 : 0));
}

// 455: a text starts a new line to split; an empty one goes on with the
// line given before. An exhausted line leaves the variable.
void nextField() {
  const char separator = static_cast<char>(popInt());
  const int address = popInt();
  const std::string line = poolText(getInt(Kirn_Machine.sp));
  std::string field;
  int fieldLength = 0, found = 0;
  Kirn_Next_Field(line, static_cast<int>(line.size()), field, fieldLength, separator, found);
  if (found == 1) putInt(address, newPoolString(field.substr(0, fieldLength)));
  putInt(Kirn_Machine.sp, found);
}

void flashEntity() {
  int mode = popInt();
  int entity = getInt(Kirn_Machine.sp), answer = 0;
  Kirn_Flash_Entity(entity, mode, answer);
  putInt(Kirn_Machine.sp, answer);
}

// 457: the device position is not clipped to the window.
void devicePosition() {
  const int wAddress = popInt();
  const int uAddress = popInt();
  const double z = popReal(), y = popReal();
  const double x = getReal(Kirn_Machine.sp);
  double dx = 0, dy = 0;
  Model_To_Device(x, y, z, dx, dy);
  putInt(uAddress, Nearest_Int(dx));
  putInt(wAddress, Nearest_Int(dy));
  putInt(Kirn_Machine.sp, 1);
}

void deviceLine() {
  const int d = popInt(), c = popInt(), b = popInt(), a = popInt();
  draw_line_dev(a, b, c, d);
}

// 459: each value only when in its range.
void outputSettings() {
  const int width = popInt();
  const int penMode = popInt();
  const int colour = popInt();
  const int lineStyle = popInt();
  if (penMode >= 0 && penMode <= 8) Set_Area_Pen_Mode(penMode);
  if (width >= 0 && width <= 8) Set_Area_Line_Width(width + 1);
  if (lineStyle >= -8 && lineStyle <= 2048) Set_Line_Style(lineStyle);
  if (colour >= -1 && colour <= 2) Set_Pen_Colour(colour == -1 ? kRestoreColour : colour);
}

}  // namespace

void Kirn_Ops_450() {
  switch (Kirn_Machine.opcode) {
    case 450: checkBox(); break;
    case 451: startProgram(); break;
    case 452: hasAttributes(); break;
    case 453: textWidth(); break;
    case 454: compareTexts(); break;
    case 455: nextField(); break;
    case 456: flashEntity(); break;
    case 457: devicePosition(); break;
    case 458: deviceLine(); break;
    default: outputSettings(); break;
  }
}
