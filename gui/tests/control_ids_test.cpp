// Control ids handed out, freed and mapped back to their values.
#include <vector>

#include "gui/tests/toolkit_fixture.h"

using guitest::Toolkit;
using guitest::ToolkitUp;

// Hands out control and menu ids from one shared table, frees them and reads back the value kept
// with each. Ids start at 10000 and a freed one is used again before any higher one. The later
// tests follow the same table as it grows and is released, and as controls are created and closed.
TEST_F(Toolkit, IdsAreHandedOutLowestFreeFirst) {
  EXPECT_EQ(gxAllocControlId(7), 10000);
  EXPECT_EQ(gxAllocControlId(8), 10001);
  EXPECT_EQ(gxAllocMenuId(9), 10002);
  gxFreeControlId(10001);
  EXPECT_EQ(gxControlValue(10001), -1);
  EXPECT_EQ(gxAllocControlId(70), 10001);
  EXPECT_EQ(gxControlValue(10001), 70);
  EXPECT_EQ(gxControlSlotValue(10002), 9);
}

TEST_F(Toolkit, ValuesOutsideTheTableAreMinusOne) {
  for (int i = 0; i < 3; ++i) gxAllocControlId(i);
  // Three ids are in use, 10000 to 10002, so 9999 and 10003 lie just past each end. The value 0 at
  // 10000 shows that -1, not 0, means no value.
  for (int id : {9999, 10003, 100, 4000, -5}) EXPECT_EQ(gxControlValue(id), -1) << id;
  EXPECT_EQ(gxControlValue(10000), 0);
}

TEST_F(Toolkit, TheTableGrowsByTenAndStartsAgainAfterRelease) {
  for (int i = 0; i < 10; ++i) gxAllocControlId(i);
  EXPECT_EQ(_id_table.slots.size(), 10u);
  // Ids 10000 to 10009 fill the first ten slots, so the eleventh makes the table grow to 20.
  EXPECT_EQ(gxAllocControlId(10), 10010);
  EXPECT_EQ(_id_table.slots.size(), 20u);
  gxReleaseControlIds();
  EXPECT_EQ(_id_table.count, 0);
  EXPECT_EQ(gxControlValue(10005), -1);  // ids made before map to nothing
  EXPECT_EQ(gxAllocControlId(55), 10000);
}

TEST_F(ToolkitUp, ControlsTakeAnIdAndGiveItBackWhenClosed) {
  pl::WindowClass wc;
  wc.name = "TestControl";
  wc.proc = pl::defaultWindowProc;
  ASSERT_TRUE(pl::registerClass(wc));
  GxHandle control = gxCreateControl("TestControl", "text", 0, 1, 2, 30, 10, 1, 42);
  ASSERT_NE(control, 0u);
  pl::Window w{control};
  EXPECT_EQ(pl::idOf(w), 10000);
  EXPECT_EQ(pl::parentOf(w), mainWindow());
  EXPECT_EQ(gxControlValue(10000), 42);
  gxCC(control);
  EXPECT_FALSE(pl::isWindow(w));
  EXPECT_EQ(gxControlValue(10000), -1);

  EXPECT_EQ(gxCreateControl("NoSuchClass", "", 0, 0, 0, 5, 5, 1, 1), 0u);
  EXPECT_EQ(gxControlValue(10000), -1);  // a control that was not made keeps no id
  EXPECT_EQ(gxCreateControl("TestControl", "", 0, 0, 0, 5, 5, 77, 1), 0u);
}
