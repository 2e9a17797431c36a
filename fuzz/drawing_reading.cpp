/*
 * Puts the engine back to a blank drawing and opens a store at a named entry for reading. A store
 * that opened with success stays open until closeStore is called; after a false answer there is
 * nothing left to close.
 */
#include "fuzz/drawing_reading.h"

#include "base/text_window.h"
#include "commands/database_hooks.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/store_chain.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/sub_drawing_table.h"
#include "files/tests/cleared_drawing.h"
#include "fuzz/fuzz_support.h"

namespace yv::fuzz {

void startFromClearedDrawing() {
  // A static local, so the prompt file is set on the first call only, while the resets below run
  // on each call.
  static const bool catalogueFound = [] {
    resetMessageCatalogue();
    return setPromptFile(installFolder() + "/INIFILES/YVDATA.970");
  }();
  (void)catalogueFound;
  // The readers' circles are stored through the commands, as in the program.
  yv::installCommandHooks();
  yv::store::resetStoreState();
  yv::resetPromptLine();
  yv::test::clearDrawingForFiles();
  yv::composition::resetTable();
  clearTextWindowLines();
}

bool openStoreAtEntry(const std::string& file, const std::string& name, int directory) {
  Store_File_State.writeIntent = 0;
  int status = 0;
  Open_Store(yv::fixedField(file, 256), 1, status);
  if (status != 0) return false;
  int first = 0;
  std::string entry = yv::fixedField(name, 32);
  // The directory goes in doubled: 2 for sub-drawings, -2 for composed drawings. A first record of
  // 0 or below counts as no such entry.
  Store_Directory(first, 2 * directory, entry, 0);
  if (first <= 0) {
    closeStore();
    return false;
  }
  Set_Store_Record(first);
  Set_Store_Word_Pos(999);
  return true;
}

void closeStore() { Close_Store(-1); }

}  // namespace yv::fuzz
