// Segments of a plot: the nearest-end rule, thick lines as extended
// zig-zag strokes, pen-down asserted again on long runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "output/plotter.h"
#include "output/plotter_state.h"
#include "output/tests/plot_capture.h"

namespace {
using plottest::names;
using plottest::Pen_Point;
using plottest::penPath;
using plottest::PlotCapture;
using Path = std::vector<Pen_Point>;

// Draws segments with Plot_Line_Nearest and Plot_Vector and reads them back from the captured
// characters, as pen points in steps or as command names. Expected points are drawing units times
// 40 steps unless a test changes the scale, and their flag tells a stroke from a move with the pen
// up. Plotter_State carries the pen position from one call to the next, so the order of calls
// decides which moves, lifts and reversals appear. Counting PU shows lifts on the spot, which
// leave no point in the path.
long countOf(const std::vector<std::string>& v, const std::string& name) {
  return std::count(v.begin(), v.end(), name);
}

TEST_F(PlotCapture, ConnectedSegmentsKeepThePenDown) {
  Plot_Line_Nearest(0, 0, 10, 0);
  Plot_Line_Nearest(10, 0, 10, 10);
  EXPECT_EQ(penPath(sent()), (Path{{false, 0, 0}, {true, 400, 0}, {true, 400, 400}})) << sent();
  EXPECT_EQ(countOf(names(sent()), "PU"), 1) << sent();
}

TEST_F(PlotCapture, SegmentWhoseFarEndIsNearerThePenIsDrawnBackwards) {
  Plot_Line_Nearest(0, 0, 10, 0);
  // The far end (10, 0) is where the pen stands, so the ends are swapped and the stroke runs to
  // (20, 5), or 800, 200 in steps. near_point then holds the end where the pen stopped, not the
  // last point passed.
  Plot_Line_Nearest(20, 5, 10, 0);  // starts where the pen is not
  EXPECT_EQ(penPath(sent()), (Path{{false, 0, 0}, {true, 400, 0}, {true, 800, 200}})) << sent();
  EXPECT_EQ(Plotter_State.near_point[0], 20.0);
  EXPECT_EQ(Plotter_State.near_point[1], 5.0);
}

TEST_F(PlotCapture, SeparateSegmentsLiftThePenBetweenThem) {
  Plot_Line_Nearest(0, 0, 10, 0);
  Plot_Line_Nearest(30, 0, 40, 0);
  EXPECT_EQ(penPath(sent()),
            (Path{{false, 0, 0}, {true, 400, 0}, {false, 1200, 0}, {true, 1600, 0}}))
      << sent();
}

TEST_F(PlotCapture, ClearedPenPositionTakesSegmentsAsGiven) {
  Plot_Line_Nearest(0, 0, 10, 0);
  // Without a valid position there is nothing to compare the ends with, so the same segment as in
  // the backwards test keeps its order and costs a lift.
  Plotter_State.near_valid = 0;
  Plot_Line_Nearest(20, 5, 10, 0);
  EXPECT_EQ(penPath(sent()),
            (Path{{false, 0, 0}, {true, 400, 0}, {false, 800, 200}, {true, 400, 0}}))
      << sent();
}

TEST_F(PlotCapture, PenDownIsAssertedAgainAfterTwoHundredStrokes) {
  for (int i = 0; i < 205; ++i) Plot_Line_Nearest(i, 0, i + 1, 0);
  EXPECT_EQ(countOf(names(sent()), "PU"), 2) << sent();
  // The second PU is followed at once by PD with no coordinates between, so the path gains no
  // pen-up point after its first.
  EXPECT_NE(sent().find(";PU;PD"), std::string::npos) << sent();
  const Path path = penPath(sent());
  EXPECT_TRUE(std::all_of(path.begin() + 1, path.end(), [](auto& p) { return p.down; }));
  EXPECT_EQ(path.back(), (Pen_Point{true, 205 * 40, 0}));
}

TEST_F(PlotCapture, ThickLineIsDrawnAsExtendedZigZagStrokes) {
  // Strokes 0.35 mm wide with their centres at -0.325, 0 and 0.325 mm cover 0.65 + 0.35 = 1.0 mm.
  thickPen(0.35, 4);  // 1.0 mm: 3 strokes 0.325 mm apart
  Plot_Line_Nearest(0, 0, 100, 0);
  // Offsets -0.325, 0, 0.325 mm (13 steps); each stroke 0.24375 mm (9.75
  // steps) longer at both ends; then the pen goes to the end point.
  EXPECT_EQ(penPath(sent()), (Path{{false, 0, 0},
                                   {true, -10, -13},
                                   {true, 4010, -13},
                                   {true, 4010, 0},
                                   {true, -10, 0},
                                   {true, -10, 13},
                                   {true, 4010, 13},
                                   {true, 4000, 0}}))
      << sent();
  // The three long strokes are counted, not the short joins between them or the last run to the
  // end point.
  EXPECT_EQ(Plotter_State.stroke_counter, 3);
}

TEST_F(PlotCapture, ShortThickLineIsNotExtended) {
  thickPen(0.35, 4);
  // The limit is 2 x 0.325 = 0.65 mm, so this line of 0.5 mm keeps its strokes between 0 and 20
  // steps.
  Plot_Line_Nearest(0, 0, 0.5, 0);  // shorter than twice the outer offset
  EXPECT_EQ(penPath(sent()), (Path{{false, 0, 0},
                                   {true, 0, -13},
                                   {true, 20, -13},
                                   {true, 20, 0},
                                   {true, 0, 0},
                                   {true, 0, 13},
                                   {true, 20, 13},
                                   {true, 20, 0}}))
      << sent();
}

TEST_F(PlotCapture, StrokesFollowTheDrawingScale) {
  Plotter_State.mm_per_unit = 2.0;  // a paper mm is 2 drawing units
  Plotter_State.steps_per_unit = 20.0;
  thickPen(0.35, 4);
  Plot_Line_Nearest(0, 0, 0, 100);
  const Path path = penPath(sent());
  ASSERT_EQ(path.size(), 8u) << sent();
  // 0.325 paper mm are 0.65 units, times 20 steps is 13. The first stroke lies to the right of the
  // drawing direction: x +13 here, y -13 for a line along x.
  EXPECT_EQ(path[1], (Pen_Point{true, 13, -10}));  // offsets still 0.325 paper mm
}

TEST_F(PlotCapture, DrawRightAfterAPenChangePutsThePenDown) {
  Plot_Vector(0, 0, 3);
  Plot_Vector(10, 0, 2);
  Plot_Set_Pen_Number(2);  // the select lifts the pen where it stands
  Plot_Vector(20, 0, 2);
  EXPECT_EQ(penPath(sent()), (Path{{false, 0, 0}, {true, 400, 0}, {true, 800, 0}})) << sent();
  EXPECT_NE(sent().find("SP2"), std::string::npos) << sent();
}

TEST_F(PlotCapture, RepeatedMoveToTheLastDrawChangesNothing) {
  Plot_Vector(0, 0, 3);
  Plot_Vector(10, 0, 2);
  const std::string before = sent();
  // The pen already stands there, so the move is dropped and last_kind stays 2; the next draw goes
  // on without a lift.
  Plot_Vector(10, 0, 3);
  EXPECT_EQ(Plotter_State.last_kind, 2);
  Plot_Vector(20, 0, 2);
  EXPECT_EQ(penPath(sent()), (Path{{false, 0, 0}, {true, 400, 0}, {true, 800, 0}})) << sent();
}
}  // namespace
