// The engine side's read of a text slot: the whole name comes back in a
// field of the name width, whatever the field held before.
#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "exchange/dxf_blocks.h"
#include "exchange/import_slots.h"
#include "exchange/tests/exchange_fixture.h"

namespace {

class DxfTextSlot : public yv::test::ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    connectHooks(true);
  }
};

TEST_F(DxfTextSlot, TheNameComesBackWhateverTheFieldHeld) {
  const std::string name = "xref_part_ac1015";
  for (const std::string& before : {std::string(), std::string("AB"), std::string(300, 'x')}) {
    yv::import_slots::setSlotText(1, name);
    int slot = 1, length = -1;
    std::string text = before;
    Dxf_Get_Text_Slot(slot, text, length);
    EXPECT_EQ(text.size(), static_cast<std::size_t>(yv::dxf_blocks::kNameChars)) << before.size();
    EXPECT_EQ(length, static_cast<int>(name.size())) << before.size();
    EXPECT_EQ(std::string(yv::trimmedRight(text)), name) << before.size();
  }
}

TEST_F(DxfTextSlot, ASlotOutOfRangeReadsTheFirst) {
  yv::import_slots::setSlotText(1, "FIRST");
  for (int slot : {0, -3, 99}) {
    int length = 0;
    std::string text;
    Dxf_Get_Text_Slot(slot, text, length);
    EXPECT_EQ(std::string(yv::trimmedRight(text)), "FIRST") << slot;
  }
}

}  // namespace
