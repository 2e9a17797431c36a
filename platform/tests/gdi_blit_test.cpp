/*
 * Exercises pixel transfers between contexts: raster operations, overlapping copies, conversion
 * between one-bit and colour surfaces, scaling and clipping. A test gives the source known pixel
 * values, sets brush, colours, stretch mode or clip on the contexts, blits, and reads pixels back
 * from the destination. That state has to be in place before the blit, which takes it from the
 * contexts and not from its arguments.
 */
#include <gtest/gtest.h>

#include <functional>

#include "gdi_test_support.h"
#include "platform/gdi/blit.h"

namespace pl {
namespace {

using testing_support::black;
using testing_support::Canvas;
using testing_support::white;

// Pairs a raster operation with its result written as plain bit arithmetic. An expression with ~
// also sets bits above the 24 colour bits, so the comparison masks it.
struct RopCase {
  const char* name;
  Rop3 rop;
  std::function<Pixel(Pixel p, Pixel s, Pixel d)> expect;
};

TEST(GdiBlit, EachRasterOperationCombinesPatternSourceAndDestination) {
  // The top bytes 0x0F, 0x55 and 0x3C contain all eight combinations of a pattern, source and
  // destination bit, so one pixel tests an operation's whole truth table. Bit 4 of them, for
  // instance, is 0, 1 and 1: "xor" gives 0 there and "or" gives 1.
  const Pixel P = 0x0F33C5, S = 0x55AA0F, D = 0x3C3CF0;
  const RopCase cases[] = {
      {"copy", rop3::SrcCopy, [](Pixel, Pixel s, Pixel) { return s; }},
      {"not copy", rop3::NotSrcCopy, [](Pixel, Pixel s, Pixel) { return ~s; }},
      {"xor", rop3::SrcInvert, [](Pixel, Pixel s, Pixel d) { return s ^ d; }},
      {"or", rop3::SrcPaint, [](Pixel, Pixel s, Pixel d) { return s | d; }},
      {"and", rop3::SrcAnd, [](Pixel, Pixel s, Pixel d) { return s & d; }},
      {"erase", rop3::SrcErase, [](Pixel, Pixel s, Pixel d) { return s & ~d; }},
      {"not erase", rop3::NotSrcErase, [](Pixel, Pixel s, Pixel d) { return ~(s | d); }},
      {"merge paint", rop3::MergePaint, [](Pixel, Pixel s, Pixel d) { return ~s | d; }},
      {"merge copy", rop3::MergeCopy, [](Pixel p, Pixel s, Pixel) { return p & s; }},
      {"pattern copy", rop3::PatCopy, [](Pixel p, Pixel, Pixel) { return p; }},
      {"pattern paint", rop3::PatPaint, [](Pixel p, Pixel s, Pixel d) { return p | ~s | d; }},
      {"pattern invert", rop3::PatInvert, [](Pixel p, Pixel, Pixel d) { return p ^ d; }},
      {"invert", rop3::DstInvert, [](Pixel, Pixel, Pixel d) { return ~d; }},
      {"blackness", rop3::Blackness, [](Pixel, Pixel, Pixel) { return Pixel{0}; }},
      {"whiteness", rop3::Whiteness, [](Pixel, Pixel, Pixel) { return Pixel{0xFFFFFF}; }},
  };
  for (const RopCase& c : cases) {
    Canvas src(6, 5, S), dst(8, 8, D);
    const Hbrush brush = createSolidBrush(colourOf(P));
    selectObject(dst.dc, brush);
    // The block covers columns 1 to 4 and rows 2 to 4. Two opposite corners must hold the combined
    // value, while neighbours in columns 0 and 5 and in row 5 keep the old colour.
    EXPECT_TRUE(bitBlt(dst.dc, 1, 2, 4, 3, src.dc, 1, 1, c.rop)) << c.name;
    EXPECT_EQ(dst.at(1, 2), c.expect(P, S, D) & 0xFFFFFF) << c.name;
    EXPECT_EQ(dst.at(4, 4), c.expect(P, S, D) & 0xFFFFFF) << c.name;
    EXPECT_EQ(dst.at(5, 2), D) << c.name;
    EXPECT_EQ(dst.at(1, 5), D) << c.name;
    EXPECT_EQ(dst.at(0, 2), D) << c.name;
    deleteObject(brush);
  }
}

TEST(GdiBlit, CopyMovesPixelsAndOverlappingCopiesAreSafe) {
  Canvas cv(10, 1);
  for (int x = 0; x < 10; ++x) cv.surface->setPixel(x, 0, x);
  // Columns 2 to 5 are both read and written. Copying left to right in place would overwrite 2 and
  // 3 before reading them and leave 0 1 0 1 0 1 0 1 in the first eight columns.
  bitBlt(cv.dc, 2, 0, 6, 1, cv.dc, 0, 0, rop3::SrcCopy);
  const Pixel want[] = {0, 1, 0, 1, 2, 3, 4, 5, 8, 9};
  for (int x = 0; x < 10; ++x) EXPECT_EQ(cv.at(x, 0), want[x]) << x;
}

// A block shifted within one surface in each direction lands as a copy of
// the block as it was before the copy.
TEST(GdiBlit, OverlappingCopiesWithinOneSurfaceMoveTheBlockWhole) {
  constexpr int W = 12, H = 9;
  const struct {
    int dx, dy;
  } shifts[] = {{3, 0}, {-3, 0}, {0, 2}, {0, -2}, {2, 3}, {-2, -3}, {4, -1}, {-1, 4}};
  for (const auto& shift : shifts) {
    Canvas cv(W, H);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) cv.surface->setPixel(x, y, static_cast<Pixel>(y * 100 + x));
    const int sx = 3, sy = 3, w = 6, h = 4;
    // The block spans columns 3 to 8 and rows 3 to 6. With shift {4, -1} its target reaches column
    // 12 on a surface that ends at 11, so that column is cut off and the rest must still match.
    bitBlt(cv.dc, sx + shift.dx, sy + shift.dy, w, h, cv.dc, sx, sy, rop3::SrcCopy);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        // (u, v) is the position inside the moved block. For shift {3, 0}, pixel (7, 4) gives u =
        // 1 and v = 1 and must hold 404, the value that stood at (4, 4).
        const int u = x - shift.dx - sx, v = y - shift.dy - sy;
        const bool inBlock = u >= 0 && u < w && v >= 0 && v < h;
        const Pixel want =
            inBlock ? static_cast<Pixel>((sy + v) * 100 + sx + u) : static_cast<Pixel>(y * 100 + x);
        ASSERT_EQ(cv.at(x, y), want) << shift.dx << "," << shift.dy << " at " << x << "," << y;
      }
  }
}

