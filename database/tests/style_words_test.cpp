/*
 * Checks integer words whose bit ranges carry several values against results worked out by hand.
 * Style words hold a pen in the low bits and a style above it; they are packed and then read back
 * through more than one reader, which must agree. The tabled layer words and signed references are
 * given ready-made and only decoded.
 */
#include <gtest/gtest.h>

#include "database/entity_refs.h"
#include "database/style_words.h"

namespace {

// codeAfter is what Make_Style_Word leaves in its third argument, which is both input and output.
// The readers must find the same style in the word.
struct MakeCase {
  int pen, code, word, codeAfter;
};
class MakeStyle : public ::testing::TestWithParam<MakeCase> {};
TEST_P(MakeStyle, PenInBits0To9AndStyleInBits11To14) {
  const MakeCase c = GetParam();
  int word = 0, code = c.code;
  Make_Style_Word(word, c.pen, code);
  EXPECT_EQ(word, c.word);
  EXPECT_EQ(code, c.codeAfter);
  int pen = -1, style = -1;
  Split_Style_Word(word, pen, style);
  EXPECT_EQ(pen, c.pen);
  EXPECT_EQ(style, c.codeAfter);
  EXPECT_EQ(Pen_Of_Style_Word(word), c.pen);
  EXPECT_EQ(Line_Style_Of(word), c.codeAfter);
  // Bit 10 lies between the two fields and stays clear even for pen 1023, which fills bits 0 to 9.
  EXPECT_EQ(word & (1 << 10), 0);
}
// One style step is worth 2048, so pen 5 with code 3 gives 3 * 2048 + 5 = 6149. Codes above 15
// keep their low four bits (19 gives 3, 40 gives 8), but a negative code becomes 0; the low bits
// of -3 would be 13.
INSTANTIATE_TEST_SUITE_P(
    Table, MakeStyle,
    ::testing::Values(MakeCase{5, 3, 6149, 3}, MakeCase{5, 19, 3 * 2048 + 5, 3},
                      MakeCase{5, 16, 5, 0}, MakeCase{5, 31, 15 * 2048 + 5, 15},
                      MakeCase{5, 40, 8 * 2048 + 5, 8}, MakeCase{5, -3, 5, 0}, MakeCase{0, 0, 0, 0},
                      MakeCase{63, 15, 15 * 2048 + 63, 15}, MakeCase{1023, 8, 8 * 2048 + 1023, 8}));

TEST(StyleWords, SetStyleBitsKeepsTheHighBits) {
  int word = 6149;
  Set_Style_Bits(word, 7);
  EXPECT_EQ(word, 6151);
  word = static_cast<int>(0xABCD0000u) | 6149;
  // The old 5 is replaced by 9, not merged with it: an OR would leave 13. The first pair cannot
  // tell, as 5 | 7 is 7.
  Set_Style_Bits(word, 9);
  EXPECT_EQ(word, static_cast<int>(0xABCD0000u) | 6144 | 9);
  EXPECT_EQ(Line_Style_Of(word), 3);
}

// The code is read from bits 11-14 only: bit 15 and the high half never
// change it.
TEST(StyleWords, LineStyleIsReadFromBits11To14) {
  EXPECT_EQ(Line_Style_Of((1 << 15) | (3 << 11) | 7), 3);
  EXPECT_EQ(Line_Style_Of(static_cast<int>(0xFFFF0000u) | (12 << 11)), 12);
  int pen = 0, code = 0;
  Split_Style_Word((1 << 15) | (5 << 11) | 9, pen, code);
  EXPECT_EQ(pen, 9);
  EXPECT_EQ(code, 5);
}

// A refused pen is stored as 0 while the style still goes in. The word starts with all bits set,
// so a bit left over would show.
TEST(StyleWords, PenBeyondTenBitsIsRefused) {
  for (const int pen : {1024, 5000, -1}) {
    int word = -1, code = 3;
    Make_Style_Word(word, pen, code);
    EXPECT_EQ(word, 3 * 2048) << pen;
    EXPECT_EQ(Line_Style_Of(word), 3) << pen;
  }
}

TEST(StyleWords, ThreeFieldForm) {
  int word = 0;
  // The largest values need 6, 4 and 5 bits and together fill the low 15.
  Pack_Style_Fields(word, 63, 15, 31);
  EXPECT_EQ(word, 0x7FFF);
  Pack_Style_Fields(word, 5, 2, 9);
  int pen = 0, b = 0, c = 0;
  Split_Style_Fields(word, pen, b, c);
  EXPECT_EQ(pen, 5);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 9);
}

