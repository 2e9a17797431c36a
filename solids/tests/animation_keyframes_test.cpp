// The keyframe rows and trails of an animated symbol as its attributes:
// written and read back, old rows held in the symbol record converted and
// cleared, rows that do not read, small scales, and the merge offsets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "database/layers.h"
#include "attributes/nga.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "database/tests/fresh_drawing.h"
#include "solids/animation_keyframes.h"
#include "solids/animation_texts.h"
#include "solids/keyframe_fields.h"

namespace {

namespace an = yv::animation;

// Cuts the text to the length Get_NGA returns and trims it, so padding blanks do not count in a
// comparison. An expected row text therefore has to go through an::trimmed as well before it is
// compared.
std::string attributeText(int symbol, int code) {
  std::string text;
  int length = 0;
  Get_NGA(yv::kSymbolClass, symbol, code, text, length);
  return an::trimmed(text.substr(0, static_cast<std::size_t>(length)));
}
// Stores a text directly, past Write_Keyframes, so a test can set up contents such as "not a row"
// or a count of 11.
void put(int symbol, int code, const std::string& text) {
  Put_NGA(yv::kSymbolClass, symbol, code, text, static_cast<int>(text.size()));
}

// Keyframe_Table is a global that both the writing and the reading functions work on, so each test
// starts with it emptied; otherwise rows of an earlier test could pass for rows that were read.
// Each test also gets a symbol of its own.
class KeyframeRecords : public yv::test::FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    // The drawing's layer on: attributes are read of shown symbols.
    yv::resetLayerTable();
    Keyframe_Table = Animation_Keyframes{};
    symbol = yv::test::makeSymbol(yv::test::makePoint(0, 0));
  }
  int symbol = 0;
};

// Derives the angles and scales from two numbers so that they differ by column and a swapped field
// shows: a = 12.5 and s = 0.5 give angles 12.5, -12.5, 25 and scales 0.5, 1, 1.
Keyframe_Row row(int reference, int units, int mode, int kind, double a, double s) {
  Keyframe_Row r;
  r.reference = reference;
  r.units = units;
  r.mode = mode;
  r.pathKind = kind;
  r.angles[0] = a;
  r.angles[1] = -a;
  r.angles[2] = 2 * a;
  r.scales[0] = s;
  r.scales[1] = 1.0;
  r.scales[2] = s * 2;
  return r;
}

// The columns are fixed, so the length is 74 whatever the values are. The fifth integer, which
// row() does not set, is written as 0.
TEST(KeyframeFields, ARowIsWrittenInItsColumns) {
  const std::string t = an::rowText(row(7, 4, 2, 1, 12.5, 0.5));
  // i10 i3 i2 i2 i3 3f10.3 3f8.3
  EXPECT_EQ(t, "         7  4 2 1  0    12.500   -12.500    25.000   0.500   1.000   1.000");
  EXPECT_EQ(t.size(), 10u + 3 + 2 + 2 + 3 + 30 + 24);
}

// A scale of 0 or 0.0004 comes back as 1.0, while 0.002 is kept. Letters in an integer or a real
// field make the whole row fail, but a row that ends early still reads.
TEST(KeyframeFields, RowsThatDoNotReadAndSmallScales) {
  struct Case {
    std::string text;
    bool reads;
    double scaleX;
  } cases[] = {
      {"        -3  0 0 0  0     0.000     0.000    90.000   0.000   1.000   1.000", true, 1.0},
      {"        -3  0 0 0  0     0.000     0.000    90.000   0.0004  1.000   1.000", true, 1.0},
      {"        -3  0 0 0  0     0.000     0.000    90.000   0.002   1.000   1.000", true, 0.002},
      {"        -3", true, 1.0},  // the missing fields read as blanks
      {"       abc  0 0 0  0     0.000", false, 0.0},
      {"        -3  0 0 0  0     x.000", false, 0.0},
  };
  for (const Case& c : cases) {
    Keyframe_Row r;
    ASSERT_EQ(an::readRow(c.text, r), c.reads) << c.text;
    // The scale is compared only for rows that read; the 0.0 in the failing cases is a filler.
    if (c.reads) { EXPECT_DOUBLE_EQ(r.scales[0], c.scaleX) << c.text; }
  }
}

