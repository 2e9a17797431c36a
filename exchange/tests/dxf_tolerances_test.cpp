// Feature control frames drawn by a whole import of the tolerance drawing
// (data/write_leaders_fixture.py): their frame lines, the tall first cell
// two lines share, and the texts and symbols of their cells at the style's
// text height.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>

#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "exchange/tests/curve_import_fixture.h"

namespace yv::test {
namespace {

namespace sym = yv::symbol;

constexpr double kHeight = 1.0;  // the style's DIMTXT

class DxfTolerances : public CurveImportTest {
 protected:
  void SetUp() override {
    CurveImportTest::SetUp();
    ASSERT_EQ(import("tolerances_ac1015.dxf"), 0) << said();
  }
  static bool near(const std::array<double, 3>& p, double x, double y) {
    return std::abs(p[0] - x) < 1e-9 && std::abs(p[1] - y) < 1e-9;
  }
  // A line of the drawing between the two points, either way round.
  static bool hasLine(double x1, double y1, double x2, double y2) {
    for (const auto& [a, b] : linePoints()) {
      if (a <= 0 || b <= 0) continue;
      const auto p = point(a), q = point(b);
      if ((near(p, x1, y1) && near(q, x2, y2)) || (near(p, x2, y2) && near(q, x1, y1))) return true;
    }
    return false;
  }
  // The horizontal lines that start or end at (x, y).
  static int horizontalsAt(double x, double y) {
    int count = 0;
    for (const auto& [a, b] : linePoints()) {
      if (a <= 0 || b <= 0) continue;
      const auto p = point(a), q = point(b);
      if (std::abs(p[1] - q[1]) < 1e-9 && (near(p, x, y) || near(q, x, y))) ++count;
    }
    return count;
  }
  // How many symbols hold each text, and the height of each text.
  static std::map<std::string, int> texts(std::map<std::string, double>& heights) {
    std::map<std::string, int> out;
    for (int n = 1; n <= highest(kSymbolClass); ++n) {
      Load_Symbol(n);
      if (Current.symbol.rec.w[sym::kCode] == 0) continue;
      const std::string t = symbolText(n);
      ++out[t];
      heights[t] = Current.symbol.rec.dbl(sym::kHeight);
    }
    return out;
  }
};

// The first cell of each frame begins at its insertion point: its left
// line runs from one text height above it to one below.
TEST_F(DxfTolerances, TheFirstCellsLeftLineRunsOneHeightAboveAndBelowTheInsertion) {
  for (const double y : {0.0, 50.0, 150.0}) {
    SCOPED_TRACE(y);
    EXPECT_TRUE(hasLine(0, y + kHeight, 0, y - kHeight));
  }
  // The frame whose line begins with a separator: its first cell is "A".
  EXPECT_TRUE(hasLine(0, 100 + kHeight, 0, 100 - kHeight));
}

// The first cells of the two lines are one tall cell: it has no line
// between its halves, and the lower half's left line goes on below.
TEST_F(DxfTolerances, TwoLinesSharingTheirFirstCellDrawOneTallCell) {
  EXPECT_TRUE(hasLine(0, 50 - kHeight, 0, 50 - 3 * kHeight));
  EXPECT_EQ(horizontalsAt(0, 50 - kHeight), 0);
  EXPECT_EQ(horizontalsAt(0, 50 + kHeight), 1);
  EXPECT_EQ(horizontalsAt(0, 50 - 3 * kHeight), 1);
}

// Each cell's text is a symbol string of its own, the geometric-tolerance
// symbol of the tall cell once; all stand at the style's text height.
TEST_F(DxfTolerances, CellsBecomeTextsAndSymbols) {
  std::map<std::string, double> heights;
  const std::map<std::string, int> got = texts(heights);
  const std::map<std::string, int> want = {{"j", 3}, {"0.5", 3}, {"0.1", 1}, {"A", 3}, {"B", 3}};
  EXPECT_EQ(got, want);
  for (const auto& [text, height] : heights) EXPECT_NEAR(std::abs(height), kHeight, 1e-9) << text;
}

}  // namespace
}  // namespace yv::test
