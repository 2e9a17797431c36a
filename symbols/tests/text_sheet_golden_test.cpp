// The sheet of texts drawn by the symbol pass onto a memory window, in
// stroke fonts and with TrueType faces on: the window against reference
// pictures (YV_UPDATE_REFERENCES=1 writes them anew), and the SVG elements
// of the same redraw, drawn by rsvg-convert, against the window.
#include <string>

#include "graphics/tests/sheet_golden.h"
#include "symbols/tests/text_sheet_scenes.h"

namespace {

using namespace textsheet;

struct Sheet_Case {
  const char* name;
  bool trueType;
  const char* picture;
};

class TextSheetGolden : public devicetest::SheetGoldenTest,
                        public ::testing::WithParamInterface<Sheet_Case> {
 protected:
  void SetUp() override { startSheet(kWidth, kHeight, buildSheet); }
};

TEST_P(TextSheetGolden, TheWindowAndItsSvgShowTheSheet) {
  const Sheet_Case& c = GetParam();
  drawSheet(c.trueType);
  EXPECT_EQ(windowDifference(std::string(YV_TEST_DATA) + "/" + c.picture), "") << c.picture;
  expectSvgLikeTheWindow([&] { drawSheet(c.trueType); });
}

INSTANTIATE_TEST_SUITE_P(Texts, TextSheetGolden,
                         ::testing::Values(Sheet_Case{"Strokes", false, "text_sheet_strokes.png"},
                                           Sheet_Case{"TrueType", true, "text_sheet_truetype.png"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