// Five integers of 3 columns make the first 15 characters, and three offsets of 12 columns the
// other 36. An offset stands at the left of its field with blanks after it, unlike the
// right-aligned numbers of a keyframe row.
TEST(KeyframeFields, ATrailIsWrittenInItsColumnsAndReadBack) {
  Trail_Row t;
  t.pen = 3;
  t.colour = 5;
  t.weight = 2;
  t.offset[0] = 1.5;
  t.offset[1] = -12345.678;
  t.offset[2] = 0.0;
  const std::string text = an::trailText(t);
  EXPECT_EQ(text.substr(0, 15), "  3  5  2  0  0");
  EXPECT_EQ(text.size(), 15u + 36);
  EXPECT_EQ(text.substr(15, 12), "1.5         ");
  Trail_Row back;
  ASSERT_TRUE(an::readTrail(text, back));
  EXPECT_EQ(back.pen, 3);
  EXPECT_EQ(back.colour, 5);
  EXPECT_EQ(back.weight, 2);
  EXPECT_NEAR(back.offset[1], -12345.678, 1e-9);
  // The five integers are good here; the letters in the first offset field alone make the trail
  // fail.
  EXPECT_FALSE(an::readTrail("  3  5  2  0  0abc", back));
}

// Attribute 91 holds the marker, 103 the count and 104 onwards one row each, so 107 would be a
// fourth row and has to be empty.
TEST_F(KeyframeRecords, RowsAreWrittenAndReadBack) {
  Keyframe_Table.rowCount = 3;
  Keyframe_Table.rows[0] = row(2, 5, 0, 1, 10, 2.0);
  Keyframe_Table.rows[1] = row(-1003, 0, 1, 0, 20, 1.0);
  Keyframe_Table.rows[2] = row(-4, 0, 3, 0, -30.25, 0.5);
  Write_Keyframes(symbol);
  EXPECT_EQ(attributeText(symbol, 91), "Anirfs");
  EXPECT_EQ(attributeText(symbol, 103), "3");
  EXPECT_EQ(attributeText(symbol, 104), an::trimmed(an::rowText(Keyframe_Table.rows[0])));
  EXPECT_EQ(attributeText(symbol, 107), "");
  // Emptied before reading, so the values checked below can only come from the attributes.
  Keyframe_Table = Animation_Keyframes{};
  Read_Keyframes(symbol);
  ASSERT_EQ(Keyframe_Table.rowCount, 3);
  EXPECT_EQ(Keyframe_Table.rows[1].reference, -1003);
  EXPECT_EQ(Keyframe_Table.rows[0].units, 5);
  EXPECT_EQ(Keyframe_Table.rows[0].pathKind, 1);
  EXPECT_EQ(Keyframe_Table.rows[2].mode, 3);
  EXPECT_DOUBLE_EQ(Keyframe_Table.rows[2].angles[0], -30.25);
  EXPECT_DOUBLE_EQ(Keyframe_Table.rows[2].scales[2], 1.0);
}

// The table still holds three rows at the second writing; the count alone decides what is stored,
// and the texts left by the first writing have to be emptied.
TEST_F(KeyframeRecords, FewerRowsEmptyTheRowsBeyondTheCount) {
  Keyframe_Table.rowCount = 3;
  for (int i = 0; i < 3; ++i) Keyframe_Table.rows[i] = row(-2, 0, 0, 0, i, 1.0);
  Write_Keyframes(symbol);
  Keyframe_Table.rowCount = 1;
  Write_Keyframes(symbol);
  EXPECT_EQ(attributeText(symbol, 103), "1");
  EXPECT_EQ(attributeText(symbol, 105), "");
  Read_Keyframes(symbol);
  EXPECT_EQ(Keyframe_Table.rowCount, 1);
}

