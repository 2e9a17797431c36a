// Reference symbols that macro symbol files place: the drawing they show,
// their scales, angles and flags, where they lie after the placement, and
// that they belong to the pass's undo step.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "attributes/macro_keywords.h"
#include "attributes/macro_run_state.h"
#include "attributes/tests/macro_keywords_fixture.h"
#include "database/entities.h"
#include "database/packed_pairs.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "symbols/symbol_instances.h"

namespace {

using yv::macro::Keyword_Outcome;
using yv::macro::runOutputKeyword;
using MacroReferences = yv::test::MacroKeywordTest;
namespace sym = yv::symbol;

// Places reference symbols with %WRITERSYM= and reads the stored records back. %RSYMFILE has to
// name a drawing first; the scales, angles and flags then wait in Macro_Run_State.reference until
// a symbol takes them. Its position is #0.1 and #0.2, turned by the placement angle and moved to
// the location, with #0.3 added to the height in 3D. A symbol placed this way carries the code
// 998.
constexpr int kReferenceCode = 998;

// The reference points into the shared Current record, so its values hold only until another
// symbol is loaded.
const Symbol_Record& lastSymbol() {
  Load_Symbol(Drawing_Counts.highest(yv::kSymbolClass));
  return Current.symbol.rec;
}

TEST_F(MacroReferences, ASymbolTakesTheRunsDrawingScalesAnglesAndFlags) {
  placedAt(100, 50, 0, 30);
  at(10, 0);
  ASSERT_EQ(runOutputKeyword("%RSYMFILE=Parts|Valve"), Keyword_Outcome::done);
  EXPECT_EQ(Macro_Run_State.reference.drawingName, "Parts|Valve") << "as written";
  apply("%RSYMSCA", {2, 3, 4});
  apply("%RSYMANG", {10, 20, 30});
  apply("%RSYMFLA", {5});
  ASSERT_EQ(runOutputKeyword("%WRITERSYM="), Keyword_Outcome::done);
  const int n = Drawing_Counts.highest(yv::kSymbolClass);
  ASSERT_EQ(texts(), 1);
  EXPECT_EQ(yv::symbolText(n), "Parts|Valve");
  const Symbol_Record& r = lastSymbol();
  EXPECT_EQ(r.w[sym::kCode], kReferenceCode);
  // The offset (10, 0) turned by 30 degrees is about (8.66, 5), which puts the symbol at (108.66,
  // 55).
  EXPECT_NEAR(r.dbl(sym::kPosition), 100 + 10 * std::cos(std::numbers::pi / 6), 1e-9);
  // Offsets count words and a double fills two of them, so y is at +2 and z at +4.
  EXPECT_NEAR(r.dbl(sym::kPosition + 2), 55, 1e-9);
  // The three scales are spread over fields named for texts: x in the width ratio, y in the
  // height, z in kDouble20.
  EXPECT_DOUBLE_EQ(r.dbl(sym::kWidthRatio), 2);
  EXPECT_DOUBLE_EQ(r.dbl(sym::kHeight), 3);
  EXPECT_DOUBLE_EQ(r.dbl(sym::kDouble20), 4);
  // The first angle is turned by the placement.
  EXPECT_DOUBLE_EQ(r.dbl(sym::kAngles), 40);
  EXPECT_DOUBLE_EQ(r.dbl(sym::kAngles + 2), 20);
  EXPECT_DOUBLE_EQ(r.dbl(sym::kAngles + 4), 30);
  double c = 0, s = 0;
  // The direction word repeats the turned first angle, 10 + 30 = 40 degrees, as a packed cosine
  // and sine, exact only to about a thousandth.
  Unpack_Scale_Pair(r.w[sym::kDirection], c, s);
  EXPECT_NEAR(c, std::cos(40 * kDegree), 1e-3);
  EXPECT_NEAR(s, std::sin(40 * kDegree), 1e-3);
  // The flags fill the upper 16 bits. The cast to unsigned keeps the shift from spreading a sign
  // bit.
  EXPECT_EQ(static_cast<unsigned>(r.w[sym::kStyle]) >> 16, 5u) << "the flags";
  EXPECT_EQ(Instance_Draw_State.placing, 0);
}

TEST_F(MacroReferences, AScaleNeverSetShowsTheDrawingAtItsSize) {
  runOutputKeyword("%RSYMFILE=PARTS|VALVE");
  // A scale of 0 counts as not set and is stored as 1; the 2 between them is kept.
  apply("%RSYMSCA", {0, 2, 0});
  ASSERT_EQ(runOutputKeyword("%WRITERSYM="), Keyword_Outcome::done);
  const Symbol_Record& r = lastSymbol();
  EXPECT_DOUBLE_EQ(r.dbl(sym::kWidthRatio), 1);
  EXPECT_DOUBLE_EQ(r.dbl(sym::kHeight), 2);
  EXPECT_DOUBLE_EQ(r.dbl(sym::kDouble20), 1);
}

TEST_F(MacroReferences, WithoutADrawingNothingIsPlaced) {
  EXPECT_EQ(runOutputKeyword("%WRITERSYM="), Keyword_Outcome::done);
  // A name of blanks counts as no drawing, just like one never given. Neither is a failure.
  runOutputKeyword("%RSYMFILE=   ");
  EXPECT_EQ(runOutputKeyword("%WRITERSYM="), Keyword_Outcome::done);
  EXPECT_EQ(texts(), 0);
}

TEST_F(MacroReferences, In3DTheSymbolLiesAtTheLocationsHeightAndLeavesIt) {
  Macro_Run_State.dimension = 3;
  placedAt(0, 0, 5, 0);
  yv::defineVariable("#0.3", 2);
  runOutputKeyword("%RSYMFILE=PARTS|VALVE");
  ASSERT_EQ(runOutputKeyword("%WRITERSYM="), Keyword_Outcome::done);
  EXPECT_DOUBLE_EQ(lastSymbol().dbl(sym::kPosition + 4), 7);
  // The height 5 + 2 = 7 goes to the symbol alone; were it written back, the next symbol of the
  // pass would climb further.
  EXPECT_DOUBLE_EQ(Macro_Run_State.location[2], 5);
}

TEST_F(MacroReferences, SymbolsAndTextsOfAPassAreOneUndoStep) {
  runOutputKeyword("%RSYMFILE=PARTS|VALVE");
  ASSERT_EQ(runOutputKeyword("%WRITESYM=Before"), Keyword_Outcome::done);
  ASSERT_EQ(runOutputKeyword("%WRITERSYM="), Keyword_Outcome::done);
  at(20, 0);
  ASSERT_EQ(runOutputKeyword("%WRITERSYM="), Keyword_Outcome::done);
  ASSERT_EQ(runOutputKeyword("%WRITESYM=After"), Keyword_Outcome::done);
  EXPECT_EQ(texts(), 4);
  // The fixture opened the step before the first keyword, so one undo takes back both texts and
  // both symbols.
  Undo_Steps(1);
  EXPECT_EQ(texts(), 0);
}

TEST_F(MacroReferences, APositionThatCannotBeReadFailsTheStatement) {
  runOutputKeyword("%RSYMFILE=PARTS|VALVE");
  // Empties the variable table, and with it the #0.1 and #0.2 the fixture defined.
  Init_Variables();
  Expression_State.Quiet_Evaluation = 1;
  EXPECT_EQ(runOutputKeyword("%WRITERSYM="), Keyword_Outcome::failed);
  // Expression_State is shared, so the flag is put back for whatever is evaluated next.
  Expression_State.Quiet_Evaluation = 0;
  EXPECT_EQ(texts(), 0);
  EXPECT_EQ(Instance_Draw_State.placing, 0);
}

}  // namespace