TEST(GdiBlit, MonochromeConversionsUseTextAndBackgroundColours) {
  // Colour to monochrome: the source background colour becomes white.
  Canvas colour(3, 1);
  colour.surface->setPixel(0, 0, 0xFF0000);
  colour.surface->setPixel(1, 0, 0x00FF00);
  colour.surface->setPixel(2, 0, 0xFF0000);
  const Hdc maskDc = createCompatibleDc(colour.dc);
  const Hbitmap mask = createBitmap(3, 1, 1);
  const Hgdiobj oldMask = selectObject(maskDc, mask);
  // The colour that decides is the source context's background. Pixels 0 and 2 equal it and become
  // white; the green one differs and becomes black.
  setBkColour(colour.dc, rgb(255, 0, 0));
  bitBlt(maskDc, 0, 0, 3, 1, colour.dc, 0, 0, rop3::SrcCopy);
  const SurfacePtr m = bitmapSurface(mask);
  EXPECT_EQ(m->pixel(0, 0), white);
  EXPECT_EQ(m->pixel(1, 0), black);
  EXPECT_EQ(m->pixel(2, 0), white);
  // Monochrome to colour: black takes the text colour, white the background.
  Canvas target(3, 1);
  // In this direction both colours come from the destination context, so the mask's white pixel 0
  // turns green and its black pixel 1 turns blue.
  setTextColour(target.dc, rgb(0, 0, 255));
  setBkColour(target.dc, rgb(0, 255, 0));
  bitBlt(target.dc, 0, 0, 3, 1, maskDc, 0, 0, rop3::SrcCopy);
  EXPECT_EQ(target.at(0, 0), Pixel{0x00FF00});
  EXPECT_EQ(target.at(1, 0), Pixel{0x0000FF});
  selectObject(maskDc, oldMask);
  deleteDc(maskDc);
  deleteObject(mask);
}

