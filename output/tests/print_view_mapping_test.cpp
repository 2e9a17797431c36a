// The printed page's mapping worked out from plain numbers: ranges, Fit to
// Page and scales, centring, the clip and the printer's pixel aspect.
#include "output/print_view_mapping.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace yv::print_view;

// Feeds plain View_Input records to mapView and compares the scales, origins and clip it returns
// with values worked out by hand. A device position is (world - origin) * scale, so origins are in
// world units, and several checks send a world point through that formula to see where it lands on
// the page. The helpers build a common window and page, and the tests then change the fields they
// are about. The clip limits are already in device pixels; clipRect cuts them to whole pixels and
// clipRegion decides whether they apply.
constexpr double kPpm = 600.0 / 25.4;  // pixels per millimetre at 600 dpi

// A page without margins: the printable area and the sheet have the same size, so centring on
// either gives the same place. Resolution and offsets keep the record's defaults.
Page_Metrics squarePage(double width, double height) {
  Page_Metrics p;
  p.width = p.physicalWidth = width;
  p.height = p.physicalHeight = height;
  return p;
}

// The corners go in unsorted, so a caller can pass them in any order. The page of 1000 by 1000
// pixels keeps the fitted scales round.
View_Input windowInput(double x0, double y0, double x1, double y1, int fit) {
  View_Input in;
  in.fitToPage = fit;
  in.range = kRangeWindow;
  in.x0 = x0;
  in.y0 = y0;
  in.x1 = x1;
  in.y1 = y1;
  in.page = squarePage(1000, 1000);
  return in;
}

// The clip is compared as well as the scales, since unsorted corners could leave it inside out
// while the scales still agree.
void expectSameMapping(const View_Mapping& a, const View_Mapping& b, const char* what) {
  EXPECT_DOUBLE_EQ(a.xScale, b.xScale) << what;
  EXPECT_DOUBLE_EQ(a.yScale, b.yScale) << what;
  EXPECT_DOUBLE_EQ(a.xOrigin, b.xOrigin) << what;
  EXPECT_DOUBLE_EQ(a.yOrigin, b.yOrigin) << what;
  EXPECT_DOUBLE_EQ(a.outputWidthScale, b.outputWidthScale) << what;
  EXPECT_DOUBLE_EQ(a.clipX0, b.clipX0) << what;
  EXPECT_DOUBLE_EQ(a.clipY0, b.clipY0) << what;
  EXPECT_DOUBLE_EQ(a.clipX1, b.clipX1) << what;
  EXPECT_DOUBLE_EQ(a.clipY1, b.clipY1) << what;
}

TEST(PrintViewMapping, AWindowPickedInAnyCornerOrderPrintsTheSamePage) {
  for (int fit : {0, 1}) {
    // Both modes are run because the scale comes from the page size when fitted and from the print
    // scale otherwise.
    const View_Mapping forward = mapView(windowInput(0, 0, 100, 50, fit));
    const char* names[] = {"right to left", "top to bottom", "both"};
    const View_Input others[] = {windowInput(100, 0, 0, 50, fit), windowInput(0, 50, 100, 0, fit),
                                 windowInput(100, 50, 0, 0, fit)};
    for (int i = 0; i < 3; ++i) expectSameMapping(mapView(others[i]), forward, names[i]);
  }
}

TEST(PrintViewMapping, AFittedWideDrawingLeavesEqualStripsAboveAndBelow) {
  // The smaller of 1000 / 200 and 1000 / 100 wins, so the scale is 5. The drawing is then 500
  // pixels high and the 500 left over are split into 250 below and 250 above.
  const View_Mapping m = mapView(windowInput(0, 0, 200, 100, 1));
  EXPECT_DOUBLE_EQ(m.xScale, 5.0);
  EXPECT_DOUBLE_EQ(m.yScale, 5.0);
  EXPECT_DOUBLE_EQ(m.xOrigin, 0.0);
  // The drawing spans device y 250..750 of 1000.
  const double bottom = (0 - m.yOrigin) * m.yScale, top = (100 - m.yOrigin) * m.yScale;
  EXPECT_DOUBLE_EQ(bottom, 250.0);
  EXPECT_DOUBLE_EQ(1000.0 - top, bottom);
  const Clip_Rect clip = clipRect(m.clipX0, m.clipY0, m.clipX1, m.clipY1);
  EXPECT_EQ(clip.left, 0);
  EXPECT_EQ(clip.bottom, 250);
  EXPECT_EQ(clip.width, 1000);
  EXPECT_EQ(clip.height, 500);
}

