
#include "base/pending.h"
#include "console/command_not_available.h"
#include "database/pick_deletion.h"
#include "links/bitmap_symbols.h"
#include "symbols/symbol_commands.h"

bool Symbol_Command_Built(int item) { return item == yv::symbol_group::kDelete; }

// Pending: of the symbol command group only Delete is built; the other
// items say so on the message line.
void Symbol_Command(int& item, int& mode) {
  YV_PENDING();
  using namespace yv::symbol_group;
  if (item == kDelete) {
    if (mode == kDeleteByPicking || mode == kDeleteInReverse) {
      Delete_Symbols_By_Picking(mode, kSymbolsAndTexts);
      return;
    }
    if (mode == kDeleteBitmap) {
      Delete_Symbols_By_Picking(kDeleteByPicking, kBitmaps);
      return;
    }
    if (mode == kRemoveAllBitmaps) {
      Reload_Bitmap_Symbols(0, 0);
      return;
    }
  }
  Show_Command_Not_Available("Symbol", item);
}
