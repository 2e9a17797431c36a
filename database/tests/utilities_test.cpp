/*
 * Checks the integer stacks, the numbered memory blocks and the packing and copying helpers by
 * small worked values and by their limits. Stacks and blocks are global state shared by the tests,
 * so the stack tests start from Init_Int_Stacks and the block fixture frees its slots after each
 * test.
 */
#include <gtest/gtest.h>

#include "bridge/startup_services.h"

#include <cstring>
#include <string>
#include <vector>

#include "database/int_stacks.h"
#include "database/memory_blocks.h"
#include "database/utilities.h"

namespace {

TEST(IntStacks, PushAndPopKeepOrderAndDepthNeverBelowZero) {
  Init_Int_Stacks();
  const int in[3] = {1, 2, 3};
  int out[3] = {0, 0, 0};
  Push_Ints(in, 3);
  Pop_Ints(out, 3);
  // A group comes back in the order it was pushed, not reversed.
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[2], 3);
  Push_Double(-2.75);
  double x = 0;
  Pop_Double(x);
  EXPECT_EQ(x, -2.75);
  // The depth is set to 0 by hand to reach the floor: popping or dropping more must leave it
  // there.
  Int_Stacks.depthA = 0;
  int v = 42;
  Pop_Int(v);
  EXPECT_EQ(Int_Stacks.depthA, 0);
  Drop_Ints(5);
  EXPECT_EQ(Int_Stacks.depthA, 0);
  // Puts back the starting depth for whatever test runs next.
  Init_Int_Stacks();
}

struct PushCase {
  int n;
};
class StackGrowth : public ::testing::TestWithParam<PushCase> {};
TEST_P(StackGrowth, AnyPushFits) {
  Init_Int_Stacks();
  std::vector<int> in(static_cast<std::size_t>(GetParam().n));
  // Multiples of 7 differ in every place, so a lost or shifted entry shows.
  for (std::size_t i = 0; i < in.size(); ++i) in[i] = static_cast<int>(i) * 7;
  Push_Ints(in.data(), GetParam().n);
  Push_Words_B(in.data(), GetParam().n);
  // After the push, stack A must still have at least 1000 entries free above its depth.
  EXPECT_LE(Int_Stacks.depthA + 1000, static_cast<int>(Int_Stacks.a.size()));
  std::vector<int> out(in.size(), -1), outB(in.size(), -1);
  Pop_Ints(out.data(), GetParam().n);
  Pop_Words_B(outB.data(), GetParam().n);
  EXPECT_EQ(out, in);
  EXPECT_EQ(outB, in);
  EXPECT_EQ(Int_Stacks.depthA, yv::stacks::kStartDepth);
}
INSTANTIATE_TEST_SUITE_P(Table, StackGrowth,
                         ::testing::Values(PushCase{1}, PushCase{3075}, PushCase{3076},
                                           PushCase{5096}, PushCase{5097}, PushCase{20000}));

TEST(IntStacksDeath, StackBUnderflowIsFatal) {
  // Exit code 3 is reached only if the pop returns, and then the expected message is absent too.
  EXPECT_EXIT(
      {
        Init_Int_Stacks();
        int v[30];
        Pop_Words_B(v, 30);
        std::exit(3);
      },
      ::testing::ExitedWithCode(yv::kExitFatalStop), "Fatal_Store_Error 1");
}

class Blocks : public ::testing::Test {
 protected:
  void TearDown() override {
    for (int s = 1; s < yv::blocks::kSlots; ++s) {
      // Free_Block sets its argument to 0, so it gets a copy; given s itself, the loop would never
      // end.
      int slot = s;
      Free_Block(slot);
    }
    // A failure still waiting would hit the next test's allocation.
    yv::failNextBlockAllocations(0);
  }
};

