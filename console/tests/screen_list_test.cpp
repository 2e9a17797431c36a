#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/option_lists.h"
#include "console/screen_list.h"
#include "graphics/tests/panel_clicks.h"
#include "gui/message_boxes.h"
#include "gui/dialog_script.h"
#include "console_fixture.h"

namespace {

// The lists are on-screen panels: the test clicks their cells as a user
// does (cell 0: Escape).
class ScreenList : public yv::test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    clicks_ = std::make_unique<yv::test::Panel_Clicks>();
    ASSERT_TRUE(clicks_->open());
  }
  void TearDown() override {
    clicks_.reset();
    ConsoleTest::TearDown();
  }
  void pick(std::vector<yv::test::Panel_Clicks::Click> cells) { clicks_->script(cells); }
  std::unique_ptr<yv::test::Panel_Clicks> clicks_;
};

std::string slot(int n) { return yv::optionTexts()[static_cast<std::size_t>(n - 1)]; }

// Messages 1103 and 1104 hold the fourteen terminator names after "None".
TEST_F(ScreenList, PagesFilledFromConsecutiveMessagesAndTheRestBlank) {
  pick({{6}});
  int choice = 0, kind = 0;
  Screen_List_Pick_Paged(choice, 675, 1103, 15, 1, -2, kind);
  EXPECT_EQ(choice, 6);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(slot(1), "None    ");
  EXPECT_EQ(slot(9), "Slash   ");
  EXPECT_EQ(slot(10), "Double  ");
  EXPECT_EQ(slot(14), "Integral");
  for (int n = 19; n <= 36; ++n) EXPECT_EQ(slot(n), "        ") << n;
}

struct OrderCase {
  int startMessage;
  std::vector<int> picks;  // blank items are asked again
  int choice, kind;
};

class ScreenListOrder : public ScreenList, public ::testing::WithParamInterface<OrderCase> {};

// Nine items of two words over the same two pages: item after item (the
// last two items blank) or each word on a page of its own (none blank). A
// blank item shows the panel again; Escape there chooses nothing.
TEST_P(ScreenListOrder, ItemAfterItemOrWordByWord) {
  std::vector<yv::test::Panel_Clicks::Click> cells;
  for (const int p : GetParam().picks) cells.push_back({p});
  pick(cells);
  int choice = 0, kind = 0;
  Screen_List_Pick_Paged(choice, 675, GetParam().startMessage, 9, 2, 0, kind);
  EXPECT_EQ(choice, GetParam().choice);
  EXPECT_EQ(kind, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Table, ScreenListOrder,
                         ::testing::Values(OrderCase{-1103, {8, 3}, 3, 1},
                                           OrderCase{-1103, {9, 0}, 0, 4},
                                           OrderCase{1103, {8}, 8, 1}, OrderCase{1103, {9}, 9, 1},
                                           OrderCase{-1103, {7}, 7, 1}));

TEST_F(ScreenList, CountsBeyondTheSlotsPickOnlyWhatThereIs) {
  {
    // Item 60 lies past the slots: it has no cell, the panel nothing to take.
    const yv::test::Unanswered_Questions nobody;
    int choice = 0, kind = 0;
    Screen_List_Pick_Paged(choice, 675, -1103, 100, 3, 0, kind);
    EXPECT_EQ(kind, 4);
  }
  int choice = 0, kind = 0;
  pick({{2}});
  Screen_List_Pick_Paged(choice, 675, 1103, 100, 3, 0, kind);
  EXPECT_EQ(choice, 2);
  EXPECT_EQ(kind, 1);
  pick({{0}});
  Screen_List_Pick_Paged(choice, 675, 1103, 0, 1, 0, kind);
  EXPECT_EQ(kind, 4);
}

}  // namespace
