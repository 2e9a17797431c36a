/*
 * Runs one entity command between Begin_Command and End_Entity_Command, after an optional layer
 * check.
 */
#include "commands/entity_group_item.h"

#include "commands/command_end.h"
#include "database/edit_permission.h"
#include "links/command_start.h"

namespace yv::command_group {

namespace {
// The class Check_Layer_Edit_Allowed is asked about for entity commands.
constexpr int kLayerCheckClass = 1;
}  // namespace

void runEntityItem(int beginCode, bool checkLayer, void (*run)(int item, int& mode), int item,
                   int& mode) {
  Begin_Command(beginCode);
  if (checkLayer) {
    // Only the value 1 stops the item; any other answer lets it run.
    int declined = 0;
    Check_Layer_Edit_Allowed(kLayerCheckClass, declined);
    if (declined == 1) return;
  }
  // What run writes to mode reaches the caller.
  run(item, mode);
  End_Entity_Command();
}

}  // namespace yv::command_group