TEST(GdiBlit, StretchScalesByNearestPixelAndMirrors) {
  Canvas src(2, 2);
  src.surface->setPixel(0, 0, 1);
  src.surface->setPixel(1, 0, 2);
  src.surface->setPixel(0, 1, 3);
  src.surface->setPixel(1, 1, 4);
  Canvas dst(4, 4);
  stretchBlt(dst.dc, 0, 0, 4, 4, src.dc, 0, 0, 2, 2, rop3::SrcCopy);
  EXPECT_EQ(dst.at(1, 1), 1u);
  EXPECT_EQ(dst.at(2, 1), 2u);
  EXPECT_EQ(dst.at(1, 2), 3u);
  EXPECT_EQ(dst.at(3, 3), 4u);
  // A negative width runs leftward from column 3, that column included: source column 0 lands at 3
  // and source column 1 at 0, the reverse of the stretch before.
  stretchBlt(dst.dc, 3, 0, -4, 4, src.dc, 0, 0, 2, 2, rop3::SrcCopy);
  EXPECT_EQ(dst.at(0, 0), 2u);
  EXPECT_EQ(dst.at(3, 0), 1u);
  // Shrinking in colour-on-colour mode picks the pixels nearest the target centres.
  Canvas small(1, 1);
  setStretchBltMode(small.dc, StretchMode::ColourOnColour);
  // The target centre 0.5 times 2 is 1.0 in the source, which falls in column 1 and row 1, hence
  // the 4.
  stretchBlt(small.dc, 0, 0, 1, 1, src.dc, 0, 0, 2, 2, rop3::SrcCopy);
  EXPECT_EQ(small.at(0, 0), 4u);
}

TEST(GdiBlit, ShrinkingCombinesTheCoveredPixelsAsTheStretchModeSays) {
  // One black pixel among three white ones, and a grey pair below.
  Canvas src(4, 2);
  const Pixel grey = 0x204060, light = 0x60A0E0;
  for (int x = 0; x < 4; ++x) src.surface->setPixel(x, 0, x == 1 ? black : white);
  for (int x = 0; x < 4; ++x) src.surface->setPixel(x, 1, x < 2 ? grey : light);
  // Row 0 shrinks to top, the left pair of row 1 to bottomLeft. The mean of three 255s and a 0 is
  // 191.25, cut to 0xBF. The colour-on-colour centre is 0.5 * 4 = 2, a white column. The left pair
  // is two equal greys, so each mode must return that grey.
  struct Case {
    StretchMode mode;
    Pixel top, bottomLeft;
  } cases[] = {
      {StretchMode::BlackOnWhite, black, grey},    // AND keeps the black line
      {StretchMode::WhiteOnBlack, white, grey},    // OR keeps white
      {StretchMode::ColourOnColour, white, grey},  // the centre pixel only
      {StretchMode::Halftone, 0xBFBFBF, grey},     // the mean of each channel
  };
  for (const Case& c : cases) {
    Canvas dst(1, 2);
    setStretchBltMode(dst.dc, c.mode);
    stretchBlt(dst.dc, 0, 0, 1, 1, src.dc, 0, 0, 4, 1, rop3::SrcCopy);
    stretchBlt(dst.dc, 0, 1, 1, 1, src.dc, 0, 1, 2, 1, rop3::SrcCopy);
    EXPECT_EQ(dst.at(0, 0) & 0xFFFFFF, c.top) << static_cast<int>(c.mode);
    EXPECT_EQ(dst.at(0, 1) & 0xFFFFFF, c.bottomLeft) << static_cast<int>(c.mode);
  }
  // Halftone halves two by two into means; mirrored it keeps the order reversed.
  Canvas half(2, 1);
  setStretchBltMode(half.dc, StretchMode::Halftone);
  // Running left from column 1, target column 1 takes the mean of source columns 0 and 1, and
  // target column 0 that of 2 and 3.
  stretchBlt(half.dc, 1, 0, -2, 1, src.dc, 0, 1, 4, 1, rop3::SrcCopy);
  EXPECT_EQ(half.at(0, 0) & 0xFFFFFF, light);
  EXPECT_EQ(half.at(1, 0) & 0xFFFFFF, grey);
  // Growing is the same in every mode: each source pixel repeated.
  for (StretchMode m : {StretchMode::BlackOnWhite, StretchMode::Halftone}) {
    Canvas big(8, 1);
    setStretchBltMode(big.dc, m);
    stretchBlt(big.dc, 0, 0, 8, 1, src.dc, 0, 0, 4, 1, rop3::SrcCopy);
    EXPECT_EQ(big.at(2, 0) & 0xFFFFFF, black);
    EXPECT_EQ(big.at(4, 0) & 0xFFFFFF, white);
  }
}

