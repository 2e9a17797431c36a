// Symbol records written whole: texts and symbols of imports and programs
// (new, or rewritten in place), and bitmap symbols; each in an undo step of
// its own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "database/entity_class.h"
#include "database/journal.h"
#include "database/records.h"
#include "database/packed_pairs.h"
#include "database/symbol_record.h"
#include "database/tests/symbol_makers.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_state.h"
#include "database/bitmap_symbol_record.h"
#include "symbols/symbol_record_store.h"
#include "symbols/tests/text_gap_fixture.h"
#include "symbols/text_settings.h"

using namespace yv;
using namespace yv::test;

namespace {
namespace sym = yv::symbol;

class SymbolRecordStore : public TextGapTest {
 protected:
  // Trims the right end of the name before comparing, so blanks left in the store would not show.
  // A failed lookup gives a marker text instead of an empty one, which could pass for an empty
  // name.
  static std::string textOf(int n) {
    std::string text;
    int notFound = 0;
    Symbol_Name(n, text, notFound);
    return notFound != 0 ? "<none>" : std::string(trimmedRight(text));
  }
  // Returns a reference to the one shared current record, not a copy. Loading another symbol
  // changes what the caller sees, so a held reference is good only while the same number stays
  // loaded.
  static const Symbol_Record& record(int n) {
    Load_Symbol(n);
    return Current.symbol.rec;
  }
  static void direction(int n, double& c, double& s) {
    Unpack_Scale_Pair(record(n).w[sym::kDirection], c, s);
  }
};

// The flag is nonzero in all these cases, which asks for a new record whatever number comes in.
// The direction is derived from the first angle in degrees: 30 gives the pair 0.866 and 0.5.
TEST_F(SymbolRecordStore, ANewRecordTakesItsValuesTheCurrentLayerAndAttributes) {
  const struct {
    const char* text;
    double a1;
    int flag;
    double cosine, sine;
    const char* stored;
  } cases[] = {
      {"PUMP 1   ", 30.0, 1, 0.866, 0.5, "PUMP 1"},
      {"X", 0.0, -1, 1.0, 0.0, "X"},
      {"LEFT", 180.0, 1, -1.0, 0.0, "LEFT"},  // sine 0: cosine stored as -10000
      {"UP", 90.0, 2, 0.0, 1.0, "UP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A number that fits no symbol goes in, so the positive one checked below must have been set
    // by the call.
    int n = -5;
    Store_Symbol_Record(n, c.text, 1.0, 2.0, 3.0, 0.8, 2.5, 7.0, c.a1, 10.0, 20.0, -1, 203, c.flag,
                        42);
    ASSERT_GT(n, 0);
    const Symbol_Record& r = record(n);
    EXPECT_EQ(r.w[sym::kCode], 203);
    EXPECT_EQ(r.w[sym::kSlantSpacing], 0);
    EXPECT_EQ(r.w[42], 42);
    EXPECT_EQ(r.dbl(sym::kPosition), 1.0);
    EXPECT_EQ(r.dbl(sym::kPosition + 2), 2.0);
    EXPECT_EQ(r.dbl(sym::kPosition + 4), 3.0);
    EXPECT_EQ(r.dbl(sym::kHeight), 2.5);
    EXPECT_EQ(r.dbl(sym::kWidthRatio), 0.8);
    EXPECT_EQ(r.dbl(sym::kLengthening), 0.0);
    EXPECT_EQ(r.dbl(sym::kDouble20), 7.0);
    EXPECT_EQ(r.dbl(sym::kAngles), c.a1);
    EXPECT_EQ(r.dbl(sym::kAngles + 2), 10.0);
    EXPECT_EQ(r.dbl(sym::kAngles + 4), 20.0);
    EXPECT_EQ(Layer_Of_Word(r.w[sym::kLayer]), Current_Layer());
    int style = 0, layer = 0;
    // The expected attribute word is read from the current state after the call; the attribute
    // code of -1 passed above leaves that state as it was.
    Current_Attribute_Word(style, layer);
    EXPECT_EQ(r.w[sym::kStyle], style);
    double cs = 0, sn = 0;
    direction(n, cs, sn);
    EXPECT_NEAR(cs, c.cosine, 1e-4);
    EXPECT_NEAR(sn, c.sine, 1e-4);
    EXPECT_EQ(textOf(n), c.stored);
  }
}

// A flag of 0 rewrites the record named by n. Position, sizes, angles and code are replaced and
// the slant word goes to 0, while the name handed over is ignored.
TEST_F(SymbolRecordStore, ARewriteKeepsTextLayerAndAttributeWord) {
  int n = 0;
  Store_Symbol_Record(n, "VALVE", 0, 0, 0, 1.0, 3.5, 0.0, 0.0, 0.0, 0.0, -1, 100, 1, 0);
  ASSERT_GT(n, 0);
  Load_Symbol(n);
  // These three values differ from what a new record would get, so the checks can tell keeping a
  // word from writing it afresh.
  Current.symbol.rec.w[sym::kLayer] = 12345;
  Current.symbol.rec.w[sym::kStyle] = 777;
  Current.symbol.rec.w[sym::kSlantSpacing] = 99;
  Put_Symbol(n);
  const int kept = n;
  Store_Symbol_Record(n, "IGNORED", 5, 6, 7, 2.0, 1.5, 4.0, 45.0, 0.0, 0.0, -1, 300, 0, 9);
  EXPECT_EQ(n, kept);
  const Symbol_Record& r = record(n);
  EXPECT_EQ(textOf(n), "VALVE");
  EXPECT_EQ(r.w[sym::kLayer], 12345);
  EXPECT_EQ(r.w[sym::kStyle], 777);
  EXPECT_EQ(r.w[sym::kSlantSpacing], 0);
  EXPECT_EQ(r.w[sym::kCode], 300);
  EXPECT_EQ(r.w[42], 9);
  EXPECT_EQ(r.dbl(sym::kPosition + 4), 7.0);
  EXPECT_EQ(r.dbl(sym::kHeight), 1.5);
  EXPECT_EQ(r.dbl(sym::kAngles), 45.0);
}

// Both flags create a symbol, but only the positive one is journalled as new. After one undo the
// first has code 0 and the second still has its code 100.
TEST_F(SymbolRecordStore, OnlyAPositiveFlagIsUndoneAsANewSymbol) {
  for (const int flag : {1, -1}) {
    SCOPED_TRACE(flag);
    int n = 0;
    Store_Symbol_Record(n, "T", 0, 0, 0, 1.0, 3.5, 0.0, 0.0, 0.0, 0.0, -1, 100, flag, 0);
    ASSERT_GT(n, 0);
    Undo_Steps(1);
    EXPECT_EQ(symbolCode(n), flag > 0 ? 0 : 100) << "only the journalled symbol is undone";
  }
}

// The code 5 is put into the pen state before the record takes its attribute word, so both must
// agree afterwards. The other tests pass -1 to leave the pen state alone.
TEST_F(SymbolRecordStore, AnAttributeCodeOfZeroOrMoreBecomesTheAuxiliaryCode) {
  int n = 0;
  Store_Symbol_Record(n, "A", 0, 0, 0, 1.0, 3.5, 0.0, 0.0, 0.0, 0.0, 5, 100, 1, 0);
  ASSERT_GT(n, 0);
  EXPECT_EQ(Pen_State.auxCode, 5);
  int style = 0, layer = 0;
  Current_Attribute_Word(style, layer);
  EXPECT_EQ(record(n).w[sym::kStyle], style);
}

TEST_F(SymbolRecordStore, ABitmapSymbolFillsTheReservedRecord) {
  const struct {
    double x, y, w, h, angle;
  } cases[] = {{10, 20, 30, 15, 0.0}, {-5, 0, 4, 8, std::acos(-1.0) / 2}, {0, 0, 1, 1, 0.5}};
  for (const auto& c : cases) {
    // The bitmap routine takes no free number itself: it fills the symbol that is loaded at the
    // time. Making one and loading it stands in for the reservation, and the same number must come
    // back.
    const int reserved = symbolAt(99, 99);
    Load_Symbol(reserved);
    // The value is set only in the loaded record and never put back, so it tests that the routine
    // clears the record in memory before filling it.
    Current.symbol.rec.w[20] = 77;  // left over: zeroed
    int n = 0;
    Create_Bitmap_Symbol(n, "C:\\PICS\\PLAN.BMP   ", c.x, c.y, c.w, c.h, 640, 480, c.angle, 6, 40,
                         41, 5);
    ASSERT_EQ(n, reserved);
    const Symbol_Record& r = record(n);
    EXPECT_EQ(r.w[sym::kCode], 994);
    EXPECT_EQ(r.w[sym::kSlantSpacing], 5);
    EXPECT_EQ(r.w[sym::kTie1], 6);
    EXPECT_EQ(r.w[sym::kTie2], 0);
    EXPECT_EQ(r.w[40], 40);
    EXPECT_EQ(r.w[41], 41);
    EXPECT_EQ(r.w[42], 0);
    // Words 18 and 19 are left out of the zero check; word 20, preset to 77 above, is within it.
    for (int w = 16; w < 40; ++w) {
      if (w < 18 || w >= 20) { EXPECT_EQ(r.w[w], 0) << "word " << w; }
    }
    EXPECT_EQ(r.dbl(sym::kPosition), c.x);
    EXPECT_EQ(r.dbl(sym::kPosition + 2), c.y);
    EXPECT_EQ(r.dbl(sym::kPosition + 4), 0.0);
    // For a bitmap the height field holds the width and the width-ratio field holds the height.
    // Code that reads these fields has to look at the symbol kind first.
    EXPECT_EQ(r.dbl(sym::kHeight), c.w);
    EXPECT_EQ(r.dbl(sym::kWidthRatio), c.h);
    EXPECT_EQ(r.dbl(44), 640.0);
    EXPECT_EQ(r.dbl(46), 480.0);
    // The extents go as highest then lowest for x, y and z. The first case gives 40, 10, 35, 20,
    // 0, 0. The angle is not applied, so a turned bitmap keeps the extents of its unturned box.
    const double extents[6] = {c.x + c.w, c.x, c.y + c.h, c.y, 0.0, 0.0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(r.dbl(sym::kExtents + 2 * i), extents[i]) << i;
    EXPECT_EQ(Layer_Of_Word(r.w[sym::kLayer]), Current_Layer());
    double cs = 0, sn = 0;
    direction(n, cs, sn);
    EXPECT_NEAR(cs, std::cos(c.angle), 1e-4);
    EXPECT_NEAR(sn, std::sin(c.angle), 1e-4);
    EXPECT_EQ(textOf(n), "C:\\PICS\\PLAN.BMP");
    Undo_Steps(1);
    EXPECT_EQ(symbolCode(n), 0) << "journalled as new in a step of its own";
  }
}

TEST_F(SymbolRecordStore, WithNothingReservedNoBitmapSymbolIsWritten) {
  // A full symbol store leaves nothing reserved in the symbol area.
  const int before = Drawing_Counts.inUse(yv::kSymbolClass);
  const int last = Drawing_Counts.highest(yv::kSymbolClass);
  // A loaded number of 0 means that nothing is reserved. The result must then be 0, and neither
  // symbol count may move.
  Current.symbol.numberLoaded = 0;
  int n = -1;
  Create_Bitmap_Symbol(n, "PLAN.BMP", 0, 0, 10, 10, 64, 64, 0.0, 0, 0, 0, 0);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kSymbolClass), before);
  EXPECT_EQ(Drawing_Counts.highest(yv::kSymbolClass), last);
}

}  // namespace
