// The text gap: a text placed while the option is on cuts the lines and arcs
// of its plane behind its frame, removing it joins them again, and one undo
// gives back everything a placement cut.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "database/entity_operations.h"
#include "database/journal.h"
#include "symbols/symbol_strings.h"
#include "symbols/tests/text_gap_fixture.h"
#include "symbols/text_frames.h"

using namespace yv;
using namespace yv::test;

namespace {

// Checks how placing a text cuts the lines and circles behind its frame, and how joining and undo
// restore them. Tests put geometry down first, since the cut happens inside addText while the
// fixture's option is on, then compare the live lines or counts with the frame that frameBox
// measures. Journal steps matter throughout: addText opens its own, while a test that calls
// Text_Frame directly opens one first, so that a single undo covers just that action.
class TextGap : public TextGapTest {
 protected:
  // The frame of symbol n in the plane of the text (its insertion point at
  // the origin): left, bottom, right and top.
  static void frameBox(int n, double& left, double& bottom, double& right, double& top) {
    // Five x,y pairs, of which the first four are read: pairs 0 and 1 give the left side, 2 and 3
    // the right, 0 and 3 the bottom, 1 and 2 the top.
    double c[10];
    ASSERT_TRUE(textFrameCorners(n, 0.0, c));
    left = std::min(c[0], c[2]);
    right = std::max(c[4], c[6]);
    bottom = std::min(c[1], c[7]);
    top = std::max(c[3], c[5]);
  }
};

TEST_F(TextGap, ALineThroughATextLosesExactlyTheFrameWidth) {
  lineBetween(-20, 1, 20, 1);
  const int n = addText("AB", 0, 0);
  double l, b, r, t;
  frameBox(n, l, b, r, t);
  // The frame must have a real width and span y = 1, otherwise the line would not run behind it
  // and the comparison below would say nothing about cutting.
  ASSERT_GT(r - l, 1.0);
  EXPECT_LT(b, 1.0);
  EXPECT_GT(t, 1.0);
  EXPECT_EQ(liveLines(), "-2000,100>" + hundredths(l) + ",100;" + hundredths(r) + ",100>2000,100;");
}

TEST_F(TextGap, AGapFactorWidensTheGapByItsShareOnEachSide) {
  lineBetween(-20, 1, 20, 1);
  const int plain = addText("AB", 0, 0);
  double l, b, r, t;
  // Measured with the insertion point at the origin, so the same left and right serve for the
  // second text, which differs only in y.
  frameBox(plain, l, b, r, t);
  const double w = r - l;
  // The extra 0.2 of the width is split over both sides: a frame 10 wide gives a gap of 12, one
  // unit beyond each edge.
  Text_Gap_Settings.factor = 1.2;
  lineBetween(-20, 31, 20, 31);
  addText("AB", 0, 30);
  const std::string lines = liveLines();
  const std::string wide = "-2000,3100>" + hundredths(l - 0.1 * w) + ",3100;" +
                           hundredths(r + 0.1 * w) + ",3100>2000,3100;";
  // Searched for rather than compared whole, because the pieces of the first line are listed too.
  EXPECT_NE(lines.find(wide), std::string::npos) << lines;
}

struct Partial_Case {
  const char* name;
  // Only the x values are in frame units; y1 and y2 are plain drawing units added to the frame's
  // middle height, so 50 lies well off the text.
  double x1, y1, x2, y2;  // the line, in frame units: 0 left edge, 1 right edge
  int linesLeft, pointsLeft;
};

class TextGapCases : public TextGap, public ::testing::WithParamInterface<Partial_Case> {};

TEST_P(TextGapCases, CutsWhatLiesBehindAndDropsFreedPoints) {
  const Partial_Case& c = GetParam();
  // Measure the frame on a text placed before any line, then remove it.
  const int probe = addText("AB", 0, 0);
  double l, b, r, t;
  frameBox(probe, l, b, r, t);
  // Without this the probe would still stand there with the same frame as the text under test;
  // only its measurements are wanted.
  Symbol_Operation(probe, entity_mode::kDeleteJournalled);
  const double mid = (b + t) / 2;
  // Maps frame units to x: -1 is one frame width left of the frame, 0.5 its middle, 2 one width
  // past the right edge.
  const auto at = [&](double u) { return l + u * (r - l); };
  lineBetween(at(c.x1), mid + c.y1, at(c.x2), mid + c.y2);
  const int before = Drawing_Counts.highest(kPointClass);
  addText("AB", 0, 0);
  EXPECT_EQ(liveCount(kLineClass), c.linesLeft) << liveLines();
  int points = 0;
  // Point_Exists answers 0 for a point that exists, so this counts live points. Crossing leaves
  // four, two outer ends and two cut ends; EndingInside leaves two, as the end behind the text
  // goes.
  for (int p = 1; p <= Drawing_Counts.highest(kPointClass); ++p) points += Point_Exists(p) == 0;
  EXPECT_EQ(points, c.pointsLeft) << "points before " << before;
}

INSTANTIATE_TEST_SUITE_P(Lines, TextGapCases,
                         ::testing::Values(Partial_Case{"EndingInside", -1.0, 0, 0.5, 0, 1, 2},
                                           Partial_Case{"WhollyInside", 0.2, 0, 0.8, 0, 0, 0},
                                           Partial_Case{"Crossing", -1.0, 0, 2.0, 0, 2, 4},
                                           Partial_Case{"Missing", -1.0, 50, 2.0, 50, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextGap, OneUndoGivesBackEveryCutLine) {
  lineBetween(-20, 1, 20, 1);
  lineBetween(-20, 2, 0.5, 2);
  const std::string before = liveLines();
  addText("AB", 0, 0);
  // Guards against an empty success: if nothing had been cut, the undo comparison would hold
  // anyway.
  ASSERT_NE(liveLines(), before);
  Undo_Steps(1);
  EXPECT_EQ(liveLines(), before);
  EXPECT_EQ(liveCount(kSymbolClass), 0);
}

TEST_F(TextGap, RemovingTheTextJoinsTheTwoPiecesAgain) {
  lineBetween(-20, 1, 20, 1);
  const int n = addText("AB", 0, 0);
  ASSERT_EQ(liveCount(kLineClass), 2);
  Journal_Step(0);
  Text_Frame(n, text_frame::kJoin);
  EXPECT_EQ(liveLines(), "-2000,100>2000,100;");
}

TEST_F(TextGap, AFullCircleCrossedTwiceKeepsItsOuterArcAndClosesAgain) {
  const int centre = makePoint(0, 0);
  makeCircle(centre, makePoint(3, 0), 0);
  Load_Circle(1);
  // A circle counts as full here when its start and end entries are equal, which is what the
  // checks below rely on.
  Current.circle.rec.w[circle::kRatio] = circle::kRatioScale;
  Put_Circle(1);
  const int n = addText("AB", 0, 0);
  ASSERT_EQ(liveCount(kCircleClass), 1);
  // The cut stores its result under a new number, so the remaining arc is the highest one and
  // circle 1 is no longer live.
  const int arc = Drawing_Counts.highest(kCircleClass);
  Load_Circle(arc);
  EXPECT_NE(Current.circle.rec.w[circle::kStart], Current.circle.rec.w[circle::kEnd])
      << "a full circle became an arc";
  Journal_Step(0);
  Text_Frame(n, text_frame::kJoin);
  ASSERT_EQ(liveCount(kCircleClass), 1);
  const int closed = Drawing_Counts.highest(kCircleClass);
  Load_Circle(closed);
  EXPECT_EQ(Current.circle.rec.w[circle::kStart], Current.circle.rec.w[circle::kEnd]);
  // The first undo takes back the join, the second the placement with its cut; a live count of one
  // then shows that neither the arc nor the closed circle stayed behind.
  Undo_Steps(1);
  Undo_Steps(1);
  ASSERT_EQ(liveCount(kCircleClass), 1);
  Load_Circle(1);
  EXPECT_GT(Current.circle.rec.w[circle::kCentre], 0) << "undo brings the first circle back";
}

TEST_F(TextGap, NothingIsCutWhileTheOptionIsOffOrOutsideThePlane) {
  Text_Gap_Settings.option = 0;
  lineBetween(-20, 1, 20, 1);
  addText("AB", 0, 0);
  EXPECT_EQ(liveLines(), "-2000,100>2000,100;");
  Text_Gap_Settings.option = 1;
  // This line passes through the text's frame in x and y but lies at z = 5, while the text stands
  // at z = 0.
  makeLine(makePoint(-20, 31, 5), makePoint(20, 31, 5));
  addText("AB", 0, 30);
  EXPECT_EQ(liveLines(), "-2000,100>2000,100;-2000,3100>2000,3100;");
}

}  // namespace