// The third row is good but lies behind the bad one, so it is not taken, and the count drops from
// the stored 3 to the 1 row read before the failure.
TEST_F(KeyframeRecords, ARowThatDoesNotReadEndsTheReading) {
  put(symbol, 91, "Anirfs");
  put(symbol, 103, "3");
  put(symbol, 104, an::rowText(row(-2, 0, 0, 0, 5, 1.0)));
  put(symbol, 105, "not a row");
  put(symbol, 106, an::rowText(row(-3, 0, 0, 0, 5, 1.0)));
  Read_Keyframes(symbol);
  ASSERT_EQ(Keyframe_Table.rowCount, 1);
  EXPECT_EQ(Keyframe_Table.rows[0].reference, -2);
}

// A good row is stored each time, so only the count or the marker can be the reason for getting no
// rows.
TEST_F(KeyframeRecords, NoMarkerOrNoReadableCountGivesNoRows) {
  const char* counts[] = {"", "abc", "0", "11"};
  for (const char* count : counts) {
    put(symbol, 91, "Anirfs");
    put(symbol, 103, count);
    put(symbol, 104, an::rowText(row(-2, 0, 0, 0, 5, 1.0)));
    Read_Keyframes(symbol);
    EXPECT_EQ(Keyframe_Table.rowCount, 0) << count;
  }
  // The count is made good again first, which leaves the wrong marker as the only cause.
  put(symbol, 103, "1");
  put(symbol, 91, "Other");
  Read_Keyframes(symbol);
  EXPECT_EQ(Keyframe_Table.rowCount, 0);
}

// Old drawings: packed reference words 32-35, single-precision angles 36-47.
void putOldRows(int symbol) {
  Load_Symbol(symbol);
  Symbol_Record& r = Current.symbol.rec;
  // Not part of a row; it gives the clearing of words 30 to 47 something to clear outside the
  // references and angles.
  r.w[30] = 77;
  // Packed as mode * 1000000 + path kind * 500000 + curve, here 2500009. The negative reference in
  // the next word is not split up and reads back whole, with mode 0.
  r.w[32] = 2 * 1000000 + 500000 + 9;  // curve 9, mode 2, path kind 1
  r.w[33] = -1005;                     // hidden for 5 units
  const float angles[6] = {10, 20, 30, -40, 0, 45};
  // Copies the bits of the float into the integer word; a plain assignment would store the rounded
  // value instead. Three angles belong to each row, so the second row starts at word 39 with -40.
  for (int i = 0; i < 6; ++i) std::memcpy(&r.w[36 + i], &angles[i], sizeof(float));
  Put_Symbol(symbol);
}

// Reading converts the old words into the table, and writing moves the rows to the attributes and
// zeroes the words. The second reading finds the same rows with the record already cleared, so
// they come from the attributes.
TEST_F(KeyframeRecords, OldRowsInTheRecordAreConvertedAndClearedOnWriting) {
  putOldRows(symbol);
  Read_Keyframes(symbol);
  ASSERT_EQ(Keyframe_Table.rowCount, 2);
  EXPECT_EQ(Keyframe_Table.rows[0].reference, 9);
  EXPECT_EQ(Keyframe_Table.rows[0].mode, 2);
  EXPECT_EQ(Keyframe_Table.rows[0].pathKind, 1);
  EXPECT_DOUBLE_EQ(Keyframe_Table.rows[0].angles[2], 30.0);
  EXPECT_EQ(Keyframe_Table.rows[1].reference, -1005);
  EXPECT_EQ(Keyframe_Table.rows[1].mode, 0);
  EXPECT_DOUBLE_EQ(Keyframe_Table.rows[1].angles[0], -40.0);
  // The old words set here carry no scales, so a converted row gets 1.0.
  EXPECT_DOUBLE_EQ(Keyframe_Table.rows[1].scales[1], 1.0);
  Write_Keyframes(symbol);
  Load_Symbol(symbol);
  for (int i = 30; i <= 47; ++i) EXPECT_EQ(Current.symbol.rec.w[i], 0) << "word " << i;
  Keyframe_Table = Animation_Keyframes{};
  Read_Keyframes(symbol);
  ASSERT_EQ(Keyframe_Table.rowCount, 2);
  EXPECT_EQ(Keyframe_Table.rows[0].reference, 9);
  EXPECT_EQ(Keyframe_Table.rows[1].reference, -1005);
}