TEST(PrintViewMapping, ATallDrawingIsCentredAcross) {
  // Here the height decides: 1000 / 400 = 2.5 makes the drawing 250 pixels wide, which leaves
  // (1000 - 250) / 2 = 375 on each side.
  const View_Mapping m = mapView(windowInput(0, 0, 100, 400, 1));
  EXPECT_DOUBLE_EQ(m.xScale, 2.5);
  EXPECT_DOUBLE_EQ(m.yOrigin, 0.0);
  EXPECT_DOUBLE_EQ((0 - m.xOrigin) * m.xScale, 375.0);
  EXPECT_DOUBLE_EQ(m.clipX0, 375.0);
  EXPECT_DOUBLE_EQ(m.clipX1, 625.0);
}

// A difference of 0.005 from scale 1 is ignored and one of 0.02 counts. Fit to Page, a window or
// the screen range counts as scaled even at exactly 1.
TEST(PrintViewMapping, OnlyAScaleAwayFromOneOrAPickedRangeCountsAsScaled) {
  struct Case {
    int range, fit;
    double scale;
    int scaled;
  } cases[] = {
      {kRangeSubDrawing, 0, 1.0, 0},   {kRangeSubDrawing, 0, 1.005, 0},
      {kRangeSubDrawing, 0, 0.995, 0}, {kRangeSubDrawing, 0, 1.02, 1},
      {kRangeSubDrawing, 0, 0.5, 1},   {kRangeSubDrawing, 1, 1.0, 1},
      {kRangeWindow, 0, 1.0, 1},       {kRangeScreen, 0, 1.0, 1},
  };
  for (const Case& c : cases) {
    View_Input in = windowInput(0, 0, 100, 100, c.fit);
    // windowInput has set the window range, so the range of the case must be put in afterwards.
    in.range = c.range;
    in.printScale = c.scale;
    EXPECT_EQ(mapView(in).scaled, c.scaled) << c.range << " " << c.fit << " " << c.scale;
  }
}

TEST(PrintViewMapping, NonSquarePrinterPixelsStretchOneScale) {
  // In the last case the resolutions differ by half a percent, which is still treated as square
  // and gives a ratio of exactly 1.
  struct Case {
    double dpiX, dpiY, xOverY;
  } cases[] = {{600, 300, 0.5}, {300, 600, 2.0}, {600, 600, 1.0}, {600, 597, 1.0}};
  for (const Case& c : cases) {
    View_Input in = windowInput(0, 0, 100, 100, 1);
    in.page.dpiX = c.dpiX;
    in.page.dpiY = c.dpiY;
    const View_Mapping m = mapView(in);
    EXPECT_DOUBLE_EQ(m.xScale / m.yScale, c.xOverY) << c.dpiX << "x" << c.dpiY;
  }
}

// At scale the window keeps its size on paper (scale × millimetres per
// world unit / base scale) and its centre lands on the sheet's centre.
TEST(PrintViewMapping, AWindowAtScaleIsCentredOnTheSheet) {
  struct Case {
    double scale, base;
  } cases[] = {{1.0, 1.0}, {2.0, 1.0}, {0.5, 1.0}, {1.0, 10.0}, {2.0, 100.0}};
  for (const Case& c : cases) {
    View_Input in = windowInput(10, 20, 60, 50, 0);
    in.printScale = c.scale;
    in.baseScale = c.base;
    // The printable area is smaller than the sheet, which tells the two centres apart: the sheet's
    // is 2550, 3500, the printable area's would be 2400, 3300.
    in.page = squarePage(4800, 6600);
    in.page.physicalWidth = 5100;
    in.page.physicalHeight = 7000;
    const View_Mapping m = mapView(in);
    EXPECT_NEAR(m.xScale, kPpm * c.scale / c.base, 1e-9) << c.scale << " " << c.base;
    // The window runs from 10 to 60 and from 20 to 50, so its centre is 35 in both directions.
    EXPECT_NEAR((35 - m.xOrigin) * m.xScale, 2550.0, 1e-6) << c.scale << " " << c.base;
    EXPECT_NEAR((35 - m.yOrigin) * m.yScale, 3500.0, 1e-6) << c.scale << " " << c.base;
  }
}

