/*
 * Compares what the font calls report with what drawing does. A test selects a font of a given
 * height into a canvas context, and the measuring or drawing call then works on that context's
 * current font. Results are checked against textExtent, against the same face at another size, or
 * against the columns marked on the canvas. The last test needs no context and looks at the list
 * of face names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gdi_test_support.h"
#include "platform/fonts/font.h"

namespace pl {
namespace {

using testing_support::Canvas;

Hfont sansFont(int height) {
  LogFont lf;
  lf.faceName = "Arial";
  lf.height = height;
  return createFont(lf);
}

TEST(FontWidths, CharacterWidthsAreTheAdvancesOfTheDrawnText) {
  Canvas cv(10, 10);
  const Hfont f = sansFont(-20);
  selectObject(cv.dc, f);
  int widths[224] = {};
  // Entry 0 belongs to code 32, so codes 32 to 255 fill all 224 entries and 'A' (65) sits at index
  // 33.
  ASSERT_TRUE(charWidths(cv.dc, 32, 255, widths));
  for (unsigned c : {32u, 65u, 105u, 87u, 0xE9u, 0xFFu}) {
    Size s;
    ASSERT_TRUE(textExtent(cv.dc, std::string(1, static_cast<char>(c)), s));
    EXPECT_EQ(widths[c - 32], s.width) << c;
  }
  EXPECT_FALSE(charWidths(cv.dc, 40, 30, widths));
  EXPECT_FALSE(charWidths(cv.dc, 0, 256, widths));
  deleteObject(f);
}

TEST(FontWidths, HugeFontsAreMeasuredWithoutDrawing) {
  Canvas cv(10, 10);
  const Hfont small = sansFont(-64), huge = sansFont(-8192);
  int a[224] = {}, b[224] = {};
  selectObject(cv.dc, small);
  ASSERT_TRUE(charWidths(cv.dc, 32, 255, a));
  selectObject(cv.dc, huge);
  ASSERT_TRUE(charWidths(cv.dc, 32, 255, b));
  // 128 times the size measures about 128 times as wide.
  EXPECT_NEAR(b['M' - 32] / 128.0, a['M' - 32], 1.0);
  int ascent = 0;
  ASSERT_TRUE(outlineAscent(cv.dc, ascent));
  TextMetrics m;
  ASSERT_TRUE(textMetrics(cv.dc, m));
  EXPECT_GT(ascent, 8192 / 2);
  EXPECT_LE(ascent, m.ascent);
  deleteObject(small);
  deleteObject(huge);
}

TEST(FontWidths, StepsPlaceEachCharacter) {
  // Two "l"s drawn 30 pixels apart leave a gap the font's own advance would not.
  Canvas own(120, 40), stepped(120, 40);
  const Hfont f = sansFont(-20);
  for (Canvas* cv : {&own, &stepped}) selectObject(cv->dc, f);
  ASSERT_TRUE(textOut(own.dc, 5, 5, "ll"));
  const int steps[] = {30, 30};
  ASSERT_TRUE(textOutSteps(stepped.dc, 5, 5, "ll", steps));
  auto columns = [](const Canvas& cv) {
    std::vector<int> xs;
    for (auto [x, y] : cv.marked()) xs.push_back(x);
    std::sort(xs.begin(), xs.end());
    return xs;
  };
  const auto a = columns(own), b = columns(stepped);
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  // At the font's own advance both letters fit within 20 columns. With steps the second starts 30
  // columns after the first, so the marks must span at least 30.
  EXPECT_LT(a.back() - a.front(), 20);
  EXPECT_GE(b.back() - b.front(), 30);
  deleteObject(f);
}

TEST(FontWidths, ScalableFacesAreListedOnce) {
  const auto names = scalableFaceNames();
  ASSERT_FALSE(names.empty());
  EXPECT_NE(std::find(names.begin(), names.end(), "Liberation Sans"), names.end());
  // Sorting puts equal names side by side, the only place adjacent_find looks.
  auto sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

}  // namespace
}  // namespace pl
