// The sheet of texts drawn by the symbol pass onto a memory window, in
// stroke fonts and with TrueType faces on: the window against reference
// pictures (YV_UPDATE_REFERENCES=1 writes them anew), and the SVG elements
// of the same redraw, drawn by rsvg-convert, against the window.
#include <string>

#include "graphics/tests/device_fixture.h"
#include "graphics/tests/svg_capture.h"
#include "symbols/tests/text_sheet_scenes.h"

namespace {

using namespace textsheet;

struct Sheet_Case {
  const char* name;
  bool trueType;
  const char* picture;
};

class TextSheetGolden : public devicetest::DeviceTest,
                        public ::testing::WithParamInterface<Sheet_Case> {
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

TEST_P(TextSheetGolden, TheWindowAndItsSvgShowTheSheet) {
  const Sheet_Case& c = GetParam();
  drawSheet(c.trueType);
  EXPECT_EQ(windowDifference(std::string(YV_TEST_DATA) + "/" + c.picture), "") << c.picture;
  const std::string elements = devicetest::captureSvg([&] { drawSheet(c.trueType); }, false);
  ASSERT_FALSE(elements.empty());
  const auto m = devicetest::matchSvgWithScreen(elements, kWidth, kHeight,
                                                [](int x, int y) { return at(x, y) != kBlack; });
  ASSERT_TRUE(m.rendered) << "rsvg-convert";
  EXPECT_GT(m.screenLit, 1000);
  EXPECT_LT(m.unmatched, m.screenLit / 10) << "of " << m.screenLit;
}

INSTANTIATE_TEST_SUITE_P(Texts, TextSheetGolden,
                         ::testing::Values(Sheet_Case{"Strokes", false, "text_sheet_strokes.png"},
                                           Sheet_Case{"TrueType", true, "text_sheet_truetype.png"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
