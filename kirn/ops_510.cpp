// Opcodes 510-519: a prompted symbol pick, a symbol's kind, picture areas
// of a program's dialog, the last position given, deleting free points and
// hidden or shown entities, roofs from lists and list appends.
#include <algorithm>
#include <string>

#include "commands/point_deletion.h"
#include "database/filtered_deletion.h"
#include "database/point_operations.h"
#include "database/program_tables.h"
#include "gui/picture_areas.h"
#include "kirn/cells.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "kirn/prompted_picks.h"
#include "solids/roof_tools.h"
#include "symbols/symbol_classes.h"

using namespace yv::kirn;

namespace {

constexpr std::size_t kTextChars = 256;
constexpr int kFreePointsMode = 2;
constexpr int kHidden = 1, kShown = 0, kWithoutQuestion = 1;

std::string topText256() {
  std::string text = poolText(getInt(Kirn_Machine.sp));
  text.resize(std::min(text.size(), kTextChars));
  return text;
}

// 510: the category is on top; the pick then works as the prompt opcodes'.
void pickSymbol() {
  const int category = popInt();
  pickSymbolInto(topText256, category);
}

void symbolKind() { putInt(Kirn_Machine.sp, Symbol_Kind(getInt(Kirn_Machine.sp))); }

// 512: the frame kind goes to the toolkit as it is (a kind above 8 is also
// the picture's display mode); v gets the area's control id.
void pictureArea() {
  int h = popInt(), w = popInt(), y = popInt(), x = popInt();
  const int v = popInt();
  int kind = popInt();
  const std::string file = topText256();
  moveSp(-1);
  int row = popInt();
  int id = 0, painterArgument = 0;
  dlgAddPictureArea(row, id, file.c_str(), "", kind, x, y, w, h, painterArgument);
  putInt(v, id);
}

void lastPosition() {
  const int p = getInt(Kirn_Machine.sp);
  putReal(p, Last_Point_Common.x);
  putReal(p + 1, Last_Point_Common.y);
  putReal(p + 2, Last_Point_Common.z);
}

void roofFromLists() {
  int v[6];
  for (int k = 5; k >= 0; --k) v[k] = popInt();
  Make_Roof_From_Lists(v[0], v[1], v[2], v[3], v[4], v[5]);
}

// 519: as 110, x appended to the list whose handle L holds.
void appendToList() {
  const int address = popInt();
  const int x = popInt();
  Append_List_Value(x, getInt(address));
}

using Handler = void (*)();
constexpr Handler kHandlers[10] = {
    pickSymbol,
    symbolKind,
    pictureArea,
    [] { pushInt(0); },
    lastPosition,
    [] { Delete_Points(kFreePointsMode); },
    [] { Delete_Hidden_Entities(kHidden, kWithoutQuestion); },
    [] { Delete_Hidden_Entities(kShown, kWithoutQuestion); },
    roofFromLists,
    appendToList,
};

}  // namespace

void Kirn_Ops_510() { kHandlers[Kirn_Machine.opcode - 510](); }