TEST(GdiBlit, ClippingAgainstAPolygonRegionAppliesToEveryPrimitiveAndBlit) {
  const Point tri[] = {{5, 2}, {38, 20}, {3, 37}};
  const Region region = Region::fromPolygon(tri, FillMode::Alternate);
  Canvas src(40, 40, black);
  const std::function<void(Hdc)> draws[] = {
      [](Hdc dc) {
        fillRect(dc, {0, 0, 40, 40}, getStockObject(StockObject::BlackBrush));
      },
      [](Hdc dc) {
        selectObject(dc, getStockObject(StockObject::BlackBrush));
        patBlt(dc, 0, 0, 40, 40, rop3::PatCopy);
      },
      [&](Hdc dc) { bitBlt(dc, 0, 0, 40, 40, src.dc, 0, 0, rop3::SrcCopy); },
      [&](Hdc dc) { stretchBlt(dc, 0, 0, 40, 40, src.dc, 0, 0, 20, 20, rop3::SrcCopy); },
      [](Hdc dc) {
        selectObject(dc, getStockObject(StockObject::BlackBrush));
        rectangle(dc, -1, -1, 41, 41);
      },
      [](Hdc dc) {
        selectObject(dc, getStockObject(StockObject::BlackBrush));
        ellipse(dc, -20, -20, 60, 60);
      },
      [](Hdc dc) {
        const Hpen wide = createPen(PenStyle::Solid, 60, 0);
        selectObject(dc, wide);
        moveTo(dc, 20, -5);
        lineTo(dc, 20, 45);
        selectObject(dc, getStockObject(StockObject::BlackPen));
        deleteObject(wide);
      },
      [](Hdc dc) {
        // The triangle starts at column 3, so the dots in column 0 must vanish while some in
        // column 20 stay.
        for (int y = 0; y < 40; ++y) setPixel(dc, 0, y, 0), setPixel(dc, 20, y, 0);
      },
  };
  int k = 0;
  for (const auto& draw : draws) {
    Canvas cv(40, 40);
    const Hrgn clip = createPolygonRgn(tri, FillMode::Alternate);
    EXPECT_EQ(selectClipRgn(cv.dc, clip), RegionKind::Complex);
    deleteObject(clip);  // the context keeps its own copy
    draw(cv.dc);
    bool any = false;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) {
        if (cv.at(x, y) != white) any = true;
        // Paint must lie inside the region, but the region need not be filled completely. The flag
        // catches a primitive that draws nothing, which would otherwise pass.
        ASSERT_TRUE(cv.at(x, y) == white || region.contains(x, y))
            << "draw " << k << " " << x << "," << y;
      }
    EXPECT_TRUE(any) << "draw " << k;
    ++k;
  }
}

TEST(GdiBlit, SurfaceContextsDrawAtTheirOriginInsideTheirVisibleArea) {
  // A child window's context on its parent's surface, painting an update region.
  auto surface = makeSurface(50, 40, white);
  const Hdc dc = createSurfaceDc(surface, {10, 5});
  // The region is in the context's coordinates, whose origin is (10, 5) on the surface. Surface
  // pixel (29, 14) is context (19, 9), the last one of the first rectangle; (30, 14) falls in the
  // gap, and (36, 20) is context (26, 15) in the second.
  setDcVisibleRegion(dc, Region(Rect{0, 0, 20, 10}).unite(Region(Rect{25, 0, 30, 30})));
  fillRect(dc, {-5, -5, 100, 100}, getStockObject(StockObject::BlackBrush));
  EXPECT_EQ(surface->pixel(10, 5), black);
  EXPECT_EQ(surface->pixel(29, 14), black);
  EXPECT_EQ(surface->pixel(30, 14), white);
  EXPECT_EQ(surface->pixel(9, 5), white);
  EXPECT_EQ(surface->pixel(36, 20), black);
  EXPECT_EQ(surface->pixel(40, 20), white);
  Rect box;
  EXPECT_EQ(getClipBox(dc, box), RegionKind::Complex);
  EXPECT_EQ(box, (Rect{0, 0, 30, 30}));
  clearDcVisibleRegion(dc);
  EXPECT_EQ(getClipBox(dc, box), RegionKind::Simple);
  // Without a visible region the limit is the whole 50 by 40 surface, moved by the origin: -10 to
  // 40 across and -5 to 35 down.
  EXPECT_EQ(box, (Rect{-10, -5, 40, 35}));
  deleteDc(dc);
}

}  // namespace
}  // namespace pl
