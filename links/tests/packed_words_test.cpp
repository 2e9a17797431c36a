// A packed entity word split into its halves, and a stored text fetched by
// its reference.
#include "links/packed_words.h"

#include <gtest/gtest.h>

#include <string>

#include "attributes/tests/control_file_fixture.h"
#include "console/text_buffers.h"
#include "database/symbol_text.h"
#include "database/tests/journal_fixture.h"

namespace {

// Bits 0 to 15 are the low half, bits 16 to 18 the three bits and bits 24 to 31 the upper byte.
// 0x1234ABCD gives 0xABCD, then 0x34 & 7 = 4, then 0x12. Bits 19 to 23 are not reported, as
// 0x80080000 shows.
TEST(PackedWords, AnAttributeWordSplitsIntoItsHalvesBitsAndUpperByte) {
  const struct {
    unsigned word;
    int low, bits, upper;
  } cases[] = {
      {0x00000000u, 0, 0, 0},         {0x0007FFFFu, 0xFFFF, 7, 0},
      {0x1234ABCDu, 0xABCD, 4, 0x12}, {0xFFFF0001u, 1, 7, 0xFF},  // the high half unsigned
      {0x80080000u, 0, 0, 0x80},
  };
  for (const auto& c : cases) {
    int low = -1, bits = -1, upper = -1;
    // Words from 0x80000000 up arrive as negative integers, yet the upper byte must come out as
    // 0xFF, not -1.
    Split_Attribute_Word(static_cast<int>(c.word), low, bits, upper);
    EXPECT_EQ(low, c.low) << std::hex << c.word;
    EXPECT_EQ(bits, c.bits) << std::hex << c.word;
    EXPECT_EQ(upper, c.upper) << std::hex << c.word;
  }
}

class PackedText : public yv::test::FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    yv::test::freshTextStore();
  }
};

TEST_F(PackedText, AStoredTextComesBackByItsReference) {
  const int ref = yv::storeSymbolText("PLAN.JPG");
  int length = -1;
  // The text lands in the shared buffer, where only the first length characters count.
  Fetch_Packed_Text(ref, length);
  EXPECT_EQ(length, 8);
  EXPECT_EQ(std::string(Text_Buffers.text.view()).substr(0, 8), "PLAN.JPG");
  Fetch_Packed_Text(0, length);
  EXPECT_EQ(length, 0) << "no text";
}

}  // namespace
