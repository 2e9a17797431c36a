// Generating dimensions: linear extents by extension code, sorting and
// thinning along the line, text directions, degenerate dimensions skipped
// and reported, store mode, and drawing that changes no stored data.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "database/chains.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journalled_puts.h"
#include "database/numbering.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/pens.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "symbols/dimension_defaults.h"
#include "symbols/dimension_generation.h"
#include "symbols/dimension_settings.h"
#include "symbols/symbol_services.h"
#include "symbols/tests/dimension_fixture.h"

namespace {

namespace dim = yv::dimension;
using namespace yv::dimension_draw;

// Each test starts from the fixture's set-up: the stroke font, the settings of a new drawing and
// an extension code worked out from the defaults. A test therefore sets just the values it is
// about.
class DimensionGeneration : public DimensionFixture {};

TEST_F(DimensionGeneration, ExtensionLinesStopShortOrReachTheirShareByCode) {
  // The dimension line lies at y = 30 over points at y = 0. Code -3 is a distance in half units: a
  // gap of 1.5 above the point, so the line ends at y = 1.5. Code 90 is a share in hundredths: 27
  // of the 30 units, which ends at y = 3. With the side flag the 1.5 is measured from the
  // dimension line instead, 30 - 1.5 = 28.5.
  const struct {
    int code, sideFlag;
    double lowestY;
  } cases[] = {{-3, 0, 1.5}, {90, 0, 3.0}, {-3, 1, 28.5}};
  for (const auto& c : cases) {
    const int a = yv::test::makePoint(0, 0), b = yv::test::makePoint(100, 0),
              x = yv::test::makePoint(50, 30);
    // Set before the dimension is placed, because the record is filled from the settings at that
    // moment.
    Dimension_Settings.extensionCode = c.code;
    Dimension_Settings.linearSideFlag = c.sideFlag;
    const int n = place(4, {a, b}, x);
    int status = -1;
    Generate_Dimension(n, 0, status);
    EXPECT_EQ(status, kDrawn);
    // Extents are held as largest then smallest for x, y and z, so index 3 is the smallest y,
    // index 0 the largest x and index 2 the largest y.
    EXPECT_NEAR(extent(n, 3), c.lowestY, 1e-6) << "code " << c.code << " side " << c.sideFlag;
    EXPECT_NEAR(extent(n, 0), 100.0, 1e-6) << "the second extension line";
    EXPECT_GT(extent(n, 2), 30.0) << "the text stands above the dimension line";
  }
}

TEST_F(DimensionGeneration, DrawingChangesNoStoredData) {
  // The points are given out of order along the line, at x = 100, 0 and 40. Drawing needs them
  // sorted, so sorting the stored chain instead of a copy would show in the comparison below.
  const int a = yv::test::makePoint(100, 0), b = yv::test::makePoint(0, 0),
            c = yv::test::makePoint(40, 0), x = yv::test::makePoint(50, 30);
  const int n = place(3, {a, b, c}, x);
  const std::vector<int> before = yv::chainWords(Chains.dimensionOffset + n);
  // The highest point number shows whether points were made: text points belong to store mode, so
  // neither the plain drawing nor the highlight may raise it.
  const int points = Drawing_Counts.highest(yv::kPointClass);
  int status = 0;
  Generate_Dimension(n, 0, status);
  Generate_Dimension(-n, 0, status);
  EXPECT_EQ(yv::chainWords(Chains.dimensionOffset + n), before) << "the chain keeps its order";
  EXPECT_EQ(Drawing_Counts.highest(yv::kPointClass), points);
  Load_Dimension(n);
  // The count is still positive; store mode would have turned it to -3.
  EXPECT_EQ(Current.dimension.rec.w[dim::kFurtherCount], 3);
}

// A highlight in the middle of a change command draws the dimension in its
// own pen; the pen the command is applying stays as it was.
TEST_F(DimensionGeneration, DrawingLeavesTheCallersPenAsItWas) {
  Set_Dimension_Pen(3);
  const int n = place(4, {yv::test::makePoint(0, 0), yv::test::makePoint(40, 0)},
                      yv::test::makePoint(20, 10));
  // The caller's pen, 9, has to differ from the 3 set for the dimension, since with equal pens a
  // pen that was not given back would go unnoticed.
  Pen_State.chosenPen = 9;
  Restore_Attributes();
  const Pen_State_Record before = Pen_State;
  int status = -1;
  Generate_Dimension(-n, 0, status);
  EXPECT_EQ(status, kDrawn);
  EXPECT_EQ(Pen_State.currentPen, before.currentPen);
  EXPECT_EQ(Pen_State.chosenPen, before.chosenPen);
}

// An angle code puts the dimension line at its angle: two points on a
// line at that angle are measured apart, not seen at one place.
TEST_F(DimensionGeneration, AnAngleCodeMeasuresAlongItsAngle) {
  // A code is 3010000 plus the angle in hundredths of a degree: 3014500 is 4500 hundredths, or 45
  // degrees, and 3010000 itself is level.
  const struct {
    int code;
    double degrees;
  } cases[] = {{3019000, 90}, {3013000, 30}, {3025000, 150}, {3014500, 45}, {3010000, 0}};
  for (const auto& c : cases) {
    const double a = c.degrees * 3.14159265358979323846 / 180.0;
    const int p = yv::test::makePoint(0, 0);
    // q lies 100 units from p along the angle, and x 30 units off that line on its left. Measured
    // at right angles to the true direction, p and q would fall on one place and the dimension
    // would count as degenerate.
    const int q = yv::test::makePoint(100 * std::cos(a), 100 * std::sin(a));
    const int x = yv::test::makePoint(-30 * std::sin(a), 30 * std::cos(a));
    const int n = place(4, {p, q}, x, c.code);
    int status = -1;
    Generate_Dimension(n, 0, status);
    EXPECT_EQ(status, kDrawn) << c.code;
  }
}

TEST_F(DimensionGeneration, DegenerateDimensionIsSkippedKeptAndReportedOnce) {
  const int a = yv::test::makePoint(10, 10), x = yv::test::makePoint(20, 30);
  // The points are not equal but 0.0000001 apart, so this covers the tolerance and not just an
  // exact match.
  const int b = yv::test::makePoint(10, 10.0000001);
  const int n = place(1, {a, b}, x);
  int status = 0;
  Generate_Dimension(n, 0, status);
  EXPECT_EQ(status, kDegenerate);
  // The second run has to give the same status, so the first may not have altered the record in a
  // way that hides the fault.
  Generate_Dimension(n, 0, status);
  EXPECT_EQ(status, kDegenerate);
  Load_Dimension(n);
  // The position point is still in its word, which shows that a refused dimension is neither
  // emptied nor deleted.
  EXPECT_EQ(Current.dimension.rec.w[dim::kFirstPoint], x) << "the dimension stays stored";
}

TEST_F(DimensionGeneration, StoreModeStoresTheTextPointsOnce) {
  const int a = yv::test::makePoint(0, 0), b = yv::test::makePoint(60, 0),
            c = yv::test::makePoint(100, 0), x = yv::test::makePoint(50, 30);
  const int n = place(4, {a, b, c}, x);
  int status = 0;
  // The second argument chooses the mode: 1 stores the text points, 0 just draws.
  Generate_Dimension(n, 1, status);
  Put_Dimension(n);
  Load_Dimension(n);
  // The minus sign marks that text points are stored, while the size still gives the number of
  // measured points, 3.
  EXPECT_EQ(Current.dimension.rec.w[dim::kFurtherCount], -3);
  const std::size_t stored = yv::chainWords(Chains.dimensionOffset + n).size();
  // Three points make two spans, and each span has a text of its own: 3 + 2 = 5 words in the
  // chain.
  EXPECT_EQ(stored, 5u) << "three measured points and two text points";
  // A second run has to find the two text points in the chain and use them again; making new ones
  // would lengthen the chain to seven.
  Generate_Dimension(n, 1, status);
  Put_Dimension(n);
  EXPECT_EQ(yv::chainWords(Chains.dimensionOffset + n).size(), stored) << "reused";
}

TEST_F(DimensionGeneration, ChainOfMoreThanAHundredPointsDrawsItsFirstHundred) {
  std::vector<int> points;
  for (int i = 0; i < 105; ++i) points.push_back(yv::test::makePoint(i * 2.0, 0));
  const int x = yv::test::makePoint(50, 30);
  const int n = place(4, points, x);
  // The yardstick is a dimension of the first 100 points alone, which end at x = 198. The long
  // chain runs on to x = 208, so equal extents mean that its last five points were left out.
  const int hundred = place(4, std::vector<int>(points.begin(), points.begin() + 100), x);
  int status = -1;
  Generate_Dimension(n, 0, status);
  EXPECT_EQ(status, kDrawn);
  Put_Dimension(n);
  Generate_Dimension(hundred, 0, status);
  Put_Dimension(hundred);
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(extent(n, i), extent(hundred, i)) << i;
}

TEST(DimensionPoints, SortedAndThinnedAlongTheLine) {
  // Points 2 and 4 lie 0.000001 apart and count as one place, so the count falls from 5 to 4 and
  // number 2 is kept. The numbers move together with their coordinates: x = 10, 30, 50, 70 gives
  // 2, 3, 1, 5.
  double xs[] = {50, 10, 30, 10.000001, 70}, ys[] = {0, 0, 0, 0, 0};
  int numbers[] = {1, 2, 3, 4, 5};
  int count = 5;
  Sort_Dimension_Points(count, xs, ys, numbers, 1.0, 0.0);
  ASSERT_EQ(count, 4);
  const int expected[] = {2, 3, 1, 5};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(numbers[i], expected[i]);
  double same[] = {5, 5, 5}, zero[] = {1, 1, 1};
  int three = 3;
  // The numbers may be null when the caller needs coordinates alone. Points that all coincide
  // leave one, not none.
  Sort_Dimension_Points(three, same, zero, nullptr, 1.0, 0.0);
  EXPECT_EQ(three, 1) << "all at one place";
}

TEST(DimensionTextDirection, Codes) {
  // Code 3027000 is 170 degrees, which would read from right to left, so it is turned to 350:
  // cosine 0.985, sine -0.174. Code 3001200 keeps the direction passed in, 0 gives level text and
  // 3000000 upright text.
  const struct {
    int code;
    double c, s;
  } cases[] = {{0, 1, 0},
               {3000000, 0, 1},
               {3019000, 0, 1},
               {3014500, 0.70710678, 0.70710678},
               {3027000, 0.98480775, -0.17364818},
               {3001200, 0.6, 0.8}};
  for (const auto& k : cases) {
    // The pair goes in as the line's direction and comes out as the text's, so it has to be set
    // afresh for each code.
    double c = 0.6, s = 0.8;
    Text_Direction_From_Code(k.code, c, s);
    EXPECT_NEAR(c, k.c, 1e-6) << k.code;
    EXPECT_NEAR(s, k.s, 1e-6) << k.code;
  }
  // A line running to the left and down has its direction reversed, which keeps the text readable
  // from the left.
  double c = -0.6, s = -0.8;
  Text_Direction_From_Code(3001200, c, s);
  EXPECT_NEAR(c, 0.6, 1e-9) << "turned to point right";
}

TEST(DimensionTextAnchor, MovedAlongAndAcrossTheLine) {
  // The anchor moves by a along the direction and by w to its left: x = 10 + a*c - w*s, y = 20 +
  // a*s + w*c. For the upright line this is 10 - 2 = 8 and 20 + 5 = 25.
  const struct {
    double c, s, a, w, x, y;
  } cases[] = {
      {1, 0, 5, 2, 15, 22}, {0, 1, 5, 2, 8, 25}, {-1, 0, 3, 1, 7, 19}, {0.6, 0.8, 0, 0, 10, 20}};
  for (const auto& k : cases) {
    double x = 0, y = 0;
    Text_Anchor_Offset(10, 20, k.c, k.s, k.a, k.w, x, y);
    EXPECT_NEAR(x, k.x, 1e-12) << k.c << "," << k.s;
    EXPECT_NEAR(y, k.y, 1e-12) << k.c << "," << k.s;
  }
}

TEST(DimensionTextHeight, CodeTimesFactorInHundredthsKeepingTheSign) {
  const struct {
    int code;
    double factor, h0;
  } cases[] = {{250, 1.0, 2.5}, {250, 2.0, 5.0}, {-350, 1.0, -3.5}, {0, 1.0, 0.0}};
  for (const auto& k : cases) {
    // Starting from 99 makes the case with code 0 prove that the height is written and not just
    // left alone.
    double h0 = 99;
    Dimension_Text_Height(k.code, k.factor, h0);
    EXPECT_DOUBLE_EQ(h0, k.h0) << k.code;
  }
}

TEST_F(DimensionGeneration, TextBoxGrowsTheExtentsByItsCorners) {
  // Each pair starts inside out, largest at -1e14 and smallest at 1e14, so the first corner
  // replaces both. The corners span x from 1 to 5 and y from 2 to 4; they carry no z, and both z
  // bounds become 0.
  double extents[6] = {-1e14, 1e14, -1e14, 1e14, -1e14, 1e14};
  const double corners[8] = {1, 2, 5, 2, 5, 4, 1, 4};
  Text_Box_Extents(corners, extents);
  const double expected[6] = {5, 1, 4, 2, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(extents[i], expected[i]) << i;
}

TEST_F(DimensionGeneration, ADimensionInAPenSwitchedOffDrawsNothing) {
  Set_Dimension_Pen(4);
  const int n = place(4, {yv::test::makePoint(0, 0), yv::test::makePoint(40, 0)},
                      yv::test::makePoint(20, 10));
  // The dimension's pen is among those switched off.
  for (int i = 1; i <= 5; ++i) Pen_Tables.penOff[i] = 1;
  int status = -1;
  Generate_Dimension(n, 0, status);
  EXPECT_EQ(status, kPenOff);
  // The switches are cleared before the same dimension is generated again, which shows that the
  // pens alone caused the refusal and that the record can still be drawn.
  for (int i = 1; i <= 5; ++i) Pen_Tables.penOff[i] = 0;
  EXPECT_EQ(Dimension_Pen_Off(), 0) << "the caller's pen is given back";
  Generate_Dimension(n, 0, status);
  EXPECT_EQ(status, kDrawn);
}

TEST_F(DimensionGeneration, TheWorkWordsAreThoseOfTheDimensionDrawnLast) {
  Dimension_Settings.decimals = 2;
  Dimension_Settings.heightCode = Dimension_Settings.signedHeightCode = -300;
  Dimension_Settings.tolerance[0] = 0.5;
  Dimension_Settings.toleranceMode = 1;
  const int first = place(4, {yv::test::makePoint(0, 0), yv::test::makePoint(40, 0)},
                          yv::test::makePoint(20, 10));
  // Changed after the first dimension is stored, so the settings no longer agree with its record.
  Dimension_Settings.decimals = 1;
  const int second = place(1, {yv::test::makePoint(0, 50), yv::test::makePoint(40, 50)},
                           yv::test::makePoint(20, 60));
  int status = -1;
  Generate_Dimension(second, 0, status);
  // The first dimension is drawn last, although the second was placed last. The work words must
  // then come from the record of the one drawn: 2 decimals, where the settings now say 1.
  Generate_Dimension(first, 0, status);
  const Dimension_Work_Record& w = Dimension_Work;
  EXPECT_EQ(w.number, first);
  EXPECT_EQ(w.kind, 4);
  Dimension_Format f;
  Unpack_Dimension_Format(w.formatWord, f);
  EXPECT_EQ(f.decimals, 2);
  EXPECT_EQ(w.heightCode, -300);
  EXPECT_EQ(w.modeWord, 1);
  EXPECT_DOUBLE_EQ(w.tolerance[0], 0.5);
}

}  // namespace
