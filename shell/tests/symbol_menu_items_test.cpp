// Every item of the Symbol menu and of Set > Tags reaches a built symbol
// command, except the bitmap operations whose pictures are not part of the
// program yet.
#include <gtest/gtest.h>

#include <set>

#include "gui/command_path.h"
#include "shell/menu_catalogue.h"
#include "shell/menu_tree_dispatch.h"
#include "symbols/symbol_commands.h"

namespace {

// The command identifiers of the items that say they are not available.
std::set<int> unavailableSymbolItems(int& symbolItems) {
  std::set<int> unavailable;
  symbolItems = 0;
  for (const yv::Menu_Node& node : yv::menuTree()) {
    for (const yv::Menu_Call& call : node.calls) {
      if (call.routine == "preset") yvSetMenuOption(call.args[0], call.args[1]);
      if (call.routine == "preset2") yvSetMenuOption2(call.args[0], call.args[1]);
      if (call.routine != "Symbol_Command") continue;
      ++symbolItems;
      if (!Symbol_Command_Built(call.args[0], call.args[1])) unavailable.insert(node.id);
    }
    yv::dropUntakenPresets();
  }
  return unavailable;
}

TEST(SymbolMenuItems, AllButPictureBitmapsAreBuilt) {
  int symbolItems = 0;
  const std::set<int> unavailable = unavailableSymbolItems(symbolItems);
  EXPECT_GT(symbolItems, 60) << "the Symbol menu, Set > Tags and the dimension font";
  // The bitmap operations but Remove All Bitmaps, Delete Bitmap and Re-Size
  // Bitmap.
  const std::set<int> expected = {501, 503, 504};
  EXPECT_EQ(unavailable, expected);
}

}  // namespace
