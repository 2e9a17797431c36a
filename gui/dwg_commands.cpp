/*
 * Both commands set the menu option first and then call the file command group; they differ only
 * in the item, 1 or 2.
 */
#include "gui/dwg_commands.h"

#include "files/file_commands.h"
#include "gui/command_path.h"

namespace {
constexpr int kDwgOption = 8, kDwgVariant = 1;
constexpr int kFileGroup = 1, kOpenItem = 1, kSaveItem = 2;

void runDwg(int item) {
  yvSetMenuOption(kDwgOption, kDwgVariant);
  int flag = 1;
  File_Command_Group(kFileGroup, static_cast<int>(item), flag);
}
}  // namespace

void yvDwgImportCommand() { runDwg(kOpenItem); }
void yvDwgExportCommand() { runDwg(kSaveItem); }
