// Viewing the symbols of the current file: the grid cell grows with the
// window, and a pick from the palette that chooses nothing ends the view.
#include <gtest/gtest.h>

#include "symbols/symbol_view.h"
#include "symbols/tests/palette_clicks.h"
#include "symbols/tests/text_gap_fixture.h"

using namespace yv;
using namespace yv::test;

namespace {

class SymbolView : public TextGapTest {};

TEST_F(SymbolView, TheCellFollowsTheWindowHeight) {
  const struct {
    int height, cell;
  } cases[] = {{200, 8}, {350, 8}, {351, 12}, {480, 12}, {481, 16}, {1200, 16}};
  for (const auto& c : cases) EXPECT_EQ(Symbol_View_Cell(c.height), c.cell) << c.height;
}

TEST_F(SymbolView, AFontOf22GridRowsOrMoreHalvesTheCell) {
  const struct {
    int height, rows, cell;
  } cases[] = {{200, 10, 8}, {200, 21, 8}, {200, 22, 4}, {481, 41, 8}, {400, 41, 6}};
  for (const auto& c : cases)
    EXPECT_EQ(Symbol_View_Cell(c.height, c.rows), c.cell) << c.height << " " << c.rows;
}

TEST_F(SymbolView, NothingChosenEndsTheView) {
  const Palette_Clicks clicks;
  ASSERT_TRUE(clicks.open());
  clicks.script({{0}});  // Escape in the palette
  Show_Symbol_Command();
  EXPECT_EQ(Palette_Clicks::left(), 0) << "the palette was shown";
}

}  // namespace
