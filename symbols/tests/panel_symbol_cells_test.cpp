// The symbols of the loaded font drawn into the cells of a pick panel:
// their extents, their strokes centred in the cell at the panel's scale,
// and a symbol too large for its cell shrunk to stay inside it.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/tests/device_fixture.h"
#include "symbols/panel_symbol_cells.h"
#include "symbols/symbol_file_format.h"
#include "symbols/symbol_files.h"

namespace {

int indexOf(char c) { return c - 31; }
int word(int x, int y) { return yv::packHalves(x, y); }
int moveWord(int x, int y) { return yv::packHalves(x + 6400, y); }

// Character `c` of the loaded image with its definition words.
void addCharacter(char c, std::vector<int> words) {
  Symbol_File_Image_Record& im = Symbol_File_Image;
  words.push_back(0);
  const int first = im.count;
  for (const int w : words) im.definitions[im.count++ - 1] = w;
  im.definitions[indexOf(c) - 1] = yv::packHalves(first, im.count - 1);
}

struct Lit_Box {
  int count = 0, left = 1 << 20, right = -1, bottom = 1 << 20, top = -1;
};

class PanelSymbolCells : public devicetest::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    yv::clearSymbolFileImage();
    // A square of 1000 grid units and a thin stroke 4000 units tall.
    addCharacter('W', {moveWord(0, 0), word(1000, 0), word(1000, 1000), word(0, 1000), word(0, 0)});
    addCharacter('I', {moveWord(100, 0), word(100, 4000)});
  }
  void TearDown() override {
    yv::clearSymbolFileImage();
    DeviceTest::TearDown();
  }
  // The lit pixels of the window after the symbol is drawn, in device
  // rows counted up from the bottom.
  static Lit_Box draw(char c, double scale, int x, int y, int w, int h) {
    set_pen_rgb_bytes(1, 255, 255, 255);
    set_device_pen_colour(1);
    Draw_Panel_Symbol(indexOf(c), scale, x, y, w, h);
    flush_polyline();
    Lit_Box b;
    for (int py = 0; py < devicetest::kHeight; ++py)
      for (int px = 0; px < devicetest::kWidth; ++px) {
        if (at(px, py) == kBlack) continue;
        const int row = devicetest::kHeight - 1 - py;
        ++b.count;
        b.left = std::min(b.left, px);
        b.right = std::max(b.right, px);
        b.bottom = std::min(b.bottom, row);
        b.top = std::max(b.top, row);
      }
    return b;
  }
};

TEST_F(PanelSymbolCells, ExtentsAreTheStrokesBox) {
  struct Case {
    int item;
    double width, height;
  } cases[] = {{indexOf('W'), 1000, 1000},
               {indexOf('I'), 0, 4000},
               {indexOf('A'), 0, 0},
               {0, 0, 0},
               {97, 0, 0},
               {-5, 0, 0}};
  for (const Case& c : cases) {
    double w = -1, h = -1;
    Panel_Symbol_Extent(c.item, w, h);
    EXPECT_DOUBLE_EQ(w, c.width) << c.item;
    EXPECT_DOUBLE_EQ(h, c.height) << c.item;
  }
}

TEST_F(PanelSymbolCells, TheSymbolIsCentredInItsCellAtTheScale) {
  // Scale 1: a hundred grid units a pixel, the square 10 pixels wide.
  const Lit_Box b = draw('W', 1.0, 10, 20, 40, 30);
  ASSERT_GT(b.count, 0);
  EXPECT_NEAR(b.left, 25, 1);
  EXPECT_NEAR(b.right, 35, 1);
  EXPECT_NEAR(b.bottom, 30, 1);
  EXPECT_NEAR(b.top, 40, 1);
}

TEST_F(PanelSymbolCells, ASymbolTooLargeForItsCellStaysInsideIt) {
  // At scale 1 the stroke would be 40 pixels tall in a cell of 30.
  const Lit_Box b = draw('I', 1.0, 10, 20, 40, 30);
  ASSERT_GT(b.count, 0);
  EXPECT_EQ(b.left, b.right);
  EXPECT_GE(b.bottom, 20);
  EXPECT_LE(b.top, 49);
  EXPECT_GE(b.top - b.bottom, 24);
}

TEST_F(PanelSymbolCells, NothingIsDrawnForAnEmptySymbolOrCell) {
  EXPECT_EQ(draw('A', 1.0, 10, 20, 40, 30).count, 0);
  EXPECT_EQ(draw('W', 1.0, 10, 20, 0, 30).count, 0);
  EXPECT_EQ(draw('W', 0.0, 10, 20, 40, 30).count, 0);
  EXPECT_EQ(draw('W', 1.0, 10, 20, 40, -3).count, 0);
}

}  // namespace
