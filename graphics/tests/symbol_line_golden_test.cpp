// Lines and a circle in symbol line types drawn through the kernel onto a
// memory window, compared with reference files: the window's pixels with a
// PNG and the SVG output with a text file.
#include <string>

#include "device_fixture.h"
#include "golden_images.h"
#include "graphics/tests/svg_capture.h"
#include "graphics/tests/symbol_line_scenes.h"
#include "platform/window/test.h"
#include "symbols/tests/work_folder.h"

namespace devicetest {
namespace {

class SymbolLineGoldenTest : public DeviceTest {
 protected:
  void TearDown() override {
    Svg_Output = Svg_Output_Record{};
    folder_.close();
    DeviceTest::TearDown();
  }
  void scene(int width, int height) {
    start(width, height, 1280);
    width_ = width;
    height_ = height;
    folder_.open("yvsymgold");
    symbolgolden::symbolScene(width, height);
    set_pen_rgb(1, 999999);
    set_device_pen_colour(1);
  }
  void expectWindowMatches(const char* name) {
    flush_polyline();
    const std::string reference = dataFile(name);
    if (updating()) { ASSERT_TRUE(pl::test::writePng(window(), reference)); }
    Image expected;
    ASSERT_TRUE(readPng(reference, expected)) << reference;
    ASSERT_EQ(expected.width, width_);
    ASSERT_EQ(expected.height, height_);
    int differing = 0, lit = 0;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        differing += expected.pixel(x, y) != at(x, y) ? 1 : 0;
        lit += at(x, y) != kBlack ? 1 : 0;
      }
    EXPECT_EQ(differing, 0) << name;
    EXPECT_GT(lit, 100) << name;
  }
  yv::test::Work_Folder folder_;
  int width_ = 0, height_ = 0;
};

TEST_F(SymbolLineGoldenTest, APolylineAndACircleInSymbolLineTypes) {
  scene(240, 160);
  symbolgolden::drawSymbolLines();
  expectWindowMatches("symbol_line_types.png");
  const std::string elements = captureSvg(symbolgolden::drawSymbolLines);
  expectSvgReference(elements, "symbol_line_types.svg");
  EXPECT_NE(elements.find("<polyline"), std::string::npos);
}

}  // namespace
}  // namespace devicetest
