// The terminator kinds picked from their list, as the dimension defaults
// and the terminator thickness settings ask for them: the shape picked is
// taken, leaving the list takes none and keeps the kind.
#include <gtest/gtest.h>

#include <string>

#include "console/messages.h"
#include "symbols/dimension_dialogs.h"
#include "symbols/tests/palette_clicks.h"

namespace {

TEST(TerminatorChoice, ThePickedShapeIsTakenAndLeavingTheListTakesNone) {
  yv::test::Palette_Clicks clicks;
  ASSERT_TRUE(clicks.open());
  ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
  constexpr int kCircle = 5;
  clicks.script({{kCircle}, {0}});
  int kind = 2, status = -1;
  Choose_Terminator(kind, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(kind, kCircle);
  Choose_Terminator(kind, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(kind, kCircle);
  EXPECT_EQ(yv::test::Palette_Clicks::left(), 0);
  yv::resetMessageCatalogue();
}

}  // namespace
