// Lines and a circle in symbol line types drawn through the kernel onto a
// memory window, compared with reference files: the window's pixels with a
// PNG and the SVG output with a text file.
#include "graphics/tests/kernel_golden_fixture.h"
#include "graphics/tests/symbol_line_scenes.h"
#include "symbols/tests/work_folder.h"

namespace devicetest {
namespace {

class SymbolLineGoldenTest : public KernelGoldenTest {
 protected:
  void TearDown() override {
    folder_.close();
    KernelGoldenTest::TearDown();
  }
  // The kernel scene with the line-type symbol files found in a work folder.
  void symbolScene(int width, int height) {
    folder_.open("yvsymgold");
    scene(width, height);
    symbolgolden::forgetSymbolFigure();
  }
  yv::test::Work_Folder folder_;
};

TEST_F(SymbolLineGoldenTest, APolylineAndACircleInSymbolLineTypes) {
  symbolScene(240, 160);
  symbolgolden::drawSymbolLines();
  expectWindowMatches("symbol_line_types.png");
  expectSvgMatches("symbol_line_types.svg", symbolgolden::drawSymbolLines);
}

}  // namespace
}  // namespace devicetest
