// The sheet of dimensions drawn by the dimension pass onto a memory window:
// the window against its reference picture (YV_UPDATE_REFERENCES=1 writes
// it anew), and the SVG elements of the same redraw, drawn by rsvg-convert,
// against the window.
#include <string>

#include "graphics/tests/device_fixture.h"
#include "graphics/tests/svg_capture.h"
#include "symbols/tests/dimension_sheet_scenes.h"
#include "symbols/text_settings.h"

namespace {

using namespace dimsheet;

class DimensionSheetGolden : public devicetest::DeviceTest {
 protected:
  void SetUp() override {
    start(kWidth, kHeight, 1280);
    buildSheet();
    // Every pen draws white on the black area.
    for (int n = 1; n <= 8; ++n) set_pen_rgb_bytes(n, 255, 255, 255);
  }
  void TearDown() override {
    Svg_Output = Svg_Output_Record{};
    Print_View_Common.printerOutput = 0;
    DeviceTest::TearDown();
  }
};

TEST_F(DimensionSheetGolden, TheWindowAndItsSvgShowEveryKind) {
  drawSheet();
  EXPECT_EQ(windowDifference(std::string(YV_TEST_DATA) + "/dimension_sheet.png"), "");
  const std::string elements = devicetest::captureSvg([] { drawSheet(); }, false);
  ASSERT_FALSE(elements.empty());
  const auto m = devicetest::matchSvgWithScreen(elements, kWidth, kHeight,
                                                [](int x, int y) { return at(x, y) != kBlack; });
  ASSERT_TRUE(m.rendered) << "rsvg-convert";
  EXPECT_GT(m.screenLit, 1000);
  EXPECT_LT(m.unmatched, m.screenLit / 10) << "of " << m.screenLit;
}

// The font loaded by the first dimension drawn: every text keeps its size.
TEST_F(DimensionSheetGolden, TextsKeepTheirSizeWhenTheFontIsLoadedWhileDrawing) {
  Text_Settings.fileLoaded = 0;
  drawSheet();
  EXPECT_EQ(windowDifference(std::string(YV_TEST_DATA) + "/dimension_sheet.png"), "");
}

}  // namespace
