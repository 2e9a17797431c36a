// Opcodes 660-669: the drawing's export, reference symbols unpacked,
// multi-page printing, the main menu's sweep, the display factor, the
// drawing window and messages to it, the undo switch, the nearest symbol
// and the drawing file extension.
#include <string>

#include "base/fixed_text.h"
#include "database/entity_class.h"
#include "database/file_name_forms.h"
#include "database/journal.h"
#include "database/nearest_entities.h"
#include "database/pick_kinds.h"
#include "database/records.h"
#include "files/multi_page_command.h"
#include "geometry/drawing_scale.h"
#include "graphics/input_state.h"
#include "kirn/cells.h"
#include "kirn/kirn_file_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "shell/main_menu_sweep.h"
#include "symbols/reference_commands.h"
#include "symbols/symbol_services.h"

using namespace yv::kirn;

namespace {

constexpr int kUnpackReferences = 2;
constexpr int kSweepMode = 1;
// The nearest symbol without asking the user to confirm a candidate.
constexpr int kBestWithoutAsking = 9999;
constexpr std::size_t kExtensionChars = 4;

// 660: the name in the variable's string, given back as the export leaves
// it; the status replaces the variable's address.
void exportDrawing() {
  int options = popInt();
  const int address = getInt(Kirn_Machine.sp);
  std::string name = poolText(getInt(address));
  int status = 0;
  Kirn_Export_Dxf_Dwg(name, options, status);
  putInt(address, newPoolString(std::string(yv::trimmedRight(name))));
  putInt(Kirn_Machine.sp, status);
}

// 661: the unpacking of reference symbols with the replace mark set while
// it runs when the program asks for it; the mark is off afterwards.
void unpackReferences() {
  Reference_Symbol_State.replaceMark = popInt() != 0 ? 1 : 0;
  Change_Reference_Symbol(kUnpackReferences);
  Reference_Symbol_State.replaceMark = 0;
}

// 664: the factor itself, not recorded in the display list.
void displayFactor() { Drawing_Scale_Common.displayFactor = getReal(Kirn_Machine.sp); }

void drawingWindow() {
  int handle = 0;
  get_window_handle(handle);
  putInt(getInt(Kirn_Machine.sp), handle);
}

// 666: only a window of this program takes the message; any other handle is
// refused quietly (a program may not reach into other programs' windows).
void postMessage() {
  int second = popInt();
  int first = popInt();
  int message = popInt();
  int handle = popInt();
  post_to_window(handle, message, first, second);
}

// 667: the switch as the journal keeps it, 0 for a drawing without points
// and lines (symbols alone make no change worth undoing here).
int journalSwitch() {
  const bool empty =
      Drawing_Counts.inUse(yv::kPointClass) == 0 && Drawing_Counts.inUse(yv::kLineClass) == 0;
  return empty ? 0 : Journal.journalSwitch;
}

void nearestSymbol() {
  const int address = popInt();
  double z = popReal();
  double y = popReal();
  double x = popReal();
  int found = 0, mode = kBestWithoutAsking, confirmed = 0;
  Find_Nearest_Symbol(found, x, y, z, mode, confirmed, yv::pick_kinds::kEverySymbol);
  if (found < 0) found = 0;
  putInt(address, found);
  pushInt(found > 0 ? 1 : 0);
}

// 669: the first four characters; an empty text leaves the extension as it
// is, since drawing file names need one.
void drawingExtension() {
  const std::string text = poolText(getInt(Kirn_Machine.sp)).substr(0, kExtensionChars);
  if (!text.empty()) File_Name_Folders.storeExtension = text;
}

}  // namespace

void Kirn_Ops_660() {
  switch (Kirn_Machine.opcode) {
    case 660: exportDrawing(); break;
    case 661: unpackReferences(); break;
    case 662: start_multi_page(); break;
    case 663: Main_Menu_Sweep(kSweepMode); break;
    case 664: displayFactor(); break;
    case 665: drawingWindow(); break;
    case 666: postMessage(); break;
    case 667: pushInt(journalSwitch()); break;
    case 668: nearestSymbol(); break;
    case 669: drawingExtension(); break;
    default: break;
  }
}
