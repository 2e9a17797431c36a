// Opcodes 180-189: program files (180 opens a file in a mode the program
// chooses, 188 makes a file current, 189 skips characters of the current
// line), the current pen and line-style code, the hatch of a plane, free
// points, clearing the drawing and lines of a dialog's list box.
#include <algorithm>
#include <string>

#include "base/fixed_text.h"
#include "bridge/bridge.h"
#include "console/prompt_line.h"
#include "database/clear_drawing.h"
#include "database/entity_operations.h"
#include "database/records.h"
#include "database/entity_class.h"
#include "graphics/pen_attributes.h"
#include "gui/dlg_engine.h"
#include "kirn/cells.h"
#include "kirn/kirn_files.h"
#include "kirn/kirn_messages.h"
#include "kirn/kirn_setting_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "kirn/program_loader.h"

namespace {

constexpr int kInvalidOperandMessage = 1362;
constexpr int kNameField = 256;

using yv::kirn::getInt;
using yv::kirn::putInt;

// 180: the address of the mode-and-number variable is popped; the name's
// string number on top becomes the status.
void openInMode() {
  const int address = yv::kirn::popInt();
  const std::string name = yv::kirn::poolText(getInt(Kirn_Machine.sp));
  int status = 0;
  // A name too long to pass on is refused, never cut to another file's.
  if (yv::trimmedRight(name).size() < static_cast<std::size_t>(kNameField)) {
    std::string field = yv::fixedField(name, kNameField);
    Prefix_Directory(field, 0);
    int fileNumber = 0;
    status = kirn_fopen(yv::trimmedRight(field), getInt(address), fileNumber);
    if (status == 1) putInt(address, fileNumber);
  }
  putInt(Kirn_Machine.sp, status);
}

void selectFile() { Kirn_Select_File(yv::kirn::popInt()); }

constexpr int kLeave = -1;

// 181, 186: the current pen; the line-style code from its program form.
void setPen() { Set_KIRN_Attributes(yv::kirn::popInt(), kLeave, kLeave, kLeave, kLeave, 0.0, 0); }
void setLineStyle() {
  Set_KIRN_Attributes(kLeave, Map_Code12_Back(yv::kirn::popInt()), kLeave, kLeave, kLeave, 0.0, 0);
}

// 183: the hatch code, angle flag and angle of the following planes.
void setHatch() {
  double angle = yv::kirn::popReal();
  int angleFlag = yv::kirn::popInt();
  int code = yv::kirn::popInt();
  Kirn_Set_Hatch(code, angleFlag, angle);
}

// 184: every point that no entity uses goes, with its undo record.
void deleteFreePoints() {
  const int last = Drawing_Counts.highest(yv::kPointClass);
  for (int p = std::max(1, static_cast<int>(Drawing_Counts.first(yv::kPointClass))); p <= last; ++p)
    Delete_Free_Point(p);
}

constexpr int kClearWithoutAsking = 2;
void clearDrawing() { Clear_Drawing(kClearWithoutAsking); }

// 187: a line of text into list box c of dialog d.
void listBoxLine() {
  const int text = yv::kirn::popInt();
  const int box = yv::kirn::popInt();
  const int dialog = yv::kirn::popInt();
  const std::string line = yv::kirn::poolText(text);
  yvDlgListAdd(dialog, box, line.c_str());
}

// 189: the count stays; above it a cell is passed over and the next holds
// 1 when the count was 0. Without an operand the run ends.
void skipChars() {
  if (Kirn_Machine.operand == 0) {
    Show_Message(kInvalidOperandMessage);
    Kirn_Halt();
    yv::kirn::pushInt(1);
    return;
  }
  const int n = getInt(Kirn_Machine.sp);
  yv::kirn::moveSp(1);
  Kirn_Skip_Chars(n);
  yv::kirn::pushInt(n == 0 ? 1 : 0);
}

}  // namespace

void Kirn_Ops_180() {
  switch (Kirn_Machine.opcode) {
    case 180: openInMode(); break;
    case 181: setPen(); break;
    case 182: break;
    case 183: setHatch(); break;
    case 184: deleteFreePoints(); break;
    case 185: clearDrawing(); break;
    case 186: setLineStyle(); break;
    case 187: listBoxLine(); break;
    case 188: selectFile(); break;
    case 189: skipChars(); break;
    default: break;
  }
}
