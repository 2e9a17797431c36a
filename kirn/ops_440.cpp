// Opcodes 440-449: a text placed at a point, a symbol moved (to a point or
// by the user), the attribute control file read, bitwise AND and OR, the
// folders and file names of the program and the drawing, and the style of
// a dialog's control.
#include <algorithm>
#include <string>

#include "attributes/attribute_control_file.h"
#include "attributes/schematic_symbol_move.h"
#include "attributes/session_flags.h"
#include "base/directories.h"
#include "base/fixed_text.h"
#include "display/entity_drawing.h"
#include "database/entity_operations.h"
#include "files/drawing_names.h"
#include "graphics/entity_pens.h"
#include "gui/dlg_values.h"
#include "kirn/cells.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "kirn/program_loader.h"
#include "kirn/symbol_numbers.h"
#include "symbols/symbol_move.h"

namespace {

using yv::kirn::getInt;
using yv::kirn::newPoolString;
using yv::kirn::poolText;
using yv::kirn::popInt;
using yv::kirn::popReal;
using yv::kirn::putInt;

constexpr double kUserPlaces = -9999.0;
// The placement that keeps the symbol's direction and draws nothing, and
// the plane angles that stay.
constexpr int kKeepDirectionQuietly = -9999;
constexpr double kKeepAngles = -1e19;
// The move the user makes: one given symbol, placed and then turned.
constexpr int kGivenSymbol = 1, kPlaceThenTurn = 7;
// Reading the control file quietly, or through the file-name question.
constexpr int kQuietUnit = 1, kAskingUnit = 3;
constexpr std::size_t kControlFileChars = 256, kFolderChars = 224;

// 440: a text symbol of the program's text settings.
void addText() {
  const int address = popInt();
  double z = popReal(), y = popReal(), x = popReal();
  std::string text = poolText(popInt());
  int length = static_cast<int>(text.size()), symbol = 0;
  Kirn_Add_Text(text, length, x, y, z, symbol);
  putInt(address, symbol);
}

// 441: erased, moved with its undo record and drawn again; a number that
// names no symbol moves nothing (the placement would write a record there).
void moveSymbol() {
  const double z = popReal(), y = popReal(), x = popReal();
  const int n = popInt();
  if (!yv::kirn::symbolExists(n)) return;
  if (x == kUserPlaces && y == kUserPlaces) {
    Move_Symbol_Command(n, kGivenSymbol, kPlaceThenTurn);
    return;
  }
  // A relay or contact takes its relay's texts along, as the user's move does.
  const Schematic_Move_Note note = Begin_Schematic_Symbol_Move(n);
  Draw_Symbol_Entity(n, yv::colour::kBackground);
  Set_Symbol_Placement(n, x, y, z, kKeepDirectionQuietly, 0, kKeepAngles, kKeepAngles, kKeepAngles);
  Draw_Symbol_Entity(n, yv::colour::kOwn);
  End_Schematic_Symbol_Move(n, note);
}

// 442: OK only when the file named was read: one missing that the default
// file stood in for is no success.
void readControlFile() {
  const int mode = popInt();
  const std::string name = poolText(getInt(Kirn_Machine.sp)).substr(0, kControlFileChars);
  Session_Flags.controlFile.set(yv::usedText(name));
  int status = 0;
  Read_NGACONT(mode == 1 ? kQuietUnit : kAskingUnit, status);
  const bool read = status == 0 && Attribute_Definition_State.namedFileMissing == 0;
  putInt(Kirn_Machine.sp, read ? 1 : 0);
}

// 445: the folder part of the program's name as it was started.
void programFileFolder() {
  const std::string& name = Kirn_Loader.programName;
  const std::size_t slash = name.find_last_of("\\/");
  putInt(popInt(),
         newPoolString(slash == std::string::npos ? std::string() : name.substr(0, slash + 1)));
}

// 446: the file name without a leading "^" and the name in the store.
void drawingNames() {
  const int nameAddress = popInt();
  const int fileAddress = getInt(Kirn_Machine.sp);
  std::string file = yv::usedText(Current_Drawing_Names.fileName.view());
  if (!file.empty() && file[0] == '^') file.erase(0, 1);
  const bool found = !yv::usedText(file).empty();
  const std::string name = found ? yv::usedText(Current_Drawing_Names.nameInStore.view()) : "";
  putInt(fileAddress, newPoolString(found ? file : std::string()));
  putInt(nameAddress, newPoolString(name));
  putInt(Kirn_Machine.sp, found ? 1 : 0);
}

void folder(const std::string& path) {
  putInt(popInt(),
         newPoolString(yv::usedText(path.substr(0, std::min(path.size(), kFolderChars)))));
}

void controlStyle() {
  int style = popInt();
  int control = popInt();
  int dialog = popInt();
  yvDlgSetButtonStyle(dialog, control, style);
}

}  // namespace

void Kirn_Ops_440() {
  switch (Kirn_Machine.opcode) {
    case 440: addText(); break;
    case 441: moveSymbol(); break;
    case 442: readControlFile(); break;
    case 443: yv::kirn::intPair([](int a, int b) { return a & b; }); break;
    case 444: yv::kirn::intPair([](int a, int b) { return a | b; }); break;
    case 445: programFileFolder(); break;
    case 446: drawingNames(); break;
    case 447: folder(yv::installDir()); break;
    case 448: folder(yv::workDir()); break;
    default: controlStyle(); break;
  }
}