TEST_F(Blocks, SlotsFromOneUntilFull) {
  int slot = 0, status = 9;
  Alloc_Block(10, 4, slot, 1, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(slot, 1);
  Put_Block_Int(slot, 10, 5);  // 11 elements: 0 .. 10
  EXPECT_EQ(Block_Int(slot, 10), 5);
  // Slot 1 is taken, so this fills 2 to 199; slot 0 is not handed out, and the next request gets
  // -1.
  for (int i = 2; i < yv::blocks::kSlots; ++i) Alloc_Block(1, 8, slot, 0, status);
  EXPECT_EQ(slot, 199);
  Alloc_Block(1, 4, slot, 0, status);
  EXPECT_EQ(status, -1);
}

TEST_F(Blocks, IndexesAreChecked) {
  int slot = 0, status = 0;
  Alloc_Block(10, 4, slot, 1, status);
  Put_Block_Int(slot, 11, 7);  // beyond the block: ignored
  Put_Block_Int(slot, -1, 7);
  EXPECT_EQ(Block_Int(slot, 11), 0);
  EXPECT_EQ(Block_Int(slot, -1), 0);
  EXPECT_EQ(Block_Int(57, 0), 0);  // a free slot
  int pairSlot = 0;
  Alloc_Block(2, 8, pairSlot, 1, status);
  const std::int32_t p[2] = {3, 4};
  std::int32_t q[2] = {9, 9};
  // The block runs from 0 to 2, so index 3 is ignored on writing and reads as zeros, replacing the
  // nines in q.
  Put_Block_Pair(pairSlot, 3, p);
  Get_Block_Pair(pairSlot, 3, q);
  EXPECT_EQ(q[0], 0);
  Put_Block_Pair(pairSlot, 2, p);
  Get_Block_Pair(pairSlot, 2, q);
  EXPECT_EQ(q[1], 4);
  Put_Block_Int(pairSlot, 0, 1);  // an 8-byte block is no integer block
  EXPECT_EQ(Block_Int(pairSlot, 0), 0);
}

TEST_F(Blocks, FailedAllocationFreesItsSlot) {
  yv::failNextBlockAllocations(1);
  int slot = 5, status = 0;
  Alloc_Block(10, 4, slot, 1, status);
  // 1 means that the memory was refused, unlike the -1 for a full table.
  EXPECT_EQ(status, 1);
  EXPECT_EQ(slot, 0);
  Alloc_Block(10, 4, slot, 1, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(slot, 1);  // the slot of the failed request is free again
  Free_Block(slot);
  EXPECT_EQ(slot, 0);
}

TEST(Packing, CharsAndHalves) {
  const int w = Pack_Chars4("ABCD");
  char bytes[4];
  // Compared as bytes in memory, so the check does not depend on the machine's byte order.
  std::memcpy(bytes, &w, 4);
  EXPECT_EQ(std::string(bytes, 4), "ABCD");
  int words[2];
  Chars4_To_Words(2, words, "LAYER1");
  std::string text(8, '?');
  Words_To_Chars4(2, words, text);
  EXPECT_EQ(text, "LAYER1  ");
  // Zero bytes come out as blanks.
  const int zero[1] = {0};
  Words_To_Chars4(1, zero, text);
  EXPECT_EQ(text.substr(0, 4), "    ");
  int lo = 0, hi = 0;
  Split_Halves(-1, lo, hi);
  EXPECT_EQ(lo, -1);
  EXPECT_EQ(hi, -1);
  Split_Halves_Unsigned(-1, lo, hi);
  EXPECT_EQ(lo, 65535);
  EXPECT_EQ(hi, 65535);
  int word = 0;
  // The low half is cut to 16 bits, 65535, and 2 * 65536 is added: 196607. Uncut, the sign of -1
  // would spoil the high half.
  Join_Halves(word, -1, 2);
  EXPECT_EQ(word, 196607);
  // Here the high half comes first among the results, unlike Split_Halves.
  Split_High_Signed(static_cast<int>(0xFFFE0003u), hi, lo);
  EXPECT_EQ(hi, -2);
  EXPECT_EQ(lo, 3);
  // 7 replaces the high half 1234, and the low half 5678 stays.
  Set_High_Half(word, 7, 0x12345678);
  EXPECT_EQ(word, 0x00075678);
}

TEST(Packing, TextStyleNibbles) {
  int lows[2], highs[2];
  // From the lowest digit, 4 and 2 go to lows, 3 and 1 to highs with one added, giving 4 and 2.
  // Pack_Text_Style takes the one off again.
  Split_Code_Nibbles(0x1234, lows, highs);
  EXPECT_EQ(lows[0], 4);
  EXPECT_EQ(lows[1], 2);
  EXPECT_EQ(highs[0], 4);
  EXPECT_EQ(highs[1], 2);
  int code = 0;
  Pack_Text_Style(code, lows, highs);
  EXPECT_EQ(code, 0x1234);
  // 65535 is a special case: its digits would give 15 and 16, but 0 and 1 are expected.
  Split_Code_Nibbles(65535, lows, highs);
  EXPECT_EQ(lows[0], 0);
  EXPECT_EQ(highs[1], 1);
}

TEST(Copying, PaddedCopyAndMoveToEnd) {
  std::string target(6, ' ');
  // Positions count from 1: characters 1 to 3 go to places 2 to 4, and blanks fill up to 6.
  Copy_Chars_Padded(target, 2, 6, "ABCDEF", 1, 3);
  EXPECT_EQ(target, " ABC  ");
  int values[5] = {1, 2, 3, 4, 5};
  // The second value moves to the end and the later ones close up: 1, 3, 4, 5, 2.
  Move_To_End(values, 2, 5);
  EXPECT_EQ(values[1], 3);
  EXPECT_EQ(values[3], 5);
  EXPECT_EQ(values[4], 2);
  double x = 1, y = 0;
  // The sine comes before the cosine: 1 and 0 are a quarter turn, taking (1, 0) to (0, 1).
  Rotate_2D(x, y, 1.0, 0.0);
  EXPECT_NEAR(x, 0.0, 1e-15);
  EXPECT_NEAR(y, 1.0, 1e-15);
}

}  // namespace
