// Opcodes 250-259: text files shown, drawings read and written by name,
// list-box item texts and dimension settings.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "database/text_file_display.h"
#include "graphics/device_output.h"
#include "gui/dlg_values.h"
#include "kirn/cells.h"
#include "kirn/kirn_file_builtins.h"
#include "kirn/kirn_setting_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"

using namespace yv::kirn;

namespace {

constexpr int kNameField = 512;    // drawing and file names
constexpr int kStoreField = 32;    // a drawing's name inside its store
constexpr int kTextUnit = 1;       // the unit the viewer reads on
constexpr int kViewerOption = -9;  // listed without a name question
constexpr int kCoordinateFile = 1, kDrawing = 2;
constexpr int kListTextLimit = 511;
constexpr int kSignSelector = 7;

// The ok flag replaces the string number.
void showTextFile() {
  std::string name = yv::fixedField(poolText(getInt(Kirn_Machine.sp)), kNameField);
  int result = -1;
  Show_Text_File(kTextUnit, name, kViewerOption, result);
  putInt(Kirn_Machine.sp, result == 0 ? 1 : 0);
}

// 251, 252: the coordinate file of the name, read (direction 1) or not.
void coordinateFile(int direction) {
  std::string name = yv::fixedField(poolText(getInt(Kirn_Machine.sp)), kNameField);
  std::string store(kStoreField, ' ');
  int mode = kCoordinateFile, status = 1, storeGiven = 0, nameGiven = 0;
  Kirn_Drawing_File(mode, direction, name, store, status, storeGiven, nameGiven);
  putInt(Kirn_Machine.sp, status == 0 ? 1 : 0);
}

// 253 (load, with the toolbox hidden) and 254 (save): the names given by
// the flags, the names used written back on success.
void drawingByName(int direction) {
  const bool storeGiven = popInt() == 1;
  const bool nameGiven = popInt() == 1;
  const int storeAddress = popInt();
  const int nameAddress = getInt(Kirn_Machine.sp);
  const std::string givenStore = storeGiven
                                     ? yv::fixedField(poolText(getInt(storeAddress)), kStoreField)
                                     : std::string(direction != 0 ? 1 : 2, ' ');
  const std::string givenName =
      yv::fixedField(nameGiven ? poolText(getInt(nameAddress)) : std::string(), kNameField);
  std::string store = yv::fixedField(givenStore, kStoreField);
  std::string name = givenName;
  const bool load = direction != 0;
  if (load) toolbox_hiding_mode(1);
  int mode = kDrawing, status = 1, nameFlag = nameGiven ? 1 : 0, storeFlag = storeGiven ? 1 : 0;
  Kirn_Drawing_File(mode, direction, name, store, status, nameFlag, storeFlag);
  if (load) {
    toolbox_hiding_mode(0);
    flushg();
  }
  if (nameGiven) name = givenName;
  if (storeGiven) store = yv::fixedField(givenStore, kStoreField);
  if (status != 0) {
    putInt(Kirn_Machine.sp, 0);
    return;
  }
  putInt(Kirn_Machine.sp, 1);
  putInt(storeAddress, newPoolString(yv::usedText(store)));
  putInt(nameAddress, newPoolString(yv::usedText(name)));
}

// 255: the item's text, empty with length 0 when the list has no such item.
void listItemText() {
  const int lengthAddress = popInt();
  const int most = std::clamp(popInt(), 0, kListTextLimit);
  const int textAddress = popInt();
  const int item = popInt();
  const int control = popInt();
  const int dialog = popInt();
  std::vector<char> buffer(static_cast<std::size_t>(most) + 1, '\0');
  int data = 0;
  std::string text;
  if (dlgListItem(dialog, control, item, buffer.data(), most + 1, data)) text = buffer.data();
  putInt(textAddress, newPoolString(text));
  putInt(lengthAddress, static_cast<int>(text.size()));
}

void extension() { Kirn_Dimension_Setting(1, popReal(), 0.0, 0.0, ""); }

void arrow() {
  const double size = popReal();
  Kirn_Dimension_Setting(2, popInt(), size, 0.0, "");
}

void font() {
  const double height = popReal();
  Kirn_Dimension_Setting(3, 0.0, height, 0.0, poolText(popInt()));
}

// 259: the scale's size, its sign kept as the sign flag.
void scale() {
  const double x = popReal();
  Kirn_Dimension_Setting(4, std::fabs(x), 0.0, 0.0, "");
  Kirn_Dimension_Setting(kSignSelector, x < 0.0 ? 1.0 : 0.0, 0.0, 0.0, "");
}

}  // namespace

void Kirn_Ops_250() {
  switch (Kirn_Machine.opcode) {
    case 250: showTextFile(); break;
    case 251: coordinateFile(1); break;
    case 252: coordinateFile(0); break;
    case 253: drawingByName(1); break;
    case 254: drawingByName(0); break;
    case 255: listItemText(); break;
    case 256: extension(); break;
    case 257: arrow(); break;
    case 258: font(); break;
    default: scale(); break;
  }
}