struct LayerWordCase {
  int word;
  int layer, colour, flag, bit30, bit31;
};
class LayerWords : public ::testing::TestWithParam<LayerWordCase> {};
TEST_P(LayerWords, Fields) {
  const LayerWordCase c = GetParam();
  EXPECT_EQ(yv::layerOfWord(c.word), c.layer);
  EXPECT_EQ(yv::colourOfWord(c.word), c.colour);
  EXPECT_EQ(Flag_Bit_Of(c.word), c.flag);
  EXPECT_EQ(yv::bitOfWord(c.word, 30), c.bit30);
  EXPECT_EQ(yv::bitOfWord(c.word, 31), c.bit31);
}
// The layer is bits 0 to 11 and the colour bits 20 to 29. In the last case 4096 sets bit 12,
// outside the layer, which therefore reads 0.
INSTANTIATE_TEST_SUITE_P(
    Table, LayerWords,
    ::testing::Values(LayerWordCase{4095, 4095, 0, 0, 0, 0},
                      LayerWordCase{(1 << 19) | 7, 7, 0, 1, 0, 0},
                      LayerWordCase{(1023 << 20) | 1, 1, 1023, 0, 0, 0},
                      LayerWordCase{static_cast<int>(0xC0000002u), 2, 0, 0, 1, 1},
                      LayerWordCase{(5 << 20) | (1 << 19) | 4096, 0, 5, 1, 0, 0}));

TEST(StyleWords, PutFlagBitTouchesOnlyBit19) {
  int word = static_cast<int>(0xFFF7FFFFu);
  Put_Flag_Bit(word, 1);
  EXPECT_EQ(word, -1);
  Put_Flag_Bit(word, 7);  // any other value clears
  EXPECT_EQ(word, static_cast<int>(0xFFF7FFFFu));
}

struct RefCase {
  int reference, cls, n;
};
class SignedRefs : public ::testing::TestWithParam<RefCase> {};
TEST_P(SignedRefs, DecodeClassAndNumber) {
  const RefCase c = GetParam();
  int line = 9, circle = 9, curve = 9, plane = 9, symbol = 9, dimension = 9;
  EXPECT_EQ(Entity_Word_Class(c.reference, line, circle, curve, plane, symbol, dimension), c.cls);
  // Classes from 2 up set one of the six flags to 1, classes 0 and 1 none. A flag left at its
  // starting 9 would spoil the sum.
  EXPECT_EQ(line + circle + curve + plane + symbol + dimension, c.cls >= 2 ? 1 : 0);
  int cls = 0, n = 0;
  yv::decodeSignedReference(c.reference, cls, n);
  EXPECT_EQ(n, c.n);
}
// Below zero, -(40000000 + 5) is number 5 of class 3, and each further ten million is the next
// class. -39999999 is still class 2, just short of the first offset.
INSTANTIATE_TEST_SUITE_P(
    Table, SignedRefs,
    ::testing::Values(RefCase{-5, 2, 5}, RefCase{5, 1, 5}, RefCase{-(40000000 + 5), 3, 5},
                      RefCase{-(50000000 + 2), 4, 2}, RefCase{-(60000000 + 3), 5, 3},
                      RefCase{-(70000000 + 4), 6, 4}, RefCase{-(80000000 + 1), 7, 1},
                      RefCase{0, 0, 0}, RefCase{-39999999, 2, 39999999}));

}  // namespace