TEST(PrintViewMapping, ASubDrawingAtScaleIsCentredFromItsExtents) {
  View_Input in;
  in.fitToPage = 0;
  in.range = kRangeSubDrawing;
  in.x0 = 0;
  in.y0 = 0;
  in.x1 = 200;
  in.y1 = 100;
  in.extentsX = 0;
  in.extentsY = 0;
  in.baseScale = 2.0;  // the 200 × 100 drawing is 100 × 50 mm on paper
  in.page = squarePage(200 * kPpm, 100 * kPpm);
  const View_Mapping m = mapView(in);
  EXPECT_NEAR(m.xScale, kPpm / 2.0, 1e-9);
  // On a sheet of 200 by 100 mm the drawing leaves 50 mm at the left and 25 mm below; adding half
  // its own size puts its centre at 100 mm and 50 mm.
  EXPECT_NEAR((100 - m.xOrigin) * m.xScale, 100 * kPpm, 1e-6);
  EXPECT_NEAR((50 - m.yOrigin) * m.yScale, 50 * kPpm, 1e-6);
}

TEST(PrintViewMapping, AComposedSheetIsFittedAndCentredAlongItsSlack) {
  View_Input in;
  in.printArea = kAreaComposed;
  in.sheet.width = 420;
  in.sheet.height = 297;
  in.page = squarePage(210 * kPpm, 297 * kPpm);
  const View_Mapping m = mapView(in);
  // The width decides: 210 / 420 = 0.5 against 297 / 297 = 1. The width is then filled exactly and
  // the slack is all in y.
  EXPECT_NEAR(m.outputWidthScale, 0.5, 1e-12);
  EXPECT_NEAR(m.xScale, kPpm * 0.5, 1e-9);
  EXPECT_NEAR(m.xOrigin, 0.0, 1e-9);
  // 148.5 mm of sheet on 297 mm of paper: 74.25 mm below and above.
  EXPECT_NEAR((0 - m.yOrigin) * m.yScale, 74.25 * kPpm, 1e-6);
  // The clip is the whole page here, not just the strip the sheet covers, unlike that of a fitted
  // window.
  EXPECT_NEAR(m.clipX1, in.page.width, 1e-9);
  EXPECT_NEAR(m.clipY1, in.page.height, 1e-9);
}

TEST(PrintViewMapping, AComposedSubDrawingAtScaleUsesItsScaleUnitAndPlace) {
  View_Input in;
  in.printArea = kAreaComposed;
  in.fitToPage = 0;
  in.printScale = 2.0;
  in.sheet.width = 420;
  in.sheet.height = 297;
  in.sheet.subScale = -5.0;  // the sign is a flag
  in.sheet.unitFactor = 1000.0;
  in.sheet.positionX = 100;
  in.sheet.positionY = 50;
  in.page = squarePage(4000, 4000);
  const View_Mapping m = mapView(in);
  EXPECT_DOUBLE_EQ(m.outputWidthScale, 2.0);
  // The print scale of 2 halves the sub-drawing's scale of 5 to 2.5, and the unit factor turns
  // millimetres into world units of 1000 mm.
  EXPECT_NEAR(m.xScale, kPpm / (5.0 * 0.5) * 1000.0, 1e-6);
  // The place on the sheet is turned back into world units: 100 * 5 / 1000 = 0.5. World 0 thus
  // lands at 0.5 times the scale, which is 200 mm, twice the 100 mm given because of the print
  // scale.
  EXPECT_NEAR(m.xOrigin, -100 * 5.0 / 1000.0, 1e-12);
  EXPECT_NEAR(m.yOrigin, -50 * 5.0 / 1000.0, 1e-12);
}

