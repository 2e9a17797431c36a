/*
 * Draws lines, polylines and pens and compares the result pixel by pixel with references worked
 * out separately. Tests draw on a Canvas, or on a Surface with its own context, and check the
 * changed pixels against referenceLine, referenceLineInside, a truth table or a dash pattern. One
 * rule runs through them: a line one pixel wide leaves out its end pixel, which a joined segment
 * then draws as its first. Two tests compare drawing with drawing instead: shapes repeated under
 * inverting modes, and a batch of pieces against single calls.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <span>
#include <vector>

#include "gdi_test_support.h"
#include "line_reference.h"

namespace pl {
namespace {

using testing_support::black;
using testing_support::Canvas;
using testing_support::referenceLineInside;
using testing_support::Segment;
using testing_support::segmentsAcrossTheEdges;
using testing_support::white;

// Bresenham written from its definition: on major step i the minor offset is
// the rounded (halves up) value of i * minor / major.
std::set<std::pair<int, int>> referenceLine(int x0, int y0, int x1, int y1) {
  std::set<std::pair<int, int>> s;
  const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  const int sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
  const int n = std::max(dx, dy), m = std::min(dx, dy);
  // Stopping before n leaves out the end pixel, as lineTo does. When both points are the same n is
  // 0, so the body, which divides by n, is not entered and the set stays empty.
  for (int i = 0; i < n; ++i) {
    // Adding n before dividing by 2n rounds halves up. For 10,10 to 30,15 n is 20 and m is 5: i =
    // 1 gives 30 / 40 = 0, and the tie at i = 2 gives 40 / 40 = 1, so the pixel is 12,11.
    const int k = (2 * i * m + n) / (2 * n);
    if (dx >= dy)
      s.insert({x0 + sx * i, y0 + sy * k});
    else
      s.insert({x0 + sx * k, y0 + sy * i});
  }
  return s;
}

struct LineCase {
  int x0, y0, x1, y1;
};

// Every octant, both axes, the diagonals, ties and single steps.
const LineCase lineCases[] = {
    {10, 10, 30, 15}, {10, 10, 15, 30}, {30, 10, 10, 15}, {15, 10, 10, 30}, {10, 30, 30, 25},
    {10, 30, 15, 10}, {30, 30, 10, 25}, {15, 30, 10, 10}, {5, 20, 35, 20},  {35, 20, 5, 20},
    {20, 5, 20, 35},  {20, 35, 20, 5},  {5, 5, 35, 35},   {35, 35, 5, 5},   {5, 35, 35, 5},
    {35, 5, 5, 35},   {10, 10, 14, 12}, {10, 10, 12, 14}, {10, 10, 11, 10}, {10, 10, 11, 11},
    {0, 0, 39, 1},    {39, 39, 0, 38},  {20, 20, 20, 20},
};

TEST(GdiLines, OneLinePerOctantMatchesBresenhamWithoutTheLastPixel) {
  for (const LineCase& c : lineCases) {
    Canvas cv(40, 40);
    moveTo(cv.dc, c.x0, c.y0);
    lineTo(cv.dc, c.x1, c.y1);
    EXPECT_EQ(cv.marked(), referenceLine(c.x0, c.y0, c.x1, c.y1))
        << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
    // The position moves to the end point although that pixel stays undrawn, so a following lineTo
    // starts there and fills it in.
    EXPECT_EQ(currentPosition(cv.dc), (Point{c.x1, c.y1}));
    if (c.x0 != c.x1 || c.y0 != c.y1) { EXPECT_EQ(cv.at(c.x1, c.y1), white); }
  }
}

TEST(GdiLines, LinesLeavingTheSurfaceKeepTheirPixelsInside) {
  Canvas cv(40, 40);
  moveTo(cv.dc, -100, -37);
  lineTo(cv.dc, 140, 61);
  // The reference is computed for the whole line and cut afterwards, so clipping must not restart
  // the rounding at the edge. At x = 0, i is 100 and k is 19840 / 480 = 41, which puts the first
  // pixel inside at 0,4.
  auto expected = referenceLine(-100, -37, 140, 61);
  std::erase_if(expected, [](auto p) {
    return p.first < 0 || p.second < 0 || p.first >= 40 || p.second >= 40;
  });
  // Guards against a comparison of two empty sets, which would pass without showing anything.
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(cv.marked(), expected);
}

struct ClipSetting {
  const char* name;
  Point origin;  // of logical coordinates on the surface
  Rect clip;     // in logical coordinates; empty: none
};

TEST(GdiLines, ClippedLinesSetExactlyTheReferencePixelsInside) {
  const ClipSetting settings[] = {
      {"whole surface", {0, 0}, {}},
      {"clip rectangle", {0, 0}, {3, 4, 31, 25}},
      {"shifted origin", {7, -5}, {}},
      {"shifted origin and clip", {-4, 6}, {-2, -3, 20, 18}},
  };
  for (const ClipSetting& c : settings) {
    // Not turns white into black, and a second touch turns it white again, so this mode also
    // catches a pixel drawn twice in one line. CopyPen would hide that.
    for (Rop2 mode : {Rop2::CopyPen, Rop2::Not}) {
      for (const Segment& l : segmentsAcrossTheEdges(40, 30)) {
        const SurfacePtr surface = std::make_shared<Surface>(40, 30);
        surface->fill(white);
        const Hdc dc = createSurfaceDc(surface, c.origin);
        setRop2(dc, mode);
        // The surface rectangle is moved into logical coordinates, where the clip is given too.
        // For the origin -4,6 it becomes 4,-6 to 44,24, and the clip then cuts it to 4,-3 to
        // 20,18.
        Rect bounds = Rect{0, 0, 40, 30}.offset(-c.origin.x, -c.origin.y);
        if (!c.clip.empty()) {
          intersectClipRect(dc, c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
          bounds = bounds.intersect(c.clip);
        }
        moveTo(dc, l.x0, l.y0);
        lineTo(dc, l.x1, l.y1);
        // The reference works in logical coordinates while the surface is read in its own, so the
        // origin is added back to each wanted pixel.
        std::set<std::pair<int, int>> want;
        for (auto [x, y] : referenceLineInside(l.x0, l.y0, l.x1, l.y1, bounds))
          want.insert({x + c.origin.x, y + c.origin.y});
        std::set<std::pair<int, int>> got;
        for (int y = 0; y < 30; ++y)
          for (int x = 0; x < 40; ++x)
            if (surface->pixel(x, y) != white) got.insert({x, y});
        EXPECT_EQ(got, want) << c.name << ", mode " << static_cast<int>(mode) << ": " << l.x0 << ","
                             << l.y0 << " -> " << l.x1 << "," << l.y1;
        deleteDc(dc);
      }
    }
  }
}

// Exclusive or and inversion each undo themselves, so drawing the same shapes a second time must
// bring back the starting picture. A pixel written past the raster operation, or a shape that
// covers other pixels on its second drawing, would remain visible.
TEST(GdiLines, XorTwiceRestoresEveryPixel) {
  Canvas cv(64, 48);
  std::mt19937 rng(7);
  // The fixed seed gives the same picture on each run, and the mask leaves the byte above the
  // three colour bytes at zero.
  for (auto& p : cv.surface->pixels()) p = rng() & 0xFFFFFF;
  const std::vector<Pixel> before = cv.surface->pixels();
  const Hpen pen = createPen(PenStyle::Solid, 1, rgb(200, 100, 50));
  const Hpen wide = createPen(PenStyle::Solid, 5, rgb(10, 220, 130));
  const Hgdiobj old = selectObject(cv.dc, pen);
  for (Rop2 mode : {Rop2::XorPen, Rop2::Not}) {
    setRop2(cv.dc, mode);
    // One pass draws the shapes with both pens before the second pass repeats them. Overlaps do no
    // harm, as the order of these operations does not change their result.
    for (int pass = 0; pass < 2; ++pass) {
      for (Hpen p : {pen, wide}) {
        selectObject(cv.dc, p);
        moveTo(cv.dc, 3, 4);
        lineTo(cv.dc, 60, 40);
        lineTo(cv.dc, 10, 45);
        const Point pts[] = {{0, 0}, {63, 5}, {32, 47}, {2, 30}};
        polyline(cv.dc, pts);
        rectangle(cv.dc, 5, 5, 40, 30);
        ellipse(cv.dc, 8, 6, 50, 44);
      }
    }
    EXPECT_EQ(cv.surface->pixels(), before) << "mode " << static_cast<int>(mode);
  }
  // The earlier pen goes back into the context first, so neither pen is selected when it is
  // deleted.
  selectObject(cv.dc, old);
  deleteObject(pen);
  deleteObject(wide);
}

TEST(GdiLines, Rop2ModesFollowTheirTruthTables) {
  const Pixel dst = 0x00F0A5, pen = 0x3C0FF0;
  for (int code = 1; code <= 16; ++code) {
    Canvas cv(4, 1, dst);
    const Hpen p = createPen(PenStyle::Solid, 1, colourOf(pen));
    selectObject(cv.dc, p);
    setRop2(cv.dc, static_cast<Rop2>(code));
    moveTo(cv.dc, 0, 0);
    lineTo(cv.dc, 2, 0);
    // Code minus one is a truth table of four bits, indexed by twice the pen bit plus the
    // destination bit. Code 7 gives 6, binary 0110: the result is set where the two bits differ,
    // here 0x3C0FF0 against 0x00F0A5, which makes 0x3CFF55.
    const unsigned t = code - 1;
    Pixel want = 0;
    for (int bit = 0; bit < 24; ++bit) {
      const int pb = (pen >> bit) & 1, db = (dst >> bit) & 1;
      if ((t >> (2 * pb + db)) & 1) want |= Pixel{1} << bit;
    }
    EXPECT_EQ(cv.at(0, 0), want) << "code " << code;
    // The line runs from 0 to 2, so pixel 2 is its undrawn end and must keep the destination
    // colour under each code.
    EXPECT_EQ(cv.at(2, 0), dst);
    deleteObject(p);
  }
}

// A run of lines and polylines drawn in one pass sets the pixels, and leaves
// the position and dash step, as the calls one by one: pens, raster
// operations, clips and end pixels, with pieces that overlap.
TEST(GdiLines, LinePiecesDrawWhatTheCallsOneByOneDraw) {
  struct PieceCase {
    const char* name;
    PenStyle style;
    int width;
    Rop2 mode;
    Rect clip;  // empty: none
    bool ends;
  };
  const PieceCase cases[] = {
      {"solid", PenStyle::Solid, 1, Rop2::CopyPen, {}, true},
      {"no end pixels", PenStyle::Solid, 1, Rop2::CopyPen, {}, false},
      {"wide", PenStyle::Solid, 4, Rop2::CopyPen, {}, true},
      {"xor", PenStyle::Solid, 1, Rop2::XorPen, {}, true},
      {"dotted", PenStyle::Dot, 1, Rop2::CopyPen, {}, true},
      {"clipped", PenStyle::Solid, 1, Rop2::CopyPen, {6, 5, 40, 33}, true},
  };
  // Several points lie off the 48 by 40 surface, and 30,2 appears twice to give a piece of no
  // length.
  const Point points[] = {{2, 3},  {50, 30}, {10, 35}, {-20, 10}, {30, 2},
                          {30, 2}, {45, 44}, {5, 40},  {25, 20},  {70, -5}};
  // Each piece names its first point, its number of points and whether it is a single line. The
  // last one repeats the final segment of the piece before it, so under XorPen it takes those
  // pixels back out.
  const LinePiece pieces[] = {{0, 2, true},  {1, 4, false}, {4, 2, true},
                              {5, 3, false}, {7, 3, false}, {8, 2, true}};
  const Colour end = rgb(250, 10, 10);
  for (const PieceCase& c : cases) {
    Canvas one(48, 40), batch(48, 40);
    for (auto& p : one.surface->pixels()) p = 0x336699;
    batch.surface->pixels() = one.surface->pixels();
    const Hpen pen = createPen(c.style, c.width, rgb(20, 200, 90));
    for (Canvas* cv : {&one, &batch}) {
      selectObject(cv->dc, pen);
      setRop2(cv->dc, c.mode);
      if (!c.clip.empty())
        intersectClipRect(cv->dc, c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
    }
    for (const LinePiece& piece : pieces) {
      const std::span<const Point> pts(points + piece.first, static_cast<std::size_t>(piece.count));
      if (piece.line) {
        moveTo(one.dc, pts[0].x, pts[0].y);
        lineTo(one.dc, pts[1].x, pts[1].y);
      } else {
        polyline(one.dc, pts);
      }
      // The end pixel is painted right after its own piece, so a later piece may draw over it. The
      // batch has to keep that order rather than paint the end pixels last.
      if (c.ends) setPixel(one.dc, pts.back().x, pts.back().y, end);
    }
    // A null colour pointer asks for no end pixels.
    ASSERT_TRUE(drawLinePieces(batch.dc, points, pieces, c.ends ? &end : nullptr));
    EXPECT_EQ(batch.surface->pixels(), one.surface->pixels()) << c.name;
    EXPECT_EQ(currentPosition(batch.dc), currentPosition(one.dc)) << c.name;
    // The dash step goes on alike.
    for (Canvas* cv : {&one, &batch}) lineTo(cv->dc, 1, 38);
    // Equal pixels so far do not prove an equal dash step. One more line without a moveTo carries
    // the step on, so with the dotted pen a difference would show here.
    EXPECT_EQ(batch.surface->pixels(), one.surface->pixels()) << c.name << ", line after";
    // Takes the case's pen out of both contexts before it is deleted.
    for (Canvas* cv : {&one, &batch}) selectObject(cv->dc, getStockObject(StockObject::BlackPen));
    deleteObject(pen);
  }
}

TEST(GdiLines, PolylineLeavesOutOnlyItsLastPixel) {
  Canvas cv(20, 20);
  const Point pts[] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
  polyline(cv.dc, pts);
  std::set<std::pair<int, int>> want;
  // Each segment's reference lacks its end pixel, but the next segment starts on it. The corners
  // 12,2 and 12,12 are therefore filled, and 2,12 alone is missing.
  for (int i = 0; i + 1 < 4; ++i) {
    auto s = referenceLine(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y);
    want.insert(s.begin(), s.end());
  }
  EXPECT_EQ(cv.marked(), want);
  EXPECT_EQ(cv.at(2, 12), white);
}

struct DashCase {
  PenStyle style;
  const char* pattern;  // one period, '#' drawn, '.' gap
};

TEST(GdiLines, DashPatternsRepeatAlongTheLine) {
  const DashCase cases[] = {
      {PenStyle::Dash, "##################......"},
      {PenStyle::Dot, "###..."},
      {PenStyle::DashDot, "#########......###......"},
      {PenStyle::DashDotDot, "#########...###...###..."},
  };
  for (const DashCase& c : cases) {
    Canvas cv(100, 3);
    const Hpen pen = createPen(c.style, 1, rgb(0, 0, 0));
    selectObject(cv.dc, pen);
    setBkMode(cv.dc, BkMode::Transparent);
    moveTo(cv.dc, 0, 1);
    lineTo(cv.dc, 99, 1);
    const std::string period = c.pattern;
    // The line starts at x = 0, so x modulo the period is the place in the pattern. For Dot, x = 7
    // gives 1, which is drawn, and x = 4 is a gap.
    for (int x = 0; x < 99; ++x)
      EXPECT_EQ(cv.at(x, 1) == black, period[x % period.size()] == '#')
          << "style " << static_cast<int>(c.style) << " x " << x;
    // Opaque mode paints the gaps in the background colour.
    setBkMode(cv.dc, BkMode::Opaque);
    // The second line goes on another row, clear of the first one's pixels. Its pattern has to
    // start over after the moveTo: 99 pixels end partway through each of these periods.
    setBkColour(cv.dc, rgb(255, 0, 0));
    moveTo(cv.dc, 0, 0);
    lineTo(cv.dc, 99, 0);
    for (int x = 0; x < 99; ++x)
      EXPECT_EQ(cv.at(x, 0), period[x % period.size()] == '#' ? black : Pixel{0xFF0000});
    deleteObject(pen);
  }
}

TEST(GdiLines, TheDashPatternContinuesAcrossLineToCalls) {
  Canvas cv(40, 3);
  const Hpen pen = createPen(PenStyle::Dot, 1, rgb(0, 0, 0));
  selectObject(cv.dc, pen);
  setBkMode(cv.dc, BkMode::Transparent);
  moveTo(cv.dc, 0, 1);
  lineTo(cv.dc, 4, 1);
  lineTo(cv.dc, 30, 1);
  // The first line covers x = 0 to 3 and stops one step into the gap. The second must go on with x
  // = 4 and 5 as gap and draw again at 6; a restarted pattern would draw 4 to 6.
  for (int x = 0; x < 30; ++x) EXPECT_EQ(cv.at(x, 1) == black, x % 6 < 3) << x;
  deleteObject(pen);
}

TEST(GdiLines, WidePensAreCentredOnTheLine) {
  Canvas cv(40, 40);
  const Hpen pen = createPen(PenStyle::Solid, 5, rgb(0, 0, 0));
  selectObject(cv.dc, pen);
  moveTo(cv.dc, 10, 20);
  lineTo(cv.dc, 30, 20);
  // Width 5 covers the centre row and two rows on each side. Column 20 is far enough from both
  // ends for their rounding not to matter.
  for (int y = 18; y <= 22; ++y) EXPECT_EQ(cv.at(20, y), black) << y;
  EXPECT_EQ(cv.at(20, 17), white);
  EXPECT_EQ(cv.at(20, 23), white);
  // Round ends reach half the width beyond the end points.
  EXPECT_EQ(cv.at(8, 20), black);
  EXPECT_EQ(cv.at(32, 20), black);
  EXPECT_EQ(cv.at(6, 20), white);
  deleteObject(pen);
}

TEST(GdiLines, NullPenDrawsNothing) {
  Canvas cv(20, 20);
  selectObject(cv.dc, getStockObject(StockObject::NullPen));
  moveTo(cv.dc, 0, 0);
  lineTo(cv.dc, 19, 19);
  // The line crosses the surface from corner to corner, so a pen that drew at all would leave
  // marks.
  EXPECT_TRUE(cv.marked().empty());
}

}  // namespace
}  // namespace pl
