// The Surface and Dimension command groups: of the Surface group every item
// is built; of the Dimension group
// Delete (3), Add (2), Change (6), Dimension Pen (7), Set Defaults (9) and
// Edit Points (10, 11); every other item says on the message line that it
// is not there yet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_window.h"
#include "solids/surface_commands.h"
#include "symbols/dimension_commands.h"

namespace {

struct Group {
  const char* name;
  void (*command)(int& item, int& mode);
  bool (*built)(int item);
  std::vector<int> notBuilt;
};

TEST(SurfaceDimensionGroups, ItemsNotBuiltSaySo) {
  const Group groups[] = {{"Surface", Surface_Command, Surface_Command_Built, {}},
                          {"Dimension", Dimension_Command, Dimension_Command_Built, {1, 5, 13}}};
  for (const Group& g : groups) {
    SCOPED_TRACE(g.name);
    EXPECT_TRUE(g.built(3));
    for (int item : g.notBuilt) {
      EXPECT_FALSE(g.built(item)) << item;
      yv::clearTextWindowLines();
      int i = item, mode = 1;
      g.command(i, mode);
      const std::string expected =
          std::string(g.name) + " command " + std::to_string(item) + " is not available yet.";
      bool said = false;
      for (const std::string& line : yv::textWindowLines()) said = said || line == expected;
      EXPECT_TRUE(said) << item;
    }
  }
}

}  // namespace
