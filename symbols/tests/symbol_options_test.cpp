// The small commands of Symbol > Options: the shadow word, enlarging and
// shrinking by symbol kind, and bringing a symbol to the top with its text,
// attributes and point references.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "database/journal.h"
#include "database/tests/symbol_makers.h"
#include "symbols/symbol_options.h"
#include "symbols/tests/text_gap_fixture.h"

using namespace yv;
using namespace yv::test;

namespace {

// Each case pairs a factor and two offsets with the one integer that holds them. The factor in
// hundredths plus 1 stands in the millions, and each offset plus 5, in hundredths, takes three
// digits below. For 0.9, 0.07 and -0.07 this gives 91, 507 and 493, so 91507493.
struct Shadow_Case {
  const char* name;
  double factor, dx, dy;
  int word;
};

class ShadowWord : public ::testing::TestWithParam<Shadow_Case> {};

// Both directions are checked against the same literal word, so an error shared by encoder and
// decoder cannot cancel out. The decoded values are only near the given ones because they come
// back from whole hundredths.
TEST_P(ShadowWord, EncodesAndDecodesTheFactorAndOffsets) {
  const Shadow_Case& c = GetParam();
  EXPECT_EQ(Encode_Shadow_Word(c.factor, c.dx, c.dy), c.word);
  int present = 0;
  double f = 0, dx = 0, dy = 0;
  Decode_Shadow_Word(c.word, present, f, dx, dy);
  EXPECT_EQ(present, 1);
  EXPECT_NEAR(f, c.factor, 1e-9);
  EXPECT_NEAR(dx, c.dx, 1e-9);
  EXPECT_NEAR(dy, c.dy, 1e-9);
}

// The offsets run from -5.0 (digits 000) to 4.99 (digits 999); a value beyond either end would
// spill into the neighbouring digits. A factor of 9.99 gives 1000 in front.
INSTANTIATE_TEST_SUITE_P(Cases, ShadowWord,
                         ::testing::Values(Shadow_Case{"Defaults", 0.9, 0.07, -0.07, 91507493},
                                           Shadow_Case{"Extremes", 0.0, -5.0, 4.99, 1000999},
                                           Shadow_Case{"Zero", 0.0, 0.0, 0.0, 1500500},
                                           Shadow_Case{"LargeFactor", 9.99, 4.99, -5.0,
                                                       1000999000}),
                         [](const auto& info) { return std::string(info.param.name); });

// The 1 added to the factor makes even a factor of 0 with offsets of -5 encode to 1000000, which
// leaves the smaller words free to mean no shadow.
TEST(ShadowWordNone, WordsUpTo999999MeanNoShadow) {
  for (int word : {0, 1, 500500, 999999, -5}) {
    // The results start at 1, so a decoder that returned early without clearing them would be
    // noticed.
    int present = 1;
    double f = 1, dx = 1, dy = 1;
    Decode_Shadow_Word(word, present, f, dx, dy);
    EXPECT_EQ(present, 0) << word;
    EXPECT_EQ(f + dx + dy, 0.0) << word;
  }
}

class SymbolOptions : public TextGapTest {
 protected:
  static Symbol_Record record(int n) {
    Load_Symbol(n);
    return Current.symbol.rec;
  }
};

// The shadow is set in a step of its own that records nothing. One undo therefore passes over that
// empty step and takes back the making of the symbol, which leaves its code word 0.
TEST_F(SymbolOptions, SetSymbolShadowStoresTheWordWithoutAJournalRecord) {
  Journal_Step(0);
  const int n = makeSymbol(0);
  Journal_Step(0);
  Set_Symbol_Shadow(n, 0.5, 0.1, -0.2);
  EXPECT_EQ(record(n).w[symbol_options::kShadowWord], 51510480);
  Undo_Steps(1);
  EXPECT_EQ(record(n).w[symbol::kCode], 0) << "the undo went back to the step that made it";
}

// The symbol kind decides which sizes grow: a text only its height, a bitmap its first two sizes,
// a reference all three.
struct Scale_Case {
  const char* name;
  int code;
  double height, width, third;  // after scaling 2, 3, 4 by 2
};

class ScaleByKind : public SymbolOptions, public ::testing::WithParamInterface<Scale_Case> {};

TEST_P(ScaleByKind, ScalesTheSizesOfItsKindAndUndoes) {
  const Scale_Case& c = GetParam();
  Journal_Step(0);
  const int n = makeSymbol(0, 0, c.code);
  Load_Symbol(n);
  Current.symbol.rec.setDbl(symbol::kHeight, 2.0);
  Current.symbol.rec.setDbl(symbol::kWidthRatio, 3.0);
  Current.symbol.rec.setDbl(symbol::kDouble20, 4.0);
  Put_Symbol(n);
  // A new step begins here so that the undo below takes back the scaling alone and not the sizes
  // just written.
  Journal_Step(0);
  Scale_Symbol_Size(n, 2.0);
  EXPECT_DOUBLE_EQ(record(n).dbl(symbol::kHeight), c.height);
  EXPECT_DOUBLE_EQ(record(n).dbl(symbol::kWidthRatio), c.width);
  EXPECT_DOUBLE_EQ(record(n).dbl(symbol::kDouble20), c.third);
  Undo_Steps(1);
  EXPECT_DOUBLE_EQ(record(n).dbl(symbol::kHeight), 2.0);
  EXPECT_DOUBLE_EQ(record(n).dbl(symbol::kWidthRatio), 3.0);
  EXPECT_DOUBLE_EQ(record(n).dbl(symbol::kDouble20), 4.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaleByKind,
                         ::testing::Values(Scale_Case{"Text", kTextCode, 4, 3, 4},
                                           Scale_Case{"Bitmap", kBitmapCode, 4, 6, 4},
                                           Scale_Case{"Reference", kReferenceCode, 4, 6, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

// The literal is cut after seven decimals, and the comparison is tight enough that the full root
// of two would fail it. Enlarging twice gives just under 2.
TEST_F(SymbolOptions, TheEnlargeFactorStartsAtTheRootOfTwo) {
  EXPECT_DOUBLE_EQ(Enlarge_Factor.factor, 1.4142135);
}

TEST_F(SymbolOptions, ToTopKeepsTextAttributesAndPointReferencesAndUndoes) {
  Journal_Step(0);
  const int p = makePoint(3, 4);
  const int n = makeSymbol(p);
  giveSymbolText(n, "TOP");
  // A second symbol with a higher number is needed, or the first would already be on top and the
  // move would prove nothing.
  const int other = makeSymbol(0);
  Put_NGA_Number(kSymbolClass, n, 5, 77);
  Journal_Step(0);
  int moved = n;
  // The number is passed in and out: it goes in as the old symbol and comes back as the copy's
  // number, while n still names the old record for the checks below.
  Symbol_To_Top(moved);
  ASSERT_GT(moved, other) << "the symbol takes the highest number";
  EXPECT_EQ(record(n).w[symbol::kCode], 0) << "the old record is deleted";
  EXPECT_EQ(symbolText(moved), "TOP");
  // The attribute was put under number 5 and is looked up here as 10005.
  EXPECT_EQ(Entity_Has_NGA_Value(kSymbolClass, moved, 10005, 77), 1);
  EXPECT_EQ(record(moved).w[symbol::kTie1], p) << "the copy stays tied to the point";
  const std::vector<int> refs = chainOf(p);
  // The old symbol's entry must leave the point's chain, or the point would go on referring to a
  // deleted record.
  EXPECT_EQ(std::find(refs.begin(), refs.end(), kSymbolWordBase + n), refs.end());
  Undo_Steps(1);
  EXPECT_NE(record(n).w[symbol::kCode], 0);
  EXPECT_EQ(record(moved).w[symbol::kCode], 0);
  EXPECT_EQ(Entity_Has_NGA_Value(kSymbolClass, n, 10005, 77), 1)
      << "the attributes go back to the old number";
}

}  // namespace

namespace {

// The limit applies to the sum and not to either part: 256 + 256 is accepted, 256 + 257 is refused
// with status 1.
TEST(MergedText, TwoTextsUpTo512CharactersTogether) {
  const struct {
    std::size_t first, second;
    int status;
  } cases[] = {{2, 3, 0}, {0, 0, 0}, {256, 256, 0}, {511, 1, 0}, {256, 257, 1}, {512, 1, 1}};
  for (const auto& c : cases) {
    // The preset text shows that a refused merge leaves the result alone, while merging two empty
    // texts does clear it.
    std::string merged = "kept";
    const std::string a(c.first, 'A'), b(c.second, 'B');
    EXPECT_EQ(Merged_Text(a, b, merged), c.status) << c.first << "+" << c.second;
    EXPECT_EQ(merged, c.status == 0 ? a + b : "kept");
  }
}

}  // namespace
