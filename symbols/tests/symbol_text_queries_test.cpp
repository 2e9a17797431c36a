// Questions about one symbol's text in its own settings, the palette scale
// of the loaded file, and the text check before a drawing pass.
#include <gtest/gtest.h>

#include <string>

#include "attributes/session_flags.h"
#include "attributes/truetype_mapping.h"
#include "symbols/symbol_text_queries.h"
#include "symbols/tests/text_gap_fixture.h"
#include "symbols/text_extents.h"

using namespace yv;
using namespace yv::test;

namespace {

// Places texts in a fresh drawing and checks what the symbol text functions report of them and
// what they leave in the shared globals. Input and results pass through Text_Settings,
// Session_Flags, Symbol_Palette and Symbol_File_Image, so the order of calls within a test
// matters: settings first, then the call, then the globals read back. The gap option is cleared
// after the base SetUp for every test.
class SymbolTextQueries : public TextGapTest {
 protected:
  void SetUp() override {
    TextGapTest::SetUp();
    Text_Gap_Settings.option = 0;
  }
};

TEST_F(SymbolTextQueries, AQueryTextBeginsWithTwoQuestionMarks) {
  const struct {
    const char* text;
    bool query;
  } cases[] = {{"??BLOCK", true}, {"??", true}, {"?X", false}, {"A??", false}};
  for (const auto& c : cases) {
    // The distance of c from the start of the array is the case number, so the four texts stand at
    // y 0, 50, 100 and 150. This needs c to be a reference; a copy would lie outside the array.
    const int n = addText(c.text, 0, 50.0 * (&c - cases));
    EXPECT_EQ(Symbol_Text_Is_Query(n), c.query) << c.text;
  }
}

TEST_F(SymbolTextQueries, ASymbolIsMeasuredInItsOwnSettings) {
  Set_Text_Params(Text_Settings.fontNumber, 0, 0, 0, 1.0, 0.0, 5.0, 2.0, 0.0, 0.0);
  const int n = addText("WIDE", 1, 2);
  double expectedW = 0, expectedH = 0;
  Text_Extent("WIDE", 4, expectedW, expectedH);
  // The current height drops from 5 to 1 after the text is stored, so a query that measured in the
  // current settings would miss the expected extent.
  Set_Text_Params(Text_Settings.fontNumber, 0, 0, 0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0);
  double w = 0, h = 0, x = 0, y = 0, z = 0;
  Symbol_Text_Extent(n, 0, w, h, x, y, z);
  EXPECT_DOUBLE_EQ(w, expectedW);
  EXPECT_DOUBLE_EQ(h, expectedH);
  EXPECT_DOUBLE_EQ(x, 1.0);
  EXPECT_DOUBLE_EQ(y, 2.0);
  EXPECT_DOUBLE_EQ(textHeight(), 5.0) << "its settings became the current ones";
}

TEST_F(SymbolTextQueries, OddSettingsSwitchTheTrueTypeDisplayOffForThePass) {
  // A spacing of 0.2 still keeps the display on, while 0.25 and -0.3 switch it off, as does a
  // negative height or ratio.
  const struct {
    double height, ratio, spacing;
    int display;
  } cases[] = {{3.5, 1.0, 0.0, 1},  {3.5, 1.0, 0.2, 1},  {-3.5, 1.0, 0.0, 0},
               {3.5, -1.0, 0.0, 0}, {3.5, 1.0, 0.25, 0}, {3.5, 1.0, -0.3, 0}};
  for (const auto& c : cases) {
    TrueType_Display_Switch(0);
    // The flag is raised by hand for each case, so a 0 read afterwards comes from the check
    // itself.
    Session_Flags.trueTypeDisplay = 1;
    Set_Text_Params(Text_Settings.fontNumber, 0, 0, 0, 1.0, 0.0, c.height, c.ratio, c.spacing, 0.0);
    Check_Text_Settings();
    EXPECT_EQ(Session_Flags.trueTypeDisplay, c.display) << c.height << " " << c.spacing;
    TrueType_Display_Switch(0);
  }
  Session_Flags.trueTypeDisplay = 0;
}

TEST_F(SymbolTextQueries, ThePaletteScaleFollowsTheLoadedFile) {
  Compute_Symbol_Palette_Scale();
  const double full = Text_Settings.paletteScale;
  EXPECT_GT(full, 0.0);
  EXPECT_GT(Symbol_Palette.narrowestShare, 0.0);
  EXPECT_LE(Symbol_Palette.narrowestShare, 1.0);
  // A file of 16 symbols takes the small fixed scale; one of 4 the narrowest.
  Symbol_File_Image.layout = 16 * 256 + 41;
  Compute_Symbol_Palette_Scale();
  EXPECT_DOUBLE_EQ(Text_Settings.paletteScale, symbol_text::kNarrowPaletteScale);
  Symbol_File_Image.layout = 4 * 256 + 41;
  Compute_Symbol_Palette_Scale();
  // The share is read after the last computation. A share of 0.5, for example, would give 1800 /
  // (0.5 * 40 * 100) = 0.9.
  EXPECT_NEAR(Text_Settings.paletteScale, 1800.0 / (Symbol_Palette.narrowestShare * 40 * 100),
              1e-9);
}

}  // namespace
