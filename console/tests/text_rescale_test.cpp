/*
 * Checks that Rescale_Texts multiplies the heights of scale-dependent texts, resets their extents,
 * and passes over fixed texts and free symbols.
 */
#include <gtest/gtest.h>

#include <vector>

#include "console/drawing_settings.h"
#include "database/entities.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "database/tests/fresh_drawing.h"

namespace {

using TextRescale = yv::test::FreshDrawing;

double heightOf(int n) {
  Load_Symbol(n);
  return Current.symbol.rec.dbl(yv::symbol::kHeight);
}

TEST_F(TextRescale, OnlyTextsWhoseHeightsFollowTheScaleAreRescaled) {
  const int p = yv::test::makePoint(0, 0);
  struct Case {
    // The low 16 bits decide, and 10000 is the first value that follows the scale. The second code
    // is 196709 as a whole, but its low half is 101, so its height stays 2.5.
    int code;
    double after;
  } cases[] = {
      {(3 << 16) | 10101, 5.0},  // font 3, scaled height, justification 1
      {(3 << 16) | 101, 2.5},    // a text of fixed height
      {10000, 5.0},
      {9999, 2.5},
  };
  std::vector<int> symbols;
  for (const Case& c : cases) {
    const int n = yv::test::makeSymbol(p, 0, c.code);
    Load_Symbol(n);
    Current.symbol.rec.setDbl(yv::symbol::kHeight, 2.5);
    Current.symbol.rec.setDbl(yv::symbol::kExtents, 7.0);
    Put_Symbol(n);
    symbols.push_back(n);
  }
  Rescale_Texts(2.0);
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    EXPECT_DOUBLE_EQ(heightOf(symbols[i]), cases[i].after) << "code " << cases[i].code;
    const bool rescaled = cases[i].after != 2.5;
    // heightOf has just loaded this symbol, so Current still holds the right record.
    EXPECT_EQ(Current.symbol.rec.dbl(yv::symbol::kExtents) < -1e13, rescaled)
        << "extents reset with the height";
  }
}

TEST_F(TextRescale, FreeSymbolsAreLeftAlone) {
  const int p = yv::test::makePoint(0, 0);
  const int n = yv::test::makeSymbol(p, 0, 10001);
  Load_Symbol(n);
  // Code 10001 would be rescaled to 12.0; code 0 marks the symbol free and keeps 4.0.
  Current.symbol.rec.w[yv::symbol::kCode] = 0;
  Current.symbol.rec.setDbl(yv::symbol::kHeight, 4.0);
  Put_Symbol(n);
  Rescale_Texts(3.0);
  EXPECT_DOUBLE_EQ(heightOf(n), 4.0);
}

}  // namespace
