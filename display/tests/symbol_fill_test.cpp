// Symbol fills of planes: the grid of copies (pitches from the spacing
// factor, every second row shifted), which copies are clipped, a turned
// symbol, a missing symbol, refused fill numbers and an interrupt.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "database/packed_pairs.h"
#include "database/tests/symbol_makers.h"
#include "display/symbol_fill.h"
#include "display/tests/plane_fixture.h"

namespace {

using namespace yv::test;

// Records the copies that a symbol fill asks for and checks their places and clipping. SetUp swaps
// the text and measure calls for hooks, so nothing has to be drawn: one hook answers with
// g_measures, the other appends to copies(). A test then makes a symbol, writes an outline into
// the shared point list, runs fill() and reads copies() back in drawing order. The recorded state
// is static and outlives a test, so SetUp must reset it each time.
struct Copy {
  double x, y;
  int clipRows;
};

std::vector<Copy>& copies() {
  static std::vector<Copy> c;
  return c;
}
// Number of copies after which the text hook reports an interrupt; 0 lets the fill run to its end.
int g_stopAfter = 0;
yv::Symbol_Fill_Measures g_measures{};

class SymbolFill : public PlaneTest {
 protected:
  void SetUp() override {
    PlaneTest::SetUp();
    copies().clear();
    g_stopAfter = 0;
    // A 10 by 4 symbol drawn at its measure, its reference at the origin.
    g_measures = {10, 4, {0, 0, 0}, 10, 4, 0, 0};
    // The hooks capture nothing, so they work through the file's static state. status is written
    // only for an interrupt and is otherwise left as the fill passed it.
    yv::symbolFillCalls().text = [](const char*, int, double x, double y, double, double, double,
                                    int clipRows, int& status) {
      copies().push_back({x, y, clipRows});
      if (g_stopAfter != 0 && static_cast<int>(copies().size()) >= g_stopAfter) status = 1;
    };
    // The symbol number is ignored and g_measures is read at the time of the call, so a test can
    // still change the size after SetUp.
    yv::symbolFillCalls().measure = [](int, yv::Symbol_Fill_Measures& m) { m = g_measures; };
  }
  // Symbol with a text, a spacing factor and a direction (degrees).
  static int symbol(double spacing, double degrees = 0.0) {
    const int n = symbolAt(0, 0);
    giveSymbolText(n, "AB");
    Load_Symbol(n);
    const double a = degrees * 3.141592653589793 / 180.0;
    Pack_Milli_Pair(Current.symbol.rec.w[yv::symbol::kSlantSpacing], spacing, 0.0);
    Pack_Scale_Pair(Current.symbol.rec.w[yv::symbol::kDirection], std::cos(a), std::sin(a));
    Current.symbol.rec.setDbl(yv::symbol::kHeight, 4.0);
    Put_Symbol(n);
    return n;
  }
  // The outline of the rectangle in rows 1 .. 5 of the shared list.
  static int outline(double x0, double y0, double x1, double y1) {
    // The first corner is repeated as the fifth row to close the ring. Rows count from 1, so row 1
    // starts at xyz[3] and the first three values stay untouched.
    const double xy[5][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
    for (int r = 1; r <= 5; ++r) {
      Plane_Points_Common.xyz[3 * r] = xy[r - 1][0];
      Plane_Points_Common.xyz[3 * r + 1] = xy[r - 1][1];
      Plane_Points_Common.xyz[3 * r + 2] = 0.0;
    }
    return 5;
  }
  static int fill(int k, int rows) {
    double extents[6] = {};
    int status = 0;
    Draw_Symbol_Fill(rows, k, extents, status);
    return status;
  }
  // Sorted x or y values of the copies, with values closer than 1e-6 taken as one. On an unturned
  // symbol this gives the grid's columns or rows, and neighbouring differences are the pitches.
  static std::vector<double> distinct(bool xs) {
    std::vector<double> v;
    for (const Copy& c : copies()) {
      const double value = xs ? c.x : c.y;
      bool seen = false;
      for (double w : v) seen = seen || std::abs(w - value) < 1e-6;
      if (!seen) v.push_back(value);
    }
    std::sort(v.begin(), v.end());
    return v;
  }
};

TEST_F(SymbolFill, TouchingCellsWithoutSpacing) {
  const int k = symbol(0.0);
  ASSERT_EQ(fill(k, outline(1, 1, 39, 15)), 0);
  const std::vector<double> xs = distinct(true), ys = distinct(false);
  ASSERT_GE(xs.size(), 4u);
  for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 10.0, 1e-9);
  for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_NEAR(ys[i] - ys[i - 1], 4.0, 1e-9);
}

// With a factor of 0.5 the pitches are the size times 1.5: 10 becomes 15 across and 4 becomes 6
// upwards.
TEST_F(SymbolFill, HalfSpacingGivesWiderCellsAndShiftedRows) {
  const int k = symbol(0.5);
  ASSERT_EQ(fill(k, outline(1, 1, 61, 25)), 0);
  const std::vector<double> ys = distinct(false);
  ASSERT_GE(ys.size(), 3u);
  for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_NEAR(ys[i] - ys[i - 1], 6.0, 1e-9);
  // The first copy of each row: every second row starts 5 further on.
  std::vector<double> rowStarts;
  for (double y : ys) {
    // Starts above any real coordinate, so the row's first copy replaces it.
    double first = 1e300;
    for (const Copy& c : copies())
      if (std::abs(c.y - y) < 1e-6) first = std::min(first, c.x);
    rowStarts.push_back(first);
  }
  EXPECT_NEAR(rowStarts[1] - rowStarts[0], 5.0, 1e-9);
  EXPECT_NEAR(rowStarts[2] - rowStarts[0], 0.0, 1e-9);
  // Neighbours in the record that share a row must be exactly one pitch apart, which also proves
  // that a row is drawn from left to right without gaps.
  for (std::size_t i = 1; i < copies().size(); ++i)
    if (std::abs(copies()[i].y - copies()[i - 1].y) < 1e-6) {
      EXPECT_NEAR(copies()[i].x - copies()[i - 1].x, 15.0, 1e-9);
    }
}

TEST_F(SymbolFill, EdgeCellsAreClippedInnerCellsAreNot) {
  const int k = symbol(0.0);
  const int rows = outline(1, 1, 39, 15);
  fill(k, rows);
  int clipped = 0, plain = 0;
  // A clipped copy carries the row count of the outline, here 5; an unclipped one carries 0.
  for (const Copy& c : copies()) (c.clipRows == rows ? clipped : plain) += 1;
  EXPECT_GT(clipped, 0);
  EXPECT_GT(plain, 0);
  for (const Copy& c : copies())
    if (c.clipRows == 0) { EXPECT_TRUE(c.x > 1 && c.x + 10 < 39 && c.y > 1 && c.y + 4 < 15); }
}

TEST_F(SymbolFill, ACellHoldingTheWholeOutlineIsDrawnClipped) {
  // The cell is far larger than the 10 by 10 outline, so no cell edge crosses it. The copy must
  // still be found and clipped.
  g_measures = {100, 100, {0, 0, 0}, 100, 100, 0, 0};
  const int k = symbol(0.0);
  const int rows = outline(20, 20, 30, 30);
  fill(k, rows);
  ASSERT_EQ(copies().size(), 1u);
  EXPECT_EQ(copies()[0].clipRows, rows);
}

TEST_F(SymbolFill, ATurnedSymbolFillsAlongItsOwnRows) {
  const int k = symbol(0.0, 30.0);
  fill(k, outline(1, 1, 41, 31));
  ASSERT_GE(copies().size(), 4u);
  // Copies of one row lie on a line at 30 degrees, 10 apart.
  int along = 0;
  // A step of 10 at 30 degrees is about (8.66, 5). Pairs with another distance, such as the jump
  // to the next row, are passed over.
  for (std::size_t i = 1; i < copies().size(); ++i) {
    const double dx = copies()[i].x - copies()[i - 1].x, dy = copies()[i].y - copies()[i - 1].y;
    // The direction is stored to four places.
    if (std::abs(std::hypot(dx, dy) - 10.0) < 1e-3) {
      EXPECT_NEAR(std::atan2(dy, dx) * 180.0 / 3.141592653589793, 30.0, 0.01);
      ++along;
    }
  }
  // Without this the test would also pass if no pair had matched.
  EXPECT_GT(along, 0);
}

TEST_F(SymbolFill, AMissingSymbolIsSaidAndNothingDrawn) {
  fill(77, outline(1, 1, 39, 15));
  EXPECT_TRUE(copies().empty());
  EXPECT_EQ(shown(yv::symbol_fill::kNotFoundPrompt), 1);
  EXPECT_EQ(shown(yv::symbol_fill::kNumberMessage), 1);
}

TEST_F(SymbolFill, SymbolNumbersFrom30000AreRefusedOnce) {
  const int k = symbol(0.0);
  fill(k, outline(1, 1, 39, 15));
  const std::size_t drawn = copies().size();
  ASSERT_GT(drawn, 0u);
  // Counted after the good fill, so that only lines written by the refusals are measured. 30000
  // adds one line, its repeat none and 31000 another, which makes two.
  const std::size_t lines = yv::textWindowLines().size();
  fill(30000, outline(1, 1, 39, 15));
  fill(30000, outline(1, 1, 39, 15));
  fill(31000, outline(1, 1, 39, 15));
  EXPECT_EQ(copies().size(), drawn) << "nothing of the text left by the fill before";
  EXPECT_EQ(yv::textWindowLines().size(), lines + 2) << "each refused number said once";
}

TEST_F(SymbolFill, AnInterruptEndsTheFillAfterTheCopy) {
  const int k = symbol(0.0);
  // The third copy is recorded before the hook sets status to 1, so exactly three remain and the
  // status reaches the caller.
  g_stopAfter = 3;
  EXPECT_EQ(fill(k, outline(1, 1, 39, 15)), 1);
  EXPECT_EQ(copies().size(), 3u);
}

TEST_F(SymbolFill, APlaneOfASymbolFillKindDrawsTheFill) {
  const int k = symbol(0.0);
  std::vector<int> words = rectangle(1, 1, 39, 15);
  // Repeats the first point word at the end to close the outline.
  words.push_back(words.front());
  // The fill kind is 1000 plus the symbol number. The copies must come through the symbol hooks
  // while the fixture's record of ordinary fill calls stays empty.
  draw(plane(words, packed(1000 + k, 0)));
  EXPECT_GT(copies().size(), 4u);
  EXPECT_TRUE(fillCalls().empty());
}

}  // namespace
