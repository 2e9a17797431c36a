#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "shell/text_slots.h"

namespace {
TEST(TextSlots, NumbersOutsideTheTableMeanSlotOne) {
  for (int n : {0, 82, -5}) {
    Set_Text_Slot(1, "one", 3);
    Set_Text_Slot(n, "other", 5);
    EXPECT_EQ(yv::textSlot(1), "other") << n;
  }
  Set_Text_Slot(81, "last", 4);
  EXPECT_EQ(yv::textSlot(81), "last");
}

TEST(TextSlots, ALongTextKeepsItsFirst256Characters) {
  const std::string text = std::string(250, 'a') + std::string(50, 'b');
  Set_Text_Slot(7, text, 300);
  EXPECT_EQ(yv::textSlotLength(7), 256);
  std::string field(300, '#');
  int length = 0;
  Get_Text_Slot(7, field, length);
  EXPECT_EQ(length, 256);
  EXPECT_EQ(field, yv::fixedField(text.substr(0, 256), 300));
}

TEST(TextSlots, TrailingBlanksAndTheGivenLengthBoundTheText) {
  Set_Text_Slot(8, "NAME.DTA      ", 14);
  EXPECT_EQ(yv::textSlotLength(8), 8);
  Set_Text_Slot(8, "NAME.DTA", 4);
  EXPECT_EQ(yv::textSlot(8), "NAME");
}

TEST(TextSlots, AnEmptySlotReadsAsABlankField) {
  Set_Text_Slot(9, "", 0);
  std::string field = "leftovers";
  int length = -1;
  Get_Text_Slot(9, field, length);
  EXPECT_EQ(field, std::string(9, ' '));
  EXPECT_EQ(length, 0);
}

TEST(TextSlots, AShortFieldGetsTheBeginningOfTheSlot) {
  Set_Text_Slot(10, "ABCDEFGH", 8);
  std::string field(3, ' ');
  int length = 0;
  Get_Text_Slot(10, field, length);
  EXPECT_EQ(field, "ABC");
  EXPECT_EQ(length, 3);
}
}  // namespace