// The trail count is attribute 92 and the first trail 93; clearing has to empty both, and a
// reading after it gives a count of 0.
TEST_F(KeyframeRecords, TrailsAreWrittenReadBackAndCleared) {
  Keyframe_Table.trailCount = 2;
  Keyframe_Table.trails[0].pen = 2;
  Keyframe_Table.trails[0].offset[0] = 5.0;
  Keyframe_Table.trails[1].weight = 4;
  Keyframe_Table.trails[1].offset[2] = -2.5;
  Write_Trails(symbol);
  EXPECT_EQ(attributeText(symbol, 92), "2");
  Keyframe_Table = Animation_Keyframes{};
  Read_Trails(symbol);
  ASSERT_EQ(Keyframe_Table.trailCount, 2);
  EXPECT_EQ(Keyframe_Table.trails[0].pen, 2);
  EXPECT_DOUBLE_EQ(Keyframe_Table.trails[0].offset[0], 5.0);
  EXPECT_DOUBLE_EQ(Keyframe_Table.trails[1].offset[2], -2.5);
  Clear_Trails(symbol);
  EXPECT_EQ(attributeText(symbol, 92), "");
  EXPECT_EQ(attributeText(symbol, 93), "");
  Read_Trails(symbol);
  EXPECT_EQ(Keyframe_Table.trailCount, 0);
}

TEST_F(KeyframeRecords, ClearingEmptiesTheRows) {
  Keyframe_Table.rowCount = 2;
  Write_Keyframes(symbol);
  Clear_Keyframes(symbol);
  EXPECT_EQ(attributeText(symbol, 104), "");
  Read_Keyframes(symbol);
  EXPECT_EQ(Keyframe_Table.rowCount, 0);
}

// Builds the first 20 columns of a motion record, 2 for the kind and 6 for each number. The tests
// append the rest, which the merge has to leave unchanged.
std::string motion(int kind, int a, int b, int c) {
  char t[64];
  std::snprintf(t, sizeof t, "%2d%6d%6d%6d", kind, a, b, c);
  return t;
}

// The three offsets are for symbols, curves and lines. Only symbols numbered above the first are
// changed: a positive row reference gains the curve offset, 3 + 20 = 23, while -4 names no curve
// and stays.
TEST_F(KeyframeRecords, MergeOffsetsReachRowsAndMotionRecordsAboveTheSymbolOffset) {
  const int second = yv::test::makeSymbol(yv::test::makePoint(1, 1));
  const int third = yv::test::makeSymbol(yv::test::makePoint(2, 2));
  for (int s : {symbol, second, third}) {
    Keyframe_Table.rowCount = 2;
    Keyframe_Table.rows[0] = row(3, 0, 0, 0, 0, 1.0);
    Keyframe_Table.rows[1] = row(-4, 0, 0, 0, 0, 1.0);
    Write_Keyframes(s);
  }
  put(second, 90, motion(1, 0, 2, 1) + "     1");
  put(third, 90, motion(6, 1, 2, 5) + "       1.0");
  // Starts at -1 so that the 0 checked below must have been set by the call.
  int status = -1;
  Offset_Keyframes(1, 20, 100, status);
  EXPECT_EQ(status, 0);
  // Packs both row references into one number, so 23 and -4 give 22996. It overwrites
  // Keyframe_Table with the rows of the symbol asked for.
  const auto reference = [](int s) {
    Read_Keyframes(s);
    return Keyframe_Table.rows[0].reference * 1000 + Keyframe_Table.rows[1].reference;
  };
  EXPECT_EQ(reference(symbol), 3 * 1000 - 4);  // not above the offset
  EXPECT_EQ(reference(second), 23 * 1000 - 4);
  EXPECT_EQ(reference(third), 23 * 1000 - 4);
  // Kind 1: the line and the symbol; others: F, the curve and a line code.
  EXPECT_EQ(attributeText(second, 90), an::trimmed(motion(1, 0, 102, 2) + "     1"));
  EXPECT_EQ(attributeText(third, 90), an::trimmed(motion(6, 2, 22, 105) + "       1.0"));
  // With offsets of 0 every symbol here lies above the symbol offset, but adding 0 leaves the
  // reference at 23.
  Offset_Keyframes(0, 0, 0, status);
  EXPECT_EQ(reference(third), 23 * 1000 - 4);
}

}  // namespace
