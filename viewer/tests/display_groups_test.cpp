// Which display groups are drawn: the toggling rules by the parity of the
// mesh and negative counters, with and without a negative twin.
#include "viewer/display_groups.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

struct ToggleCase {
  bool negativePresent;
  int meshCounter, negativeCounter;
  int state, negativeState;
  int expectedState, expectedNegative;
};

class DisplayGroupToggle : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(DisplayGroupToggle, NextStates) {
  const ToggleCase& c = GetParam();
  DisplayGroupTable table;
  table.meshCounter = c.meshCounter;
  table.negativeCounter = c.negativeCounter;
  DisplayGroupEntry& e = table.groups[7];
  e.negativePresent = c.negativePresent;
  e.state = c.state;
  e.negativeState = c.negativeState;
  table.toggle(7);
  EXPECT_EQ(e.state, c.expectedState);
  EXPECT_EQ(e.negativeState, c.expectedNegative);
  // Only the counters' parity is kept.
  EXPECT_EQ(table.meshCounter, c.meshCounter % 2);
  EXPECT_EQ(table.negativeCounter, c.negativeCounter % 2);
}

constexpr int H = kGroupHidden, S = kGroupShown, M = kGroupMesh;

INSTANTIATE_TEST_SUITE_P(Rules, DisplayGroupToggle,
                         ::testing::Values(
                             // No negative twin, two-state cycle (even mesh counter).
                             ToggleCase{false, 0, 0, S, S, H, H},
                             ToggleCase{false, 0, 0, H, H, S, H},
                             ToggleCase{false, 2, 0, M, H, H, H},
                             // No negative twin, mesh on: hidden -> mesh -> shown -> hidden.
                             ToggleCase{false, 1, 0, S, H, H, H},
                             ToggleCase{false, 3, 0, H, H, M, H},
                             ToggleCase{false, 1, 0, M, H, S, H},
                             // A negative counter gives -1: nothing changes but the twin is hidden.
                             ToggleCase{false, -1, 0, S, S, S, H},
                             // With a twin, negative mode off: the two swap.
                             ToggleCase{true, 0, 0, S, H, H, S}, ToggleCase{true, 0, 0, H, S, S, H},
                             ToggleCase{true, 1, 0, M, H, S, H}, ToggleCase{true, 0, 2, H, M, H, S},
                             // With a twin, negative mode on: shown -> twin mesh -> ...
                             ToggleCase{true, 0, 1, S, H, H, M}, ToggleCase{true, 0, 1, H, M, H, S},
                             ToggleCase{true, 0, 1, H, S, M, H}, ToggleCase{true, 0, 1, M, H, S, H},
                             ToggleCase{true, 0, 1, H, H, S, H},
                             // Negative counter at -1: nothing.
                             ToggleCase{true, 0, -3, S, H, S, H}));

TEST(DisplayGroupTable, MeshModeCyclesAGroupWithoutTwin) {
  DisplayGroupTable table;
  table.meshCounter = 1;
  std::vector<int> states;
  for (int i = 0; i < 4; ++i) {
    table.toggle(5);
    states.push_back(table.groups[5].state);
  }
  EXPECT_EQ(states, (std::vector<int>{H, M, S, H}));
  // The mesh item pressed again: back to the two-state cycle.
  table.meshCounter += 1;
  table.toggle(5);
  table.toggle(5);
  EXPECT_EQ(table.groups[5].state, H);
}

TEST(DisplayGroupTable, ShowAllHideAllAndReset) {
  DisplayGroupTable table;
  table.groups[3] = {true, M, S};
  table.showAll(kGroupShown);
  EXPECT_EQ(table.groups[3].state, S);
  EXPECT_EQ(table.groups[3].negativeState, H);
  EXPECT_TRUE(table.groups[3].negativePresent);
  table.showAll(kGroupHidden);
  EXPECT_EQ(table.groups[19].state, H);
  table.reset();
  EXPECT_EQ(table.groups[3].state, S);
  EXPECT_FALSE(table.groups[3].negativePresent);
  // Out-of-range groups are left alone.
  table.toggle(20);
  table.toggle(-1);
}

}  // namespace
}  // namespace vz
