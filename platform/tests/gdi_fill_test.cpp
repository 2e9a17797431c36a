/*
 * Draws shapes on small canvases and checks which pixels change and to what colour. A test selects
 * pen and brush, draws, and reads single pixels or the set of marked ones. A new context starts
 * with a black pen and a white brush, so tests that look at the fill alone select the null pen
 * first. The last two tests follow the lifetime of selected objects and of saved context state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gdi_test_support.h"
#include "platform/gdi/blit.h"

namespace pl {
namespace {

using testing_support::black;
using testing_support::Canvas;
using testing_support::white;

// A five-pointed star drawn as one self-crossing polygon: the middle
// pentagon is crossed twice (winding number 2).
std::vector<Point> star(int cx, int cy, int r) {
  std::vector<Point> pts;
  for (int k = 0; k < 5; ++k) {
    // Starting at -90 degrees puts the first point at the top, (50, 10) for star(50, 50, 40), as y
    // grows downward. A step of 144 is two fifths of a turn, so each edge skips a corner and the
    // edges cross.
    const double a = (-90 + 144 * k) * 3.14159265358979 / 180;
    pts.push_back({cx + static_cast<int>(std::lround(r * std::cos(a))),
                   cy + static_cast<int>(std::lround(r * std::sin(a)))});
  }
  return pts;
}

TEST(GdiFill, FillRulesOnASelfCrossingPolygon) {
  const auto pts = star(50, 50, 40);
  struct Case {
    FillMode mode;
    bool centreFilled;
  } cases[] = {{FillMode::Alternate, false}, {FillMode::Winding, true}};
  for (const Case& c : cases) {
    Canvas cv(100, 100);
    // An outline would mark pixels outside the region and break the pixel-for-pixel comparison
    // below.
    selectObject(cv.dc, getStockObject(StockObject::NullPen));
    selectObject(cv.dc, getStockObject(StockObject::BlackBrush));
    setPolyFillMode(cv.dc, c.mode);
    polygon(cv.dc, pts);
    EXPECT_EQ(cv.at(50, 50) == black, c.centreFilled) << static_cast<int>(c.mode);
    EXPECT_EQ(cv.at(50, 15), black);  // the top point is inside once
    EXPECT_EQ(cv.at(2, 2), white);
    // The fill is what a polygon region of the same rule holds.
    const Region r = Region::fromPolygon(pts, c.mode);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x)
        ASSERT_EQ(cv.at(x, y) == black, r.contains(x, y)) << x << "," << y;
  }
}

TEST(GdiFill, PolygonFillCoversPixelCentresInsideAndTheOutlineGoesThroughTheVertices) {
  Canvas cv(20, 20);
  const Hbrush red = createSolidBrush(rgb(255, 0, 0));
  selectObject(cv.dc, red);
  selectObject(cv.dc, getStockObject(StockObject::NullPen));
  // Pixel 9 has its centre at 9.5, inside the edge at 10; pixel 10 has it at 10.5, outside. That
  // leaves 8 by 8 pixels.
  const Point square[] = {{2, 2}, {10, 2}, {10, 10}, {2, 10}};
  polygon(cv.dc, square);
  EXPECT_EQ(cv.marked().size(), 64u);  // pixels 2..9 in both directions
  EXPECT_EQ(cv.at(9, 9), Pixel{0xFF0000});
  EXPECT_EQ(cv.at(10, 10), white);
  selectObject(cv.dc, getStockObject(StockObject::BlackPen));
  polygon(cv.dc, square);
  EXPECT_EQ(cv.at(10, 10), black);
  EXPECT_EQ(cv.at(10, 5), black);
  EXPECT_EQ(cv.at(5, 5), Pixel{0xFF0000});
  deleteObject(red);
}

TEST(GdiFill, RectangleOutlineAndInterior) {
  Canvas cv(20, 20);
  const Hbrush blue = createSolidBrush(rgb(0, 0, 255));
  selectObject(cv.dc, blue);
  rectangle(cv.dc, 2, 3, 12, 9);
  for (int x = 2; x < 12; ++x) {
    EXPECT_EQ(cv.at(x, 3), black);
    EXPECT_EQ(cv.at(x, 8), black);
  }
  for (int y = 3; y < 9; ++y) {
    EXPECT_EQ(cv.at(2, y), black);
    EXPECT_EQ(cv.at(11, y), black);
  }
  EXPECT_EQ(cv.at(5, 5), Pixel{0x0000FF});
  EXPECT_EQ(cv.at(12, 5), white);
  EXPECT_EQ(cv.at(5, 9), white);
  // Right and bottom are exclusive: 10 columns by 6 rows, made of 28 outline pixels and 32 inside.
  EXPECT_EQ(cv.marked().size(), 60u);
  deleteObject(blue);
}

TEST(GdiFill, EllipseIsSymmetricAndInsideItsBox) {
  Canvas cv(40, 30);
  selectObject(cv.dc, getStockObject(StockObject::BlackBrush));
  ellipse(cv.dc, 5, 4, 34, 25);
  const auto m = cv.marked();
  for (auto [x, y] : m) {
    EXPECT_TRUE(x >= 5 && x < 34 && y >= 4 && y < 25);
    // The box holds columns 5 to 33 and rows 4 to 24, so x mirrors to 38 - x and y to 28 - y;
    // column 5 pairs with 33.
    EXPECT_TRUE(m.count({5 + 33 - x, y}) && m.count({x, 4 + 24 - y})) << x << "," << y;
  }
  EXPECT_TRUE(m.count({19, 4}) && m.count({5, 14}) && m.count({33, 14}) && m.count({19, 24}));
}

TEST(GdiFill, ArcDrawsOnlyItsCounterClockwiseSweep) {
  Canvas cv(40, 40);
  Canvas full(40, 40);
  // The full outline is the reference the arc has to stay on. A clockwise sweep would cover the
  // other three quarters and fail the bounds below.
  ellipse(full.dc, 0, 0, 40, 40);
  // From the rightmost point counter-clockwise to the topmost: the upper right quarter.
  arc(cv.dc, 0, 0, 40, 40, 39, 20, 20, 0);
  const auto m = cv.marked();
  EXPECT_FALSE(m.empty());
  for (auto [x, y] : m) {
    EXPECT_GE(x, 20);
    EXPECT_LE(y, 20);
    EXPECT_EQ(full.at(x, y), black);
  }
  EXPECT_EQ(cv.at(20, 0), black);
}

TEST(GdiFill, HatchAndPatternBrushes) {
  Canvas cv(16, 16);
  const Hbrush hatch = createHatchBrush(HatchStyle::Cross, rgb(0, 0, 0));
  setBkColour(cv.dc, rgb(0, 255, 0));
  fillRect(cv.dc, {0, 0, 16, 16}, hatch);
  EXPECT_EQ(cv.at(0, 3), black);
  EXPECT_EQ(cv.at(3, 8), black);
  EXPECT_EQ(cv.at(3, 3), Pixel{0x00FF00});
  setBkMode(cv.dc, BkMode::Transparent);
  // Without this wipe the green of the first fill would still stand at (3, 3), since Transparent
  // leaves the gaps between hatch lines unpainted.
  cv.surface->fill(white);
  fillRect(cv.dc, {0, 0, 16, 16}, hatch);
  EXPECT_EQ(cv.at(3, 3), white);

  // A 2x2 monochrome checker: black bits take the text colour, white the background.
  const std::uint8_t bits[] = {0x80, 0, 0x40, 0};  // rows of 16-bit-aligned bytes
  // The highest bit is the leftmost pixel: 0x80 makes (0, 0) white and 0x40 makes (1, 1) white.
  // The second byte of each row is padding.
  const Hbitmap checker = createBitmap(2, 2, 1, bits);
  const Hbrush pattern = createPatternBrush(checker);
  setTextColour(cv.dc, rgb(255, 0, 0));
  setBkColour(cv.dc, rgb(0, 0, 255));
  // Transparent mode is still set, yet the white bits are painted in the background colour. The
  // tile repeats every 2 pixels, so (2, 2) equals (0, 0).
  fillRect(cv.dc, {0, 0, 4, 4}, pattern);
  EXPECT_EQ(cv.at(0, 0), Pixel{0x0000FF});
  EXPECT_EQ(cv.at(1, 0), Pixel{0xFF0000});
  EXPECT_EQ(cv.at(1, 1), Pixel{0x0000FF});
  EXPECT_EQ(cv.at(2, 2), Pixel{0x0000FF});
  for (Hgdiobj o : {hatch, pattern, checker}) deleteObject(o);
}

TEST(GdiFill, ObjectsStaySelectedAfterTheirHandleIsDeleted) {
  Canvas cv(8, 8);
  const Hbrush red = createSolidBrush(rgb(255, 0, 0));
  const Hgdiobj old = selectObject(cv.dc, red);
  EXPECT_EQ(old, getStockObject(StockObject::WhiteBrush));
  // The first delete ends the handle, so the second fails, but the context still holds the brush
  // and paints red with it below.
  EXPECT_TRUE(deleteObject(red));
  EXPECT_FALSE(deleteObject(red));
  selectObject(cv.dc, getStockObject(StockObject::NullPen));
  rectangle(cv.dc, 0, 0, 4, 4);
  EXPECT_EQ(cv.at(1, 1), Pixel{0xFF0000});
  EXPECT_TRUE(deleteObject(getStockObject(StockObject::BlackPen)));
  EXPECT_EQ(objectKind(getStockObject(StockObject::BlackPen)), ObjectKind::Pen);
}

TEST(GdiFill, SavedStatesComeBack) {
  Canvas cv(4, 4);
  const int level = saveDc(cv.dc);
  setRop2(cv.dc, Rop2::XorPen);
  setTextColour(cv.dc, rgb(1, 2, 3));
  selectObject(cv.dc, getStockObject(StockObject::NullPen));
  EXPECT_TRUE(restoreDc(cv.dc, level));
  EXPECT_EQ(rop2(cv.dc), Rop2::CopyPen);
  EXPECT_EQ(textColour(cv.dc), rgb(0, 0, 0));
  EXPECT_EQ(currentObject(cv.dc, ObjectKind::Pen), getStockObject(StockObject::BlackPen));
  // The restore above used up the one saved state, so going back one more finds nothing.
  EXPECT_FALSE(restoreDc(cv.dc, -1));
}

}  // namespace
}  // namespace pl
