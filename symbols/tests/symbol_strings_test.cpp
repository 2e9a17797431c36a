// Texts as symbol records: the settings packed into the record, the new
// record of a text, and the whole creation of a text.
#include <gtest/gtest.h>

#include <string>

#include "database/journal.h"
#include "database/packed_pairs.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_copy_offset.h"
#include "symbols/symbol_file_format.h"
#include "symbols/symbol_strings.h"
#include "symbols/tests/text_gap_fixture.h"

using namespace yv;
using namespace yv::test;

namespace {

class SymbolStrings : public TextGapTest {
 protected:
  void SetUp() override {
    TextGapTest::SetUp();
    // The gap option is set after the base class has run, so these tests start with it at 0
    // whatever the fixture leaves.
    Text_Gap_Settings.option = 0;
  }
  // The record call gets only a length, so the characters must be in the shared text buffer before
  // it. The record is new and still has code 0; the settings come with a later change.
  static int newRecord(const std::string& text, double x = 1, double y = 2, double z = 3) {
    Text_Buffers.text.set(text);
    int n = 0;
    New_Symbol_Record(n, static_cast<int>(text.size()), x, y, z);
    return n;
  }
};

// The font stands in the high half of the code word. The low half is 10000 for a scaled height,
// plus 100 times the justification, 10 times the first flag and the second flag: font 3, both
// flags and justification 8 give 3 << 16 with 811.
struct Packing_Case {
  const char* name;
  int presentCode;  // the code word before the change (0 a new text)
  int font, flag1, flag2, justification, scaled;
  double cosine, sine;
  int code, directionLow, directionHigh;
};

class Packing : public SymbolStrings, public ::testing::WithParamInterface<Packing_Case> {};

TEST_P(Packing, TheCodeWordAndDirectionPair) {
  const Packing_Case& c = GetParam();
  const int n = newRecord("AB");
  Load_Symbol(n);
  // The old code is written directly, because the change decides from it whether to rebuild the
  // word or to keep it.
  Current.symbol.rec.w[symbol::kCode] = c.presentCode;
  Put_Symbol(n);
  Text_Settings.scaledHeight = c.scaled;
  Change_Symbol_Record(n, c.font, c.flag1, c.flag2, c.justification, c.cosine, c.sine, 2.5, 0.8,
                       0.25, -0.5, symbol_string::kCurrentAttributes, 0);
  Load_Symbol(n);
  const Symbol_Record& r = Current.symbol.rec;
  EXPECT_EQ(r.w[symbol::kCode], c.code);
  EXPECT_EQ(lowHalf(r.w[symbol::kDirection]), c.directionLow);
  EXPECT_EQ(highHalf(r.w[symbol::kDirection]), c.directionHigh);
  EXPECT_DOUBLE_EQ(r.dbl(symbol::kHeight), 2.5);
  EXPECT_DOUBLE_EQ(r.dbl(symbol::kWidthRatio), 0.8);
  // Slant and spacing are packed as thousandths, 0.25 as 250 and -0.5 as -500. This is checked for
  // plain texts only; other kinds use the word differently, a bitmap for a value of its own.
  if (Is_Plain_Symbol_Code(c.code)) {
    EXPECT_EQ(lowHalf(r.w[symbol::kSlantSpacing]), 250);
    EXPECT_EQ(highHalf(r.w[symbol::kSlantSpacing]), -500);
  }
}

// The direction is kept in ten-thousandths, and -0.99999 must come out as -10000 with a sine of 0.
// The codes 994 and 998 stay whole whatever font and flags are given, while their direction is
// still replaced. An old plain code loses all its former parts.
INSTANTIATE_TEST_SUITE_P(
    Records, Packing,
    ::testing::Values(
        Packing_Case{"PlainLeft", 0, 1, 0, 0, 0, 0, 1.0, 0.0, 1 << 16, 10000, 0},
        Packing_Case{"FlagsAndJustification", 0, 3, 1, 1, 8, 0, 0.0, 1.0, (3 << 16) | 811, 0,
                     10000},
        Packing_Case{"ScaledHeight", 0, 2, 0, 1, 4, 1, 0.6, 0.8, (2 << 16) | 10401, 6000, 8000},
        Packing_Case{"LeftwardsSnapsToMinusOne", 0, 1, 0, 0, 0, 0, -0.99999, 0.00001, 1 << 16,
                     -10000, 0},
        Packing_Case{"BitmapKeepsItsWholeCode", 994, 7, 1, 1, 5, 1, 1.0, 0.0, 994, 10000, 0},
        Packing_Case{"ReferenceKeepsItsWholeCode", 998, 7, 0, 0, 2, 0, 0.0, -1.0, 998, 0, -10000},
        Packing_Case{"AnOldPlainCodeIsRebuilt", (5 << 16) | 201, 4, 0, 1, 3, 0, 1.0, 0.0,
                     (4 << 16) | 301, 10000, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SymbolStrings, ANewRecordHoldsItsPointTextAndCopyTurn) {
  Symbol_Copy_Offset.active = 1;
  Symbol_Copy_Offset.angles[0] = 30.0;
  Symbol_Copy_Offset.heightScale = 2.0;
  const int n = newRecord("HELLO", 4, 5, 6);
  ASSERT_GT(n, 0);
  EXPECT_EQ(symbolText(n), "HELLO");
  Load_Symbol(n);
  EXPECT_EQ(Current.symbol.rec.w[symbol::kCode], 0);
  EXPECT_DOUBLE_EQ(Current.symbol.rec.dbl(symbol::kPosition + 4), 6.0);
  EXPECT_DOUBLE_EQ(Current.symbol.rec.dbl(symbol::kAngles), 30.0);
  // The height factor goes with the next change, once.
  Change_Symbol_Record(n, 1, 0, 0, 0, 1, 0, 3.0, 1, 0, 0, -1, 0);
  Load_Symbol(n);
  EXPECT_DOUBLE_EQ(Current.symbol.rec.dbl(symbol::kHeight), 6.0);
  EXPECT_EQ(Symbol_Copy_Offset.active, 0);
  Change_Symbol_Record(-n, 1, 0, 0, 0, 1, 0, 3.0, 1, 0, 0, -1, 0);
  Load_Symbol(n);
  EXPECT_DOUBLE_EQ(Current.symbol.rec.dbl(symbol::kHeight), 3.0);
}

// One character more than fits is given, so the cut falls at the limit itself and only the last
// character is lost.
TEST_F(SymbolStrings, ATextLongerThanTheStoreKeepsItsFirst511Characters) {
  const std::string text(512, 'W');
  const int n = newRecord(text);
  EXPECT_EQ(symbolText(n), text.substr(0, 511));
}

// The last argument flips the word instead of setting it: the first change writes the boundary
// word, the second puts 0 back.
TEST_F(SymbolStrings, TheToggleSwitchesTheBoundaryWord) {
  const int n = newRecord("AB");
  Change_Symbol_Record(n, 1, 0, 0, 0, 1, 0, 3.0, 1, 0, 0, -1, 1);
  Load_Symbol(n);
  EXPECT_EQ(Current.symbol.rec.w[symbol::kTie2], symbol_string::kBoundaryWord);
  Change_Symbol_Record(-n, 1, 0, 0, 0, 1, 0, 3.0, 1, 0, 0, -1, 1);
  Load_Symbol(n);
  EXPECT_EQ(Current.symbol.rec.w[symbol::kTie2], 0);
}

// A positive number is used for the change in the step that made the text, since undoing that step
// removes the whole record. A negative number journals the record before changing it, which lets
// the first undo bring back height 3.0 and font 1 with nothing else set.
TEST_F(SymbolStrings, AChangeWithItsBeforeImageUndoesToTheOldSettings) {
  Journal_Step(0);
  const int n = newRecord("AB");
  Change_Symbol_Record(n, 1, 0, 0, 0, 1, 0, 3.0, 1, 0, 0, -1, 0);
  Journal_Step(0);
  Change_Symbol_Record(-n, 1, 0, 0, 5, 0, 1, 7.0, 1, 0, 0, -1, 0);
  Undo_Steps(1);
  Load_Symbol(n);
  EXPECT_DOUBLE_EQ(Current.symbol.rec.dbl(symbol::kHeight), 3.0);
  EXPECT_EQ(Current.symbol.rec.w[symbol::kCode], 1 << 16);
  Undo_Steps(1);
  Load_Symbol(n);
  EXPECT_EQ(Current.symbol.rec.w[symbol::kCode], 0) << "the new text goes with its step";
}

// A positive length takes the wanted settings, which then become the current ones.
TEST_F(SymbolStrings, AddSymbolStringTakesTheSettingsForNewTexts) {
  Text_Settings.wanted.justification = 2;
  Text_Settings.wanted.flag2 = 1;
  const int n = addText("AB", 10, 20);
  ASSERT_GT(n, 0);
  int font = 0, j = 0, f1 = 0, f2 = 0;
  Decode_Symbol_Code(n, font, j, f1, f2);
  EXPECT_EQ(font, Text_Settings.wanted.font);
  EXPECT_EQ(j, 2);
  EXPECT_EQ(f2, 1);
  double x, y, z;
  Get_Symbol_Position(n, x, y, z);
  EXPECT_DOUBLE_EQ(x, 10.0);
  EXPECT_DOUBLE_EQ(y, 20.0);
  // A negative length keeps the current settings.
  Text_Settings.wanted.justification = 7;
  Journal_Step(0);
  Text_Buffers.text.set("CD");
  int m = 0;
  // The length -2 still means two characters. The justification stays at 2 although 7 is wanted by
  // now, because the sign leaves the wanted settings aside.
  Add_Symbol_String(m, -2, 0, 0, 0);
  Decode_Symbol_Code(m, font, j, f1, f2);
  EXPECT_EQ(j, 2);
}

}  // namespace
