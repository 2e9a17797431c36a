// The changes of the change dialog applied to a stored text: the height
// with and without keeping the width, the mirror with its four switches,
// the style flags and the justification, and one Undo giving the old
// record back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "database/entities.h"
#include "database/journal.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "symbols/symbol_change.h"
#include "symbols/symbol_file_format.h"
#include "symbols/tests/text_gap_fixture.h"

using namespace yv;
using namespace yv::test;
using namespace yv::symbol_change;

namespace {

// Each test stores a text, fills a Symbol_Changes with the wanted entries and values, opens a
// journal step and applies the changes, then loads the record again to see what was stored. The
// journal step has to come before the change, since Undo_Steps goes back by such steps.
// Load_Symbol leaves its result in the shared Current.symbol, so a later load replaces it.
class SymbolChange : public TextGapTest {
 protected:
  // height, width ratio and justification of symbol n.
  static void read(int n, double& height, double& ratio, int& justification) {
    Load_Symbol(n);
    const Symbol_Record& r = Current.symbol.rec;
    height = r.dbl(symbol::kHeight);
    ratio = r.dbl(symbol::kWidthRatio);
    // The justification is the hundreds of the low half, and the integer division drops the codes
    // below it: 312 would give 3.
    justification = yv::lowHalf(r.w[symbol::kCode]) / 100;
  }
};

TEST_F(SymbolChange, TheHeightChangesAndMayKeepTheWidth) {
  const struct {
    bool keepWidth;
    double height, ratio;
  } cases[] = {{false, 7.0, 1.0}, {true, 7.0, 0.5}};
  for (const auto& c : cases) {
    // A new text for each case keeps one change from adding to the last. It starts with height 3.5
    // and ratio 1.0, so keeping the width at height 7.0 needs 3.5 / 7.0 = 0.5.
    const int n = addText("AB", 10, 20);
    Symbol_Changes changes;
    changes.on[kHeight] = true;
    changes.height = 7.0;
    changes.keepWidth = c.keepWidth;
    Journal_Step(0);
    Apply_Symbol_Changes(n, changes);
    double height = 0, ratio = 0;
    int j = 0;
    read(n, height, ratio, j);
    EXPECT_DOUBLE_EQ(height, c.height) << c.keepWidth;
    EXPECT_DOUBLE_EQ(ratio, c.ratio) << c.keepWidth;
  }
}

TEST_F(SymbolChange, TheMirrorNegatesWhatItsSwitchesSay) {
  const struct {
    bool negateHeight, negateRatio, mirrorJustification;
    int justification;
    double height, ratio;
    int mirrored;
  } cases[] = {{false, true, true, 0, 3.5, -1.0, 1},
               {true, false, false, 3, -3.5, 1.0, 3},
               {false, true, true, 5, 3.5, -1.0, 5}};
  for (const auto& c : cases) {
    const int n = addText("AB", 10, 20);
    Symbol_Changes changes;
    // No entry is switched on for this value, yet it reaches the record: the second case expects 3
    // with the justification left unmirrored. The first turns 0 into 1, and 5 is its own mirror
    // image.
    changes.justification = c.justification;
    changes.on[kMirror] = true;
    changes.negateHeight = c.negateHeight;
    changes.negateRatio = c.negateRatio;
    changes.mirrorJustification = c.mirrorJustification;
    Journal_Step(0);
    Apply_Symbol_Changes(n, changes);
    double height = 0, ratio = 0;
    int j = 0;
    read(n, height, ratio, j);
    EXPECT_DOUBLE_EQ(height, c.height) << c.justification;
    EXPECT_DOUBLE_EQ(ratio, c.ratio) << c.justification;
    EXPECT_EQ(j, c.mirrored) << c.justification;
  }
}

TEST_F(SymbolChange, OneUndoGivesTheOldRecordBack) {
  const int n = addText("AB", 10, 20);
  Load_Symbol(n);
  // This must be a copy, as a reference would follow Current.symbol through the later loads.
  const Symbol_Record before = Current.symbol.rec;
  Symbol_Changes changes;
  changes.on[kHeight] = true;
  changes.height = 9.0;
  // Two entries in one call make sure that a single undo takes back the whole change and not just
  // one field.
  changes.on[kSlant] = true;
  changes.slant = 0.5;
  Journal_Step(0);
  Apply_Symbol_Changes(n, changes);
  Load_Symbol(n);
  EXPECT_DOUBLE_EQ(Current.symbol.rec.dbl(symbol::kHeight), 9.0);
  Undo_Steps(1);
  Load_Symbol(n);
  EXPECT_DOUBLE_EQ(Current.symbol.rec.dbl(symbol::kHeight), before.dbl(symbol::kHeight));
  // Comparing the raw word means the slant must come back exactly, without any rounding allowance.
  EXPECT_EQ(Current.symbol.rec.w[symbol::kSlantSpacing], before.w[symbol::kSlantSpacing]);
}

}  // namespace
