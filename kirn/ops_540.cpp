// Opcodes 540-549: the screen layout and the tool-bar mode, the window's
// background, the output line written without a line end, the album page
// of a folder, the File group's item 10, dialog events, the rubber band,
// and an entity of any kind deleted by its reference.
#include <string>

#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "database/entity_operations.h"
#include "database/program_tables.h"
#include "files/file_commands.h"
#include "graphics/input_state.h"
#include "graphics/rubber_band.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/toolbar.h"
#include "kirn/cells.h"
#include "kirn/kirn_entity_ref.h"
#include "kirn/kirn_files.h"
#include "kirn/line_output_word.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "links/album_page.h"
#include "shell/presentation_settings.h"

namespace {

using yv::kirn::getInt;
using yv::kirn::popInt;
using yv::kirn::putInt;

constexpr std::size_t kFolderChars = 256;

int top() { return getInt(Kirn_Machine.sp); }

void toolbarMode() { putInt(top(), get_toolbar_mode()); }

// 542: a negative red or gradient kind goes back to the default background.
void background() {
  const int kind = popInt(), blue = popInt(), green = popInt(), red = popInt();
  Set_Canvas_Colour(red, green, blue, kind);
}

// 543: the line followed by a blank into the selected file; with no file
// selected the line goes to the message line.
void writeLineWithoutEnd() {
  if (Line_Output_Off_Word == 1) return;
  std::string text;
  int fileNumber = 0;
  constexpr int kNoLineEnd = 0;
  Kirn_Write_Line(kNoLineEnd, text, fileNumber);
  if (fileNumber == 0) Put_Message_Line_2(text, static_cast<int>(text.size()));
}

// 544: pops l and o; the folder's string stays on the stack.
void albumPage() {
  const int layoutWord = popInt();
  const int optionWord = popInt();
  std::string folder = yv::kirn::poolText(top());
  if (folder.size() > kFolderChars) folder.resize(kFolderChars);
  Photo_Album_Command(folder, optionWord, layoutWord);
}

void fileItemTen() {
  constexpr int kMenuMode = 1, kItem = 10;
  int status = 1;
  File_Command_Group(kMenuMode, kItem, status);
}

// 546: a pending window message first (a key typed meanwhile reaches its
// ring), then the dialog's next event into the three variables.
void dialogEvent() {
  const int bAddress = popInt(), aAddress = popInt(), idAddress = popInt();
  const int dialog = popInt();
  char pending = 0;
  read_key(pending);
  int value = 0, notification = 0;
  putInt(idAddress, yv::dialogWaitEvent(dialog, value, notification, kDlgCancelId));
  putInt(aAddress, value);
  putInt(bAddress, notification);
}

void rubberBandOff() {
  Rubber_Band_Off();
  int normal = yv::echo::kModeNormal;
  set_cursor_mode(normal);
}

// 549: shown marked, then deleted with its undo record; a point reference
// acts on every entity that uses the point; a plane is shown erased first.
void deleteByReference() {
  using namespace yv::kirn;
  using namespace yv::entity_mode;
  const Entity_Ref e = decodeEntityRef(getInt(top()));
  if (e.kind == 0) return;
  using Operation = void (*)(int, int);
  Operation operation = Point_Entities_Operation;
  int firstMode = kMark;
  switch (e.kind) {
    case kLineBit: operation = Line_Operation; break;
    case kCurveBit: operation = Curve_Operation; break;
    case kCircleBit: operation = Circle_Operation; break;
    case kSymbolBit: operation = Symbol_Operation; break;
    case kDimensionBit: operation = Dimension_Operation; break;
    case kPlaneBit:
      operation = Plane_Operation;
      firstMode = kErase;
      break;
    default: break;
  }
  operation(e.number, firstMode);
  operation(e.number, kDeleteJournalled);
}

}  // namespace

void Kirn_Ops_540() {
  switch (Kirn_Machine.opcode) {
    case 540: Set_Screen_Mode(top()); break;
    case 541: toolbarMode(); break;
    case 542: background(); break;
    case 543: writeLineWithoutEnd(); break;
    case 544: albumPage(); break;
    case 545: fileItemTen(); break;
    case 546: dialogEvent(); break;
    case 547: Rubber_Band_On(popInt()); break;
    case 548: rubberBandOff(); break;
    default: deleteByReference(); break;
  }
}
