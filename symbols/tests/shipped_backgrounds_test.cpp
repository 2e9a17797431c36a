// The text page's backgrounds in the shipped LINK_SYM.SYM: each labelled
// symbol is found by its label and draws one solid rectangle, as wide as the
// text height and its ratio times as high, from the pen's place up.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_file_settings.h"
#include "symbols/tests/stroke_font_fixture.h"
#include "symbols/text_drawing.h"
#include "symbols/text_extents.h"

namespace {

// Loads the shipped symbol file, looks up each background by its label and draws it as a
// one-character text on the recording test device. The fixture sets the text height and a view of
// one pixel per unit, so device coordinates compare directly with the height and the ratio. Each
// case clears the recorded calls, draws, flushes and then measures the one fill left.
constexpr double kTextHeight = 200.0;
constexpr int kX = 100, kY = 100;

class ShippedBackgrounds : public strokefont::StrokeFontTest {
 protected:
  void SetUp() override {
    StrokeFontTest::SetUp();
    yv::resetPromptLine();
    Symbol_File_Table = Symbol_File_Table_Record{};
    Symbol_File_Settings = Symbol_File_Settings_Record{};
    Symbol_File_Names = Symbol_File_Names_Record{};
    int status = -1, number = 0;
    Load_Symbol_File(yv::fixedField("LINK_SYM", 256), 1, status, number);
    // A fatal failure here keeps the test body from running, so no label is looked up in a file
    // that did not load.
    ASSERT_EQ(status, 0);
    Text_Settings.spacing = 0.0;
    Text_Settings.justification = 0;
    Set_Text_Height(kTextHeight);
    yv::test::onePixelPerUnitView(600, 400);
    Draw_Switches.entityVisible = 1;
    Compute_View_Window();
  }
};

TEST_F(ShippedBackgrounds, EachLabelDrawsAFilledRectangleOfItsRatio) {
  const struct {
    const char* label;
    double ratio;
  } cases[] = {{"BG_30", 0.3}, {"BG_60", 0.6}, {"BG_100", 1.0}, {"BG_150", 1.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const int index = yv::labelledSymbol(Symbol_File_Image, c.label);
    ASSERT_GE(index, 1);
    // Symbol 1 is character 32, the blank, so a background must have index 2 or higher to pass the
    // check below.
    const std::string text(1, static_cast<char>(index + 31));
    ASSERT_NE(text, " ");
    double W = 0, H = 0;
    Text_Extent(text, 1, W, H);
    yv::test::deviceCalls().clear();
    fills().clear();
    int status = yv::text_draw::kNeverInterrupt;
    Draw_Text_String(text, 1, kX, kY, 0.0, W, H, 0, status);
    // Flushed before the check that no line pieces came out, so that none still waiting is
    // overlooked.
    flush_polyline();
    EXPECT_TRUE(pieces().empty());
    ASSERT_EQ(fills().size(), 1u);
    int left = INT_MAX, right = INT_MIN, low = INT_MAX, high = INT_MIN;
    for (const auto& [x, y] : fills()[0]) {
      left = std::min(left, x);
      right = std::max(right, x);
      low = std::min(low, y);
      high = std::max(high, y);
    }
    // One pixel of tolerance absorbs rounding. BG_30 should be 200 wide and 0.3 * 200 = 60 high,
    // so 59 to 61 passes.
    EXPECT_LE(std::abs(left - kX), 1);
    EXPECT_LE(std::abs(right - left - static_cast<int>(kTextHeight)), 1);
    EXPECT_LE(std::abs(high - low - static_cast<int>(c.ratio * kTextHeight)), 1);
  }
  // An unknown label gives 0, which is why the cases above ask for at least 1.
  EXPECT_EQ(yv::labelledSymbol(Symbol_File_Image, "BG_TITLE"), 0);
}

}  // namespace
