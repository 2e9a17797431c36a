/*
 * Checks font choice, metrics, extents and glyph drawing by comparing what the font layer reports
 * with the pixels it leaves on small canvases. A typical test creates a font, selects it into a
 * canvas's context, sets the text state and draws, then measures the marks with inkOf or compares
 * two canvases whole. Many expected positions are worked out from the font's own metrics, not
 * written as fixed numbers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gdi_test_support.h"
#include "platform/fonts/font.h"
#include "platform/gdi/region.h"

namespace pl {
namespace {

using testing_support::Canvas;
using testing_support::white;

// The box around drawn pixels. It starts inside out, so the first pixel sets all four edges, and
// right stays -1 if there is none.
struct Ink {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // right, bottom exclusive
  bool any() const { return right >= 0; }
};

Ink inkOf(const Canvas& cv) {
  Ink ink;
  // The + 1 makes the far edges exclusive: a lone pixel at (7, 9) gives 7, 9, 8, 10.
  for (auto [x, y] : cv.marked()) {
    ink.left = std::min(ink.left, x);
    ink.top = std::min(ink.top, y);
    ink.right = std::max(ink.right, x + 1);
    ink.bottom = std::max(ink.bottom, y + 1);
  }
  return ink;
}

// A negative height asks for the letter height without internal leading, a positive one for the
// whole cell. The caller deletes the font.
Hfont makeFont(const char* face, int height, int weight = 400) {
  LogFont lf;
  lf.faceName = face;
  lf.height = height;
  lf.weight = weight;
  return createFont(lf);
}

struct FaceCase {
  const char* name;
  const char* family;
};

TEST(Fonts, TheUsualFaceNamesMapToMetricCompatibleFreeFamilies) {
  const FaceCase cases[] = {
      {"Arial", "Liberation Sans"},       {"Times New Roman", "Liberation Serif"},
      {"Courier New", "Liberation Mono"}, {"MS Sans Serif", "Liberation Sans"},
      {"System", "Liberation Sans"},      {"Fixedsys", "Liberation Mono"},
      {"Helv", "Liberation Sans"},        {"Courier", "Liberation Mono"},
      {"arial  ", "Liberation Sans"},     {"", "Liberation Sans"},
  };
  for (const FaceCase& c : cases) {
    EXPECT_EQ(mappedFamily(c.name), c.family) << c.name;
    const Hfont f = makeFont(c.name, -13);
    ASSERT_NE(f, 0u) << c.name;
    TextMetrics m;
    ASSERT_TRUE(fontMetrics(f, m));
    EXPECT_EQ(m.faceName, c.family) << c.name;
    EXPECT_NE(fontFile(f).find("Liberation"), std::string::npos) << fontFile(f);
    deleteObject(f);
  }
  // With no name to go by, the pitch decides; without a pitch the empty name in the table gave the
  // sans family.
  EXPECT_EQ(mappedFamily("", Pitch::Fixed), "Liberation Mono");
  EXPECT_EQ(mappedFamily("DejaVu Sans"), "DejaVu Sans");
}

TEST(Fonts, MetricsHoldTogether) {
  for (int height : {-8, -11, -13, -16, -24, 13, 16, 20}) {
    for (const char* face : {"Arial", "Times New Roman", "Courier New"}) {
      const Hfont f = makeFont(face, height);
      TextMetrics m;
      ASSERT_TRUE(fontMetrics(f, m));
      EXPECT_EQ(m.height, m.ascent + m.descent);
      // For 16 the cell itself is 16 high; for -16 it is higher by the internal leading, which is
      // taken off before comparing.
      if (height > 0) {
        EXPECT_EQ(m.height, height) << face;
      } else {
        EXPECT_EQ(m.height - m.internalLeading, -height) << face;
      }
      EXPECT_GT(m.ascent, m.descent);
      EXPECT_GT(m.aveCharWidth, 0);
      EXPECT_GE(m.maxCharWidth, m.aveCharWidth);
      EXPECT_EQ(m.variablePitch, std::string(face) != "Courier New");
      deleteObject(f);
    }
  }
}

TEST(Fonts, AskedWidthAndWeightAreHonoured) {
  LogFont lf;
  lf.faceName = "Courier";
  lf.height = 16;
  lf.width = 10;
  lf.weight = 600;
  const Hfont f = createFont(lf);
  TextMetrics m;
  ASSERT_TRUE(fontMetrics(f, m));
  EXPECT_NEAR(m.aveCharWidth, 10, 1);
  EXPECT_EQ(m.weight, 600);
  // Weight 600 is reported as asked, though the file that draws it is the bold one.
  EXPECT_NE(fontFile(f).find("Bold"), std::string::npos);
  Canvas cv(10, 10);
  selectObject(cv.dc, f);
  Size a, b;
  textExtent(cv.dc, "i", a);
  textExtent(cv.dc, "W", b);
  EXPECT_EQ(a.width, b.width);  // fixed pitch
  EXPECT_EQ(a.width, m.aveCharWidth);
  deleteObject(f);
}

TEST(Fonts, ExtentsAreWhatIsDrawn) {
  const Hfont f = makeFont("Arial", -16);
  for (const std::string text : {"Hello, World", "Wg|", "Mixed 123 caps"}) {
    Canvas whole(300, 40), parts(300, 40);
    for (Canvas* cv : {&whole, &parts}) {
      selectObject(cv->dc, f);
      // Without a background only the glyphs mark pixels, which the ink checks below need.
      setBkMode(cv->dc, BkMode::Transparent);
      setTextAlign(cv->dc, align::Left | align::Top);
    }
    textOut(whole.dc, 10, 5, text);
    int x = 10;
    for (char ch : text) {
      textOut(parts.dc, x, 5, std::string(1, ch));
      Size s;
      textExtent(parts.dc, std::string(1, ch), s);
      x += s.width;
    }
    Size ext;
    ASSERT_TRUE(textExtent(whole.dc, text, ext));
    // x has summed the single advances, so kerning or rounding over the whole string would show up
    // as a difference here.
    EXPECT_EQ(x - 10, ext.width);
    // Drawn in one go or character by character at the measured advances: the same.
    EXPECT_EQ(whole.surface->pixels(), parts.surface->pixels()) << text;
    const Ink ink = inkOf(whole);
    ASSERT_TRUE(ink.any());
    // Glyphs may reach one pixel beyond their advances at either side, but not out of the cell's
    // height.
    EXPECT_GE(ink.left, 10 - 1);
    EXPECT_LE(ink.right, 10 + ext.width + 1);
    EXPECT_GE(ink.top, 5);
    EXPECT_LE(ink.bottom, 5 + ext.height);
  }
  deleteObject(f);
}

TEST(Fonts, DialogUnitsComeFromTheLettersAsDrawn) {
  const struct {
    const char* face;
    int height, weight;
  } cases[] = {{"MS Sans Serif", -11, 400},
               {"MS Sans Serif", -11, 700},
               {"Times New Roman", -13, 400},
               {"Courier", -11, 400},
               {"Arial", -20, 700}};
  for (const auto& c : cases) {
    const Hfont f = makeFont(c.face, c.height, c.weight);
    Canvas cv(10, 10);
    selectObject(cv.dc, f);
    Size letters, size;
    textExtent(cv.dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", letters);
    ASSERT_TRUE(dialogFontSize(f, size)) << c.face;
    // Within half a pixel of the letters' average advance.
    EXPECT_LE(std::abs(2 * 52 * size.width - 2 * letters.width), 52) << c.face << " " << c.weight;
    EXPECT_EQ(size.height, letters.height) << c.face;
    deleteObject(f);
  }
  Size none;
  EXPECT_FALSE(dialogFontSize(0, none));
}

// Three ways to reach the same place: the top at y 10, the baseline at 10 + ascent, and the right
// edge at 20 + width. Equal pixels show that each mode moves the text by just its metric.
TEST(Fonts, AlignmentMovesTheTextByItsMetrics) {
  const Hfont f = makeFont("Times New Roman", 20);
  TextMetrics m;
  fontMetrics(f, m);
  Canvas top(200, 60), base(200, 60), right(200, 60);
  for (Canvas* cv : {&top, &base, &right}) {
    selectObject(cv->dc, f);
    setBkMode(cv->dc, BkMode::Transparent);
  }
  Size ext;
  textExtent(top.dc, "Align", ext);
  setTextAlign(top.dc, align::Top);
  textOut(top.dc, 20, 10, "Align");
  setTextAlign(base.dc, align::Baseline);
  textOut(base.dc, 20, 10 + m.ascent, "Align");
  setTextAlign(right.dc, align::Right | align::Top);
  textOut(right.dc, 20 + ext.width, 10, "Align");
  EXPECT_EQ(top.surface->pixels(), base.surface->pixels());
  EXPECT_EQ(top.surface->pixels(), right.surface->pixels());
  deleteObject(f);
}

// The background mode is left as the context starts with it, and the test relies on that being
// opaque. The fill marks the whole cell, so the ink box has the size of the extent.
TEST(Fonts, OpaqueBackgroundFillsExactlyTheTextCell) {
  const Hfont f = makeFont("MS Sans Serif", -13);
  Canvas cv(120, 40);
  selectObject(cv.dc, f);
  setBkColour(cv.dc, rgb(255, 0, 0));
  setTextAlign(cv.dc, align::Top);
  textOut(cv.dc, 7, 9, "Box me");
  Size ext;
  textExtent(cv.dc, "Box me", ext);
  const Ink ink = inkOf(cv);
  EXPECT_EQ(ink.left, 7);
  EXPECT_EQ(ink.top, 9);
  EXPECT_EQ(ink.right, 7 + ext.width);
  EXPECT_EQ(ink.bottom, 9 + ext.height);
  EXPECT_EQ(cv.at(7, 9), Pixel{0xFF0000});
  deleteObject(f);
}

TEST(Fonts, UnderlineAndStrikeOutAddLines) {
  LogFont lf;
  lf.faceName = "Arial";
  lf.height = -16;
  const Hfont plain = createFont(lf);
  lf.underline = true;
  const Hfont under = createFont(lf);
  // One LogFont serves all three fonts, so underline is switched off again to leave the third with
  // the strike-out alone.
  lf.underline = false;
  lf.strikeOut = true;
  const Hfont struck = createFont(lf);
  TextMetrics m;
  fontMetrics(plain, m);
  auto draw = [](Hfont f, Canvas& cv) {
    selectObject(cv.dc, f);
    setBkMode(cv.dc, BkMode::Transparent);
    setTextAlign(cv.dc, align::Baseline);
    textOut(cv.dc, 5, 20, "ace");
  };
  Canvas a(80, 30), b(80, 30), c(80, 30);
  draw(plain, a);
  draw(under, b);
  draw(struck, c);
  EXPECT_GT(inkOf(b).bottom, inkOf(a).bottom);  // "ace" has no descenders
  EXPECT_GT(b.marked().size(), a.marked().size());
  EXPECT_GT(c.marked().size(), a.marked().size());
  // The strike-out crosses the letters, so its ink reaches no lower than the plain text.
  EXPECT_EQ(inkOf(c).bottom, inkOf(a).bottom);
  for (Hfont f : {plain, under, struck}) deleteObject(f);
}

TEST(Fonts, EscapementTurnsTheText) {
  LogFont lf;
  lf.faceName = "Arial";
  lf.height = -14;
  // Escapement counts tenths of a degree counterclockwise, so 900 makes the text run straight up.
  lf.escapement = 900;
  const Hfont f = createFont(lf);
  Canvas cv(60, 150);
  selectObject(cv.dc, f);
  setBkMode(cv.dc, BkMode::Transparent);
  setTextAlign(cv.dc, align::Baseline);
  textOut(cv.dc, 30, 140, "Upwards");
  const Ink ink = inkOf(cv);
  ASSERT_TRUE(ink.any());
  EXPECT_GT(ink.bottom - ink.top, 2 * (ink.right - ink.left));
  EXPECT_LE(ink.bottom, 141);
  // The glyphs stand left of an upward baseline; only the descent reaches right of it.
  TextMetrics m;
  textMetrics(cv.dc, m);
  EXPECT_LE(ink.right, 30 + m.descent + 1);
  EXPECT_LT(ink.left, 30 - m.ascent / 2);
  deleteObject(f);
}

TEST(Fonts, GlyphOutlinesFitTheDrawnCharacter) {
  const Hfont f = makeFont("Arial", -32);
  Canvas cv(60, 60);
  selectObject(cv.dc, f);
  GlyphOutline o;
  ASSERT_TRUE(glyphOutline(cv.dc, 'O', o));
  // The letter O has an outer edge and a hole.
  EXPECT_EQ(o.contours.size(), 2u);
  Size ext;
  textExtent(cv.dc, "O", ext);
  EXPECT_EQ(o.advance, ext.width);
  // y grows upwards from the baseline, so the O stands at about 0 and its top is above 20.
  EXPECT_GT(o.yMax, 20);
  EXPECT_LT(o.yMax, 26);
  EXPECT_NEAR(o.yMin, 0, 1);
  EXPECT_GT(o.xMax, o.xMin + 15);
  // TrueType outlines have quadratic curves, so no point may be marked cubic.
  for (const auto& contour : o.contours)
    for (const OutlinePoint& p : contour) EXPECT_FALSE(p.cubic);
  GlyphOutline space;
  // A space has nothing to draw, yet the call succeeds.
  ASSERT_TRUE(glyphOutline(cv.dc, ' ', space));
  EXPECT_TRUE(space.contours.empty());
  deleteObject(f);
}

// A new context can draw text before any font is selected, and the system font's height and weight
// are fixed here.
TEST(Fonts, ContextsStartWithTheSystemFont) {
  Canvas cv(10, 10);
  EXPECT_EQ(currentObject(cv.dc, ObjectKind::Font), getStockObject(StockObject::SystemFont));
  TextMetrics m;
  ASSERT_TRUE(textMetrics(cv.dc, m));
  EXPECT_EQ(m.height, 16);
  EXPECT_EQ(m.weight, 700);
}

}  // namespace
}  // namespace pl

namespace pl {
namespace {

TEST(Fonts, ExtTextOutFillsAndClipsToItsRectangle) {
  const Hfont f = makeFont("Arial", -16);
  Canvas cv(120, 40);
  selectObject(cv.dc, f);
  setBkMode(cv.dc, BkMode::Transparent);
  setBkColour(cv.dc, rgb(0, 255, 0));
  setTextAlign(cv.dc, align::Top);
  const Rect box{10, 5, 40, 30};
  // The Opaque option fills the box although the background mode is transparent, so the ink is the
  // whole 30 by 25 box; Clipped keeps the text inside it.
  extTextOut(cv.dc, 12, 8, textOption::Opaque | textOption::Clipped, &box, "Clipped text");
  const Ink ink = inkOf(cv);
  EXPECT_EQ(ink.left, 10);
  EXPECT_EQ(ink.top, 5);
  EXPECT_EQ(ink.right, 40);
  EXPECT_EQ(ink.bottom, 30);
  EXPECT_EQ(cv.at(10, 29), Pixel{0x00FF00});
  // The clip the context had before is back.
  Rect clip;
  getClipBox(cv.dc, clip);
  EXPECT_EQ(clip, (Rect{0, 0, 120, 40}));
  deleteObject(f);
}

// Glyphs are blended row by row into a rectangular clip and pixel by pixel
// through any other: a text cut by two rectangles together is the text cut
// by each alone, at the surface's edges too.
TEST(Fonts, GlyphsBlendAlikeInRectangularAndOtherClips) {
  const Hfont f = makeFont("Arial", -16);
  // Unequal heights and the gap at columns 37 to 40 keep the two from joining into one rectangle.
  const Rect left{0, 0, 37, 40}, right{41, 3, 120, 33};
  Canvas together(120, 40), apart(120, 40);
  for (Canvas* cv : {&together, &apart}) {
    selectObject(cv->dc, f);
    setBkMode(cv->dc, BkMode::Transparent);
    setTextColour(cv->dc, rgb(200, 30, 60));
    setTextAlign(cv->dc, align::Left | align::Baseline);
  }
  const auto draw = [](Hdc dc) {
    // This text begins left of the surface, and the next has its baseline at 45, below the 40
    // rows, so both are cut by an edge.
    textOut(dc, -5, 14, "Wg|ja@Q clipped");
    textOut(dc, 30, 45, "below the edge");
  };
  const Rect both[] = {left, right};
  const Region two = Region::fromRects(both);
  ASSERT_FALSE(two.isRectangle());
  selectClipRegion(together.dc, &two);
  draw(together.dc);
  // The rectangles do not overlap, so no pixel is blended twice when the text is drawn once
  // through each.
  for (const Rect& r : both) {
    const Region one(r);
    selectClipRegion(apart.dc, &one);
    draw(apart.dc);
  }
  // Two empty canvases would be equal too, so some ink is asked for first.
  EXPECT_TRUE(inkOf(together).any());
  EXPECT_EQ(together.surface->pixels(), apart.surface->pixels());
  deleteObject(f);
}

}  // namespace
}  // namespace pl
