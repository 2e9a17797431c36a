// The demonstration program shipped in the installed data runs: its
// procedure sums 1 to 10 and the result reaches the message line.
#include "kirn/tests/kirn_run.h"

namespace {

using DemonstrationProgram = yv::test::KirnRun;

TEST_F(DemonstrationProgram, WritesTheSumOfOneToTenToTheMessageLine) {
  const std::string demo = std::string(YV_INSTALL_DIR) + "/KIRN/DEMO/RUNDEMO";
  ASSERT_EQ(Load_Run_Kirn(demo), 1) << allShown();
  EXPECT_TRUE(shown("KIRN demonstration: the sum of 1 to 10 is 55")) << allShown();
  // The run ended cleanly: no fault report, the stack back to the globals.
  EXPECT_FALSE(std::filesystem::exists(std::string(YV_INSTALL_DIR) + "/KIRN/DEMO/ST.DUM"));
  EXPECT_EQ(Kirn_Machine.sp, 1);
  EXPECT_EQ(cellInt(0), 10);
  EXPECT_EQ(cellInt(1), 55);
}

}  // namespace
