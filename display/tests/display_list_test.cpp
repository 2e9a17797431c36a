// The display list: items numbered from 1 while a list is open, raw
// records behind them, and the last item kept whether stored or not.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "display/display_state.h"

namespace {

using yv::Display_Item;

TEST(DisplayList, ItemsAreStoredInOrderWhileAListIsOpen) {
  ASSERT_TRUE(yv::openDisplayList());
  Record_Display_Item(101, 1.0, 2.0, 3.0);
  Record_Display_Item(330, 7);  // an item with one integer value
  Record_Display_Item(102, 4.0, 5.0, 6.0);
  EXPECT_EQ(Display_List_State.count, 3);
  // Item 330 was given one value, and its two remaining values read back as 0.
  EXPECT_EQ(yv::displayListItems(),
            (std::vector<Display_Item>{{101, 1, 2, 3}, {330, 7, 0, 0}, {102, 4, 5, 6}}));
  yv::closeDisplayList();
}

// Code 99 overwrites lastItem, code included, but takes no place in the open list, so the count
// stays at 1.
TEST(DisplayList, ItemNinetyNineOnlyUpdatesTheLastItem) {
  ASSERT_TRUE(yv::openDisplayList());
  Record_Display_Item(101, 1.0, 2.0, 3.0);
  Record_Display_Item(99, 8.0, 9.0, 10.0);
  EXPECT_EQ(Display_List_State.count, 1);
  EXPECT_EQ((std::vector<double>(Display_List_State.lastItem, Display_List_State.lastItem + 4)),
            (std::vector<double>{99, 8, 9, 10}));
  yv::closeDisplayList();
}

// This needs every earlier test to have closed its list, since the state is global and an open one
// would store the item.
TEST(DisplayList, WithoutAnOpenListOnlyTheLastItemIsKept) {
  Record_Display_Item(102, 4.0, 5.0, 6.0);
  const double record[4] = {1, 2, 3, 4};
  Record_Display_Record(record);
  EXPECT_EQ(Display_List_State.count, 0);
  // The raw record holds 2 at this index, so 4.0 shows that records do not replace the last item.
  EXPECT_EQ(Display_List_State.lastItem[1], 4.0);
  // Asking for an item that was not stored gives zeros.
  EXPECT_EQ(yv::displayListItem(1), (Display_Item{0, 0, 0, 0}));
}

TEST(DisplayList, RawRecordsFollowTheirItemUnchanged) {
  ASSERT_TRUE(yv::openDisplayList());
  Record_Display_Item(167, 0.0, 0.0, 0.0);
  // Eight 32-bit integers fill the same 32 bytes as an item's four doubles, so the record takes
  // one whole place in the list, number 2 here.
  std::int32_t colours[8] = {0x102030, 0x405060, 7, 8, 9, 10, 11, 12};
  Record_Display_Record(colours);
  ASSERT_EQ(Display_List_State.count, 2);
  std::int32_t back[8] = {};
  Get_Rec32(Display_List_State.items, 2, back);
  // The bytes are compared, since these integers must come back as they were and not be converted
  // as numbers.
  EXPECT_EQ(std::memcmp(back, colours, sizeof back), 0);
  yv::closeDisplayList();
  EXPECT_EQ(Display_List_State.items, nullptr);
}

TEST(DisplayList, AListGrowsPastOnePage) {
  ASSERT_TRUE(yv::openDisplayList());
  // Each item carries its own number and its negative, so an item lost or moved while the list
  // grows shows up when read by number.
  for (int i = 1; i <= 1000; ++i) Record_Display_Item(102, i, -i, 0.0);
  EXPECT_EQ(yv::displayListItem(1000), (Display_Item{102, 1000, -1000, 0}));
  EXPECT_EQ(yv::displayListItem(129), (Display_Item{102, 129, -129, 0}));
  yv::closeDisplayList();
}

}  // namespace
