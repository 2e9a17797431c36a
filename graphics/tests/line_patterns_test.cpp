#include <gtest/gtest.h>

#include <cmath>

#include "geometry/drawing_scale.h"
#include "graphics/line_patterns.h"
#include "graphics/tests/pattern_fixture.h"
#include "output/print_view.h"

namespace {

using yv::test::deviceCalls;
using yv::test::PatternTest;
using yv::test::Piece;

// A user dash type: dash 0.5, gap 0.25, dash 0.25 of the pattern length.
int dashType(double length) { return yv::test::addType(yv::test::dashType("TEST", length)); }

std::vector<Piece> along(std::initializer_list<std::pair<int, int>> xs, int y = 50) {
  std::vector<Piece> out;
  for (const auto& [a, b] : xs) out.push_back({a, y, b, y});
  return out;
}

class Patterns : public PatternTest {};

TEST_F(Patterns, PreparingSetsTheLengthAndTheDashEnds) {
  struct Case {
    double scale, displayFactor, length;
  };
  const Case cases[] = {{1.0, 1.0, 8.0}, {2.0, 1.0, 16.0}, {0.5, 2.0, 8.0}, {-1.0, 1.0, 8.0}};
  const int t = dashType(8.0);
  for (const Case& c : cases) {
    Pen_State.lineTypeScale = c.scale;
    Drawing_Scale_Common.displayFactor = c.displayFactor;
    Prepare_Line_Type(-t);
    EXPECT_EQ(Pen_State.colourCode, t);
    EXPECT_EQ(Pen_State.preparedLineType, t);
    EXPECT_DOUBLE_EQ(Dash_Position.length, c.length) << c.scale;
    EXPECT_DOUBLE_EQ(Dash_Position.dashEnds[0], 0.5 * c.length);
    EXPECT_DOUBLE_EQ(Dash_Position.dashEnds[1], 0.75 * c.length);
    EXPECT_DOUBLE_EQ(Dash_Position.dashEnds[2], c.length);
    EXPECT_DOUBLE_EQ(Dash_Position.dashEnds[3], 0.0);
  }
  // A built-in type: DASH_YV, 3 units of 0.32, 0.36, 0.32.
  Drawing_Scale_Common.displayFactor = 1.0;
  Pen_State.lineTypeScale = 1.0;
  Prepare_Line_Type(3);
  EXPECT_DOUBLE_EQ(Dash_Position.length, 3.0);
  EXPECT_NEAR(Dash_Position.dashEnds[1], 2.04, 1e-12);
  Prepare_Line_Type(0);
  EXPECT_EQ(Pen_State.preparedLineType, 0);
}

TEST_F(Patterns, FittedSegmentsTakeWholeRepetitions) {
  struct Case {
    double length;
    std::vector<Piece> want;
  };
  // Pattern 10: dash 5, gap 2.5, dash 2.5; a repetition's closing dash runs
  // on into the next one's opening dash.
  const Case cases[] = {
      {24.0, along({{0, 6}, {9, 18}, {21, 24}})},  // 2.4 lengths: 2 stretched by 1.2
      {4.0, along({{0, 2}, {3, 4}})},              // 0.4 lengths: 1 squeezed
      {10.0, along({{0, 5}, {8, 10}})},
  };
  Pen_State.colourCode = dashType(10.0);
  for (const Case& c : cases) {
    deviceCalls().clear();
    polyline({{0.0, 50.0}, {c.length, 50.0}});
    EXPECT_EQ(pieces(), c.want) << c.length;
    EXPECT_EQ(Dash_Position.position, 0.0);
  }
}

TEST_F(Patterns, GapsGivenAsNegativeLengthsAreGapsAllTheSame) {
  // A line-style file's "5,-2.5,2.5": the pieces of dash 5, gap 2.5, dash 2.5.
  Line_Type_Record r = yv::test::dashType("SIGNED", 10.0);
  r.setElementLength(2, -0.25);
  Pen_State.colourCode = yv::test::addType(r);
  for (int continuous = 0; continuous <= 1; ++continuous) {
    deviceCalls().clear();
    Set_Style_Override(continuous);
    polyline({{0.0, 50.0}, {20.0, 50.0}});
    // Fitted, a repetition's closing dash runs on into the next one's.
    const std::vector<Piece> want = continuous != 0 ? along({{0, 5}, {8, 10}, {10, 15}, {18, 20}})
                                                    : along({{0, 5}, {8, 15}, {18, 20}});
    EXPECT_EQ(pieces(), want) << "continuous " << continuous;
  }
  Set_Style_Override(0);
}

TEST_F(Patterns, ContinuousModeCarriesThePatternAcrossSegments) {
  const int t = dashType(8.0);  // dash 4, gap 2, dash 2
  // By the style override of a circle, and by the type's own continuous flag.
  for (int byRecord = 0; byRecord <= 1; ++byRecord) {
    deviceCalls().clear();
    Pen_State.colourCode = t;
    Pen_State.preparedLineType = 0;
    if (byRecord == 1) {
      Select_Line_Type(t);
      Line_Type_Table.current.setWord(yv::line_type::kContinuous, 1);
      Store_Line_Type(t);
      Pen_State.styleOverride = 0;
    } else {
      Pen_State.styleOverride = 1;
    }
    polyline({{0.0, 50.0}, {3.0, 50.0}, {13.0, 50.0}});
    EXPECT_EQ(pieces(), along({{0, 3}, {3, 4}, {6, 8}, {8, 12}})) << byRecord;
    EXPECT_DOUBLE_EQ(Dash_Position.position, 5.0);
  }
}

TEST_F(Patterns, SkippedPartsAdvanceThePattern) {
  Pen_State.colourCode = dashType(8.0);
  Pen_State.styleOverride = 1;
  Display_State.recording = 0;
  Move_To_3D(0.0, 50.0, 0.0);
  Draw_To_3D(3.0, 50.0, 0.0);
  Advance_Pattern_Phase(5.0, 50.0, 0.0);  // lands in the gap
  EXPECT_DOUBLE_EQ(Dash_Position.position, 5.0);
  Draw_To_3D(13.0, 50.0, 0.0);
  EXPECT_EQ(pieces(), along({{0, 3}, {6, 8}, {8, 12}}));
  // A skip past the end of the repetition comes round again; while the
  // display list records, the skip is recorded first.
  Display_State.recording = 1;
  ASSERT_TRUE(yv::openDisplayList());
  Advance_Pattern_Phase(27.0, 50.0, 0.0);
  EXPECT_DOUBLE_EQ(Dash_Position.position, 3.0);
  ASSERT_EQ(yv::displayListItems().size(), 1u);
  EXPECT_EQ(yv::displayListItem(1).code, yv::pattern::kListAdvance);
  yv::closeDisplayList();
}

TEST_F(Patterns, ZeroLengthSegmentsChangeNothing) {
  Pen_State.colourCode = dashType(8.0);
  Pen_State.styleOverride = 1;
  polyline({{0.0, 50.0}, {3.0, 50.0}});
  deviceCalls().clear();
  Draw_Pattern_Segment(3.0, 50.0);
  EXPECT_TRUE(pieces().empty());
  EXPECT_DOUBLE_EQ(Dash_Position.position, 3.0);
  EXPECT_DOUBLE_EQ(Dash_Position.x, 3.0);
}

TEST_F(Patterns, PatternsTooFineAreSolidUnlessTheDisplayListRecords) {
  Pen_State.colourCode = dashType(8.0);
  Drawing_Scale_Common.drawingScale = 100.0;  // 8 / 100 is below a tenth
  polyline({{0.0, 50.0}, {40.0, 50.0}});
  EXPECT_EQ(pieces(), along({{0, 40}}));
  // The view-plane draw keeps the pattern while the display list records.
  deviceCalls().clear();
  Display_State.recording = 1;
  Draw_Styled_Segment_2D(0.0, 50.0, 40.0, 50.0);
  EXPECT_EQ(pieces().size(), 6u);  // five repetitions, closing dashes joined
}

TEST_F(Patterns, PatternsWithoutLengthOrTooManyRepetitionsAreSolid) {
  // Kept while the display list records, where fineness is not tested.
  const double lengths[] = {0.0, 1e-4};
  Display_State.recording = 1;
  for (double length : lengths) {
    deviceCalls().clear();
    Pen_State.colourCode = dashType(length);
    Draw_Styled_Segment_2D(0.0, 50.0, 40.0, 50.0);
    EXPECT_EQ(pieces(), along({{0, 40}})) << length;
  }
  Display_State.recording = 0;
}

TEST_F(Patterns, CirclesAndArcsAreFittedOrLeftAlone) {
  const int t = dashType(8.0);
  const double fullRadius = 10.4 * 8.0 / (2.0 * 3.141592653589793);
  struct Case {
    const char* what;
    int circle;
    int result, repetitions;
    double length;
  };
  const Case cases[] = {
      {"full circle of 10.4 lengths", yv::test::storeCircle(100, 50, 100 + fullRadius, 50), 1, 10,
       8.0 * 1.04},
      {"quarter arc shorter than the pattern",
       yv::test::storeCircle(100, 50, 102, 50, false, 100, 52), 2, 0, 8.0},
      {"circle of no radius", yv::test::storeCircle(100, 50, 100, 50), 0, 0, 8.0},
  };
  for (const Case& c : cases) {
    Arc_Pattern_State = {};
    Arc_Pattern_State.arcNumber = c.circle;
    Prepare_Line_Type(t);
    EXPECT_NEAR(Dash_Position.length, c.length, 1e-9) << c.what;
    if (c.result == 2) {
      EXPECT_EQ(Pen_State.colourCode, 0) << c.what << ": drawn solid";
    } else {
      EXPECT_EQ(Pen_State.colourCode, t) << c.what;
      EXPECT_EQ(Arc_Pattern_State.repetitions, c.repetitions) << c.what;
    }
    EXPECT_EQ(Pen_State.preparedLineType, 0) << c.what << ": prepared again at each move";
  }
  // An ellipse is not fitted: its chords run on in curve mode.
  Arc_Pattern_State = {};
  Arc_Pattern_State.arcNumber = yv::test::storeCircle(100, 50, 130, 50, true, 0, 0, 1.5);
  Prepare_Line_Type(t);
  EXPECT_EQ(Arc_Pattern_State.arcNumber, 0);
  EXPECT_EQ(Arc_Pattern_State.curveMode, 1);
  EXPECT_DOUBLE_EQ(Dash_Position.length, 8.0);
}

TEST_F(Patterns, AFittedCircleStartsAndEndsWithADash) {
  Pen_State.colourCode = dashType(8.0);
  const double r = 10.4 * 8.0 / (2.0 * 3.141592653589793);
  Arc_Pattern_State.arcNumber = yv::test::storeCircle(100, 50, 100 + r, 50);
  Set_Style_Override(1);
  Move_To_3D(100 + r, 50, 0);
  constexpr int kChords = 72;
  for (int i = 1; i <= kChords; ++i) {
    const double a = 2 * 3.141592653589793 * i / kChords;
    Draw_To_3D(100 + r * std::cos(a), 50 + r * std::sin(a), 0);
  }
  Set_Style_Override(0);
  const std::vector<Piece> p = pieces();
  ASSERT_GE(p.size(), 20u);
  const int sx = static_cast<int>(std::lround(100 + r));
  EXPECT_EQ(p.front().x1, sx);
  EXPECT_EQ(p.front().y1, 50);
  EXPECT_EQ(p.back().x2, sx);
  EXPECT_EQ(p.back().y2, 50);
}

TEST_F(Patterns, WidePrinterPensShortenTheDashes) {
  struct Case {
    int printer, diversion, styleCode;
    double baseScale;
    int unit;
    double allowance;
  };
  const Case cases[] = {
      {1, 0, 6, 1.0, 1, 1.0},    // 2.0 mm: a millimetre off each end
      {1, 0, 4, 2.0, 1, 1.0},    // 1.0 mm at base scale 2
      {1, 0, 6, 1.0, 2, 0.001},  // a drawing in metres
      {1, 0, 0, 1.0, 1, 0.0},    // 0.25 mm: not wide
      {0, 0, 6, 1.0, 1, 0.0},    // on the screen
      {1, 1, 6, 1.0, 1, 0.0},    // on a plotter
  };
  yv::kernelDevice().plotLine = [](double, double, double, double) {};
  // Built-in type 3 given the elements 0.5, 0.25, 0.25 of 10 units.
  Line_Type_Record r = yv::test::dashType("DASH_YV", 10.0);
  Line_Type_Table.current = r;
  Store_Line_Type(3);
  Pen_State.colourCode = 3;
  for (const Case& c : cases) {
    Print_View_Common.printerOutput = c.printer;
    Pen_Moves_State.diversion = c.diversion;
    Pen_State.lineStyleCode = c.styleCode;
    Drawing_Scale_Common.baseScale = c.baseScale;
    Drawing_Scale_Common.unitIndex = c.unit;
    Move_To_3D(0.0, 50.0, 0.0);
    EXPECT_DOUBLE_EQ(Dash_Position.dashEndAllowance, c.allowance) << c.styleCode;
  }
  Drawing_Scale_Common.unitIndex = 1;
  Print_View_Common.printerOutput = 1;
  Pen_Moves_State.diversion = 0;
  Pen_State.lineStyleCode = 6;
  Drawing_Scale_Common.baseScale = 1.0;
  deviceCalls().clear();
  polyline({{0.0, 50.0}, {20.0, 50.0}});
  // Dashes 0-5, 7.5-15 and 17.5-20, each a unit shorter at both ends; the
  // last one is too short and becomes a dot.
  EXPECT_EQ(pieces(), along({{1, 4}, {9, 14}, {19, 19}}));
  Print_View_Common.printerOutput = 0;
}

}  // namespace