TEST(PrintViewMapping, TheWindowSizeIsTheSheetOrTheRange) {
  // The x corners are given right to left; the width must still come out as 30 and not -30.
  View_Input in = windowInput(30, 10, 0, 50, 1);
  double w = 0, h = 0;
  windowSize(in, w, h);
  EXPECT_DOUBLE_EQ(w, 30);
  EXPECT_DOUBLE_EQ(h, 40);
  in.range = kRangeSubDrawing;
  in.fitToPage = 0;
  // At scale a sub-drawing is measured on paper, so 30 by 40 units become 3 by 4.
  in.baseScale = 10;
  windowSize(in, w, h);
  EXPECT_DOUBLE_EQ(w, 3);
  EXPECT_DOUBLE_EQ(h, 4);
  // A composed print takes the sheet's size whatever range is still set.
  in.printArea = kAreaComposed;
  in.sheet.width = 594;
  in.sheet.height = 420;
  windowSize(in, w, h);
  EXPECT_DOUBLE_EQ(w, 594);
  EXPECT_DOUBLE_EQ(h, 420);
}

TEST(PrintViewMapping, TheClipRegionFollowsFitPreviewBlankPageAndFile) {
  // Edges are cut to whole pixels, not rounded: 10.7 becomes 10, where rounding would give 11.
  const Clip_Rect rect = clipRect(10.7, 20.2, 990.9, 980.5);
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.bottom, 20);
  EXPECT_EQ(rect.width, 980);
  EXPECT_EQ(rect.height, 960);
  // The conditions are given by position: fitted, previewed, blank page, to a file, and the range.
  // A preview widens the region by 10 at the right and 5 at the bottom.
  struct Case {
    const char* what;
    Clip_Conditions c;
    Region_Kind kind;
    int left, top, right, bottom;
  } cases[] = {
      {"fitted", {1, 0, 0, 0, 0}, Region_Kind::Rect, 10, 20, 990, 980},
      {"previewed", {1, 1, 0, 0, 0}, Region_Kind::Rect, 10, 20, 1000, 985},
      {"blank page", {1, 0, 1, 0, 0}, Region_Kind::Empty, 0, 0, 0, 0},
      {"at scale", {0, 0, 0, 0, 0}, Region_Kind::None, 0, 0, 0, 0},
      {"to a file, sub-drawing", {1, 0, 0, 1, 0}, Region_Kind::None, 0, 0, 0, 0},
      {"to a file, window", {1, 0, 0, 1, 2}, Region_Kind::Rect, 10, 20, 990, 980},
  };
  for (const Case& c : cases) {
    const Clip_Region r = clipRegion(rect, 1000, c.c);
    EXPECT_EQ(r.kind, c.kind) << c.what;
    // Only a rectangle has edges to compare; the zeros in the other rows merely fill the record.
    if (c.kind != Region_Kind::Rect) continue;
    EXPECT_EQ(r.left, c.left) << c.what;
    EXPECT_EQ(r.top, c.top) << c.what;
    EXPECT_EQ(r.right, c.right) << c.what;
    EXPECT_EQ(r.bottom, c.bottom) << c.what;
  }
}

TEST(PrintViewMapping, OriginAndOffsetCountFromThePrintableAreaOrTheSheet) {
  // The margins are uneven on purpose of the check: 150 on both sides, 100 at the top and 6900 -
  // 6600 - 100 = 200 at the bottom.
  Page_Metrics p;
  p.width = 4800;
  p.height = 6600;
  p.physicalWidth = 5100;
  p.physicalHeight = 6900;
  p.offsetX = 150;
  p.offsetY = 100;
  int x = 0, y = 0;
  mappingOrigin(p, 1, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 6600);
  // Counted from the sheet, the origin moves out by the margins: x to -150 and y to 6900 - 100 =
  // 6800, the sheet's lower edge seen from the printable area.
  mappingOrigin(p, 0, x, y);
  EXPECT_EQ(x, -150);
  EXPECT_EQ(y, 6800);
  // Starting from -1 shows that the zeros are really written.
  double ox = -1, oy = -1;
  pageOffset(p, 1, ox, oy);
  EXPECT_EQ(ox, 0);
  EXPECT_EQ(oy, 0);
  pageOffset(p, 0, ox, oy);
  EXPECT_EQ(ox, 150);
  EXPECT_EQ(oy, 200);
}

}  // namespace
