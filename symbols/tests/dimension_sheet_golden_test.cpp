// The sheet of dimensions drawn by the dimension pass onto a memory window:
// the window against its reference picture (YV_UPDATE_REFERENCES=1 writes
// it anew), and the SVG elements of the same redraw, drawn by rsvg-convert,
// against the window.
#include <string>

#include "graphics/tests/sheet_golden.h"
#include "symbols/tests/dimension_sheet_scenes.h"
#include "symbols/text_settings.h"

namespace {

using namespace dimsheet;

class DimensionSheetGolden : public devicetest::SheetGoldenTest {
 protected:
  void SetUp() override { startSheet(kWidth, kHeight, buildSheet); }
};

TEST_F(DimensionSheetGolden, TheWindowAndItsSvgShowEveryKind) {
  drawSheet();
  EXPECT_EQ(windowDifference(std::string(YV_TEST_DATA) + "/dimension_sheet.png"), "");
  expectSvgLikeTheWindow([] { drawSheet(); });
}

// The font loaded by the first dimension drawn: every text keeps its size.
TEST_F(DimensionSheetGolden, TextsKeepTheirSizeWhenTheFontIsLoadedWhileDrawing) {
  Text_Settings.fileLoaded = 0;
  drawSheet();
  EXPECT_EQ(windowDifference(std::string(YV_TEST_DATA) + "/dimension_sheet.png"), "");
}

}  // namespace
