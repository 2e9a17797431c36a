// Placing one symbol string with its settings given: the justification
// mapping (with the raise of codes below -90), the text a caller hands
// over, a text placed at a given point in its settings, a text of one line
// break that places nothing, and the position the user gives.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_placement.h"
#include "symbols/tests/text_gap_fixture.h"
#include "symbols/tests/typed_targets.h"
#include "symbols/text_settings.h"

using namespace yv;
using namespace yv::test;

namespace {

// The codes 0 to 7 are reordered by a table, for instance 0 to 2 and 3 to 5. Any other tested
// number, negative or above 7, gives 0.
TEST(SymbolPlacement, JustificationsMapToTheInternalCodes) {
  const struct {
    int given, code;
  } cases[] = {{-1, 0}, {0, 2}, {1, 1}, {2, 3}, {3, 5},  {4, 4},
               {5, 6},  {6, 8}, {7, 7}, {8, 0}, {99, 0}, {-2, 0}};
  for (const auto& c : cases) EXPECT_EQ(Mapped_Justification(c.given), c.code) << c.given;
  // -94 is raised to 6 and maps to 8; -92 to 8, outside the table.
  EXPECT_EQ(Mapped_Justification(-94 + 100), 8);
  EXPECT_EQ(Mapped_Justification(-92 + 100), 0);
}

// The length counts the terminator, and the text ends at the first zero character even when more
// follows, so AB, zero, CD gives AB. A pair of @ signs becomes the character 0177, but a text of
// nothing else becomes empty. The backslash before a leading quote is dropped in the cases of two
// and three characters and kept in the one of four.
TEST(SymbolPlacement, TheHandedOverTextLosesItsTerminatorAndTakesLineBreaks) {
  const struct {
    std::string text;
    int length;
    std::string placed;
  } cases[] = {{std::string("AB\0", 3), 3, "AB"},       {std::string("@@\0", 3), 3, ""},
               {std::string("A@@B\0", 5), 5, "A\177B"}, {std::string("\\\"x\0", 4), 4, "\"x"},
               {std::string("\\\"\0", 3), 3, "\""},     {std::string("\\\"xy\0", 5), 5, "\\\"xy"},
               {std::string("AB\0CD", 5), 5, "AB"},     {"X", 0, ""}};
  for (const auto& c : cases) EXPECT_EQ(Placed_Text(c.text, c.length), c.placed) << c.text;
}

class SymbolPlacementRun : public TextGapTest {
 protected:
  // Appends the zero character and counts it in the length, as the placing expects. The number
  // starts at -1 so that a result of 0 is known to come from the call. The fixed settings are
  // height 2.5, a quarter turn, ratio 1.5 and justification 3.
  static int place(const std::string& text, double x, double y) {
    int n = -1;
    Place_Symbol_String("ASCIISYM", text + '\0', static_cast<int>(text.size()) + 1, 2.5, M_PI / 2,
                        1.5, 0.0, x, y, 0.0, 0.0, 3, 0, 0, 0, n);
    return n;
  }
};

TEST_F(SymbolPlacementRun, ATextIsStoredAtThePointInTheGivenSettings) {
  const int n = place("HI", 10, 20);
  ASSERT_GT(n, 0);
  EXPECT_EQ(symbolText(n), "HI");
  Load_Symbol(n);
  const Symbol_Record& r = Current.symbol.rec;
  EXPECT_DOUBLE_EQ(r.dbl(symbol::kPosition), 10);
  // A double fills two words of the record, so y stands two words after x.
  EXPECT_DOUBLE_EQ(r.dbl(symbol::kPosition + 2), 20);
  double height = 0, ratio = 0, spacing = 0, slant = 0, cosine = 0, sine = 0;
  Symbol_Params(n, height, ratio, spacing, slant, cosine, sine);
  EXPECT_NEAR(height, 2.5, 1e-9);
  EXPECT_NEAR(ratio, 1.5, 1e-9);
  // The direction is stored in whole ten-thousandths, which is why cosine and sine get a wider
  // tolerance than the height.
  EXPECT_NEAR(cosine, 0.0, 1e-4);
  EXPECT_NEAR(sine, 1.0, 1e-4);
  EXPECT_EQ(Last_Placement.justification, 5);
  // The low half of the code word holds the justification in its hundreds digits. The remainder by
  // 10000 removes the scaled-height digit above them, and the division by 100 drops the two flags
  // below.
  EXPECT_EQ((r.w[symbol::kCode] & 0xFFFF) % 10000 / 100, 5) << "justification 3 is stored as 5";
}

// The highest symbol number is compared as well as the result, so a record created and then
// abandoned would be noticed.
TEST_F(SymbolPlacementRun, NothingIsPlacedForALoneLineBreak) {
  const int before = Drawing_Counts.highest(kSymbolClass);
  EXPECT_EQ(place("@@", 10, 20), 0);
  EXPECT_EQ(Drawing_Counts.highest(kSymbolClass), before);
}

// The typed answers must be handed over before the call that asks for them. With both coordinates
// set to the user-places value the point 30, 40 is taken; an answer with its third value true
// gives no symbol and the number 0.
TEST_F(SymbolPlacementRun, TheUserPlacesItWhenNoPointIsGiven) {
  const Typed_Targets targets;
  ASSERT_TRUE(targets.open());
  targets.give({{30, 40, false}});
  const int n = place("OK", symbol_placement::kUserPlaces, symbol_placement::kUserPlaces);
  ASSERT_GT(n, 0);
  Load_Symbol(n);
  EXPECT_DOUBLE_EQ(Current.symbol.rec.dbl(symbol::kPosition), 30);
  EXPECT_DOUBLE_EQ(Current.symbol.rec.dbl(symbol::kPosition + 2), 40);
  targets.give({{0, 0, true}});
  EXPECT_EQ(place("OK", symbol_placement::kUserPlaces, symbol_placement::kUserPlaces), 0);
}

}  // namespace
