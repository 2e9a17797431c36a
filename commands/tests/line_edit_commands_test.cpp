// The Line menu's editing commands as the user runs them: the dialogs
// answered, the lines and points clicked, lengths and distances typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "commands/line_commands_handlers.h"
#include "commands/tests/line_input_fixture.h"
#include "database/tests/symbol_makers.h"
#include "gui/message_boxes.h"
#include "database/journal.h"
#include "database/style_words.h"
#include "geometry/drawing_scale.h"

namespace {

using constructiontest::Line_Ends;
using constructiontest::LineInput;
using yv::test::clickInDialog;
using yv::test::typeInDialog;

constexpr int kCarryBox = 1, kTypedBox = 2, kIncrementField = 3;

class LineEdits : public LineInput {
 protected:
  void SetUp() override {
    LineInput::SetUp();
    Drawing_Scale_Common.coincidenceTolerance = yv::kNewCoincidenceTolerance;
  }
  static int point(double x, double y, double z = 0.0) { return yv::test::makePoint(x, y, z); }
  static int pointsInUse() { return Drawing_Counts.inUse(yv::kPointClass); }
  static bool isLive(int n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    return p1 != 0;
  }
  static void expectLine(int n, double x1, double y1, double x2, double y2) {
    const Line_Ends e = ends(n);
    EXPECT_NEAR(e.x1, x1, 1e-9) << "line " << n;
    EXPECT_NEAR(e.y1, y1, 1e-9) << "line " << n;
    EXPECT_NEAR(e.x2, x2, 1e-9) << "line " << n;
    EXPECT_NEAR(e.y2, y2, 1e-9) << "line " << n;
  }
  // The stretch dialog: the boxes clicked, the increment typed, OK.
  static void stretchDialog(std::vector<int> boxes, const std::string& increment = "") {
    for (int b : boxes) clickInDialog(b);
    if (!increment.empty()) typeInDialog(kIncrementField, increment);
    clickInDialog(kDlgOkId);
  }
  // The right button ends a pick loop (the middle button is the second
  // button of a pick).
  void endPick() const { rightClick(); }
  void secondButton(double x, double y) const { middleClick(x, y); }
};

// ---- Stretch and swap.

struct Typed_Case {
  const char* typed;
  double pickX;
  Line_Ends want;
};

class TypedStretch : public LineEdits, public ::testing::WithParamInterface<Typed_Case> {};

TEST_P(TypedStretch, ATypedChangeMovesTheEndNearerThePick) {
  const Typed_Case& c = GetParam();
  const int n = line(20, 20, 0, 30, 20, 0);
  stretchDialog({kTypedBox});
  click(c.pickX, 20);
  type(c.typed);
  endPick();
  Stretch_Line_Command(1);
  expectLine(n, c.want.x1, c.want.y1, c.want.x2, c.want.y2);
  EXPECT_EQ(pointsInUse(), 2) << c.typed << ": the old end was free and went";
}

INSTANTIATE_TEST_SUITE_P(Table, TypedStretch,
                         ::testing::Values(Typed_Case{"-3", 28, {20, 20, 0, 27, 20, 0}},
                                           Typed_Case{"5", 28, {20, 20, 0, 35, 20, 0}},
                                           Typed_Case{"-3", 22, {23, 20, 0, 30, 20, 0}},
                                           Typed_Case{"1e-30", 28, {20, 20, 0, 30, 20, 0}}));

TEST_F(LineEdits, ACursorLengthIsRoundedToTheIncrement) {
  struct Case {
    double clickX;
    double wantX;
  } cases[] = {{32, 30}, {33, 35}};
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    const int n = line(20, 20, 0, 60, 20, 0);
    const int other = line(60, 20, 0, 60, 50, 0);  // holds the old end
    stretchDialog({}, "5");
    click(58, 20);
    click(c.clickX, 25);
    endPick();
    Stretch_Line_Command(1);
    expectLine(n, 20, 20, c.wantX, 20);
    expectLine(other, 60, 20, 60, 50);
    EXPECT_GE(timesShown(633), 1);
  }
}

TEST_F(LineEdits, TheFixedEndGivenAsTheNewEndChangesNothing) {
  const int n = line(20, 20, 0, 60, 20, 0);
  stretchDialog({});
  click(58, 20);
  click(20, 20);
  endPick();
  Stretch_Line_Command(1);
  expectLine(n, 20, 20, 60, 20);
  EXPECT_GE(timesShown(68), 1);
}

TEST_F(LineEdits, CarryMovesTheEndAndThePointsOnTheLineInProportion) {
  const int n = line(20, 20, 0, 30, 20, 0);
  const int attached = yv::test::makeLine(pointsOf(n, 2), point(30, 50));
  const int onLine = point(25, 20);
  stretchDialog({kCarryBox, kTypedBox});
  click(28, 20);
  type("10");
  endPick();
  Stretch_Line_Command(1);
  expectLine(n, 20, 20, 40, 20);
  expectLine(attached, 40, 20, 30, 50);
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(onLine, x, y, z);
  EXPECT_NEAR(x, 30, 1e-9);
  EXPECT_NEAR(y, 20, 1e-9);
}

TEST_F(LineEdits, StretchToInfinityMovesBothEndsByTwiceTheModelLimit) {
  const int n = line(20, 20, 0, 30, 20, 0);
  const int attached = yv::test::makeLine(pointsOf(n, 1), point(20, 50));
  click(25, 20);
  endPick();
  Stretch_Line_Command(2);
  const double far = 2.0 * Drawing_Counts.real(yv::counts::kRealModelLimit);
  const Line_Ends e = ends(n);
  EXPECT_NEAR(e.x1, 20 - far, 1e-6 * far);
  EXPECT_NEAR(e.x2, 30 + far, 1e-6 * far);
  EXPECT_NEAR(ends(attached).x1, 20 - far, 1e-6 * far);
}

TEST_F(LineEdits, SwapDirectionTwiceGivesBackTheFirstPair) {
  const int n = line(20, 20, 0, 60, 20, 0);
  const int first = pointsOf(n, 1), second = pointsOf(n, 2);
  click(40, 20);
  endPick();
  Swap_Direction_Command(1);
  EXPECT_EQ(pointsOf(n, 1), second);
  EXPECT_EQ(pointsOf(n, 2), first);
  click(40, 20);
  endPick();
  Swap_Direction_Command(1);
  EXPECT_EQ(pointsOf(n, 1), first);
  EXPECT_EQ(pointsOf(n, 2), second);
}

// ---- Extend and trim.

TEST_F(LineEdits, ExtendMakesTwoLinesMeetOnANewSharedPoint) {
  const int a = line(20, 20, 0, 40, 20, 0), b = line(60, 30, 0, 60, 60, 0);
  click(30, 20);
  click(60, 45);
  endPick();
  Extend_Lines_Command(1);
  expectLine(a, 20, 20, 60, 20);
  expectLine(b, 60, 20, 60, 60);
  EXPECT_EQ(pointsOf(a, 2), pointsOf(b, 1));
  EXPECT_EQ(pointsInUse(), 3);
}

TEST_F(LineEdits, ExtendRefusesParallelLines) {
  const int a = line(20, 20, 0, 40, 20, 0), b = line(20, 40, 0, 40, 40, 0);
  click(30, 20);
  click(30, 40);
  endPick();
  Extend_Lines_Command(1);
  expectLine(a, 20, 20, 40, 20);
  expectLine(b, 20, 40, 40, 40);
  EXPECT_GE(timesShown(146), 1);
}

TEST_F(LineEdits, TrimKeepsThePickedPartAndTheSecondButtonStepsBack) {
  const int reference = line(50, 10, 0, 50, 90, 0);
  const int n = line(20, 40, 0, 80, 40, 0);
  click(50, 70);         // the reference
  click(30, 40);         // the part to keep
  secondButton(30, 40);  // step back
  secondButton(30, 40);  // nothing more to step back
  click(50, 30);         // the reference itself
  endPick();
  endPick();
  Trim_Lines_Command(1);
  expectLine(n, 20, 40, 80, 40);
  expectLine(reference, 50, 10, 50, 90);
  EXPECT_GE(timesShown(70), 1);
  EXPECT_GE(timesShown(191), 1);
}

TEST_F(LineEdits, ATrimEndsAtTheReference) {
  const int reference = line(50, 10, 0, 50, 90, 0);
  const int n = line(20, 40, 0, 80, 40, 0);
  click(50, 70);
  click(70, 40);
  endPick();
  endPick();
  Trim_Lines_Command(1);
  expectLine(n, 50, 40, 80, 40);
  EXPECT_EQ(pointsInUse(), 4) << "the end given up went";
  (void)reference;
}

TEST_F(LineEdits, StretchToInfinityLeavesALineWhoseLayerWordCarriesAColour) {
  const int n = line(20, 20, 0, 30, 20, 0);
  int style = 0, colour = 0, layerWord = 0;
  Get_Line_Attr_Full(n, style, colour, layerWord);
  const int kept = Current.attrLayerWord;
  Current.attrLayerWord = layerWord | (5 << yv::layer_word::kColourShift);
  Set_Line_Attr(n, style);
  Current.attrLayerWord = kept;
  click(25, 20);
  endPick();
  Stretch_Line_Command(2);
  expectLine(n, 20, 20, 30, 20);
  EXPECT_GE(timesShown(55), 1);
}

TEST_F(LineEdits, ExtendMovingEntitiesCarriesAttachedLinesAndOffersTheMerge) {
  const int a = line(20, 20, 0, 40, 20, 0), b = line(60, 30, 0, 60, 60, 0);
  const int attached = yv::test::makeLine(pointsOf(a, 2), point(40, 50));
  click(30, 20);
  click(60, 45);
  yes();  // one point where the two ends meet
  endPick();
  Extend_Lines_Command(2);
  expectLine(a, 20, 20, 60, 20);
  expectLine(b, 60, 20, 60, 60);
  expectLine(attached, 60, 20, 40, 50);
  EXPECT_EQ(pointsOf(a, 2), pointsOf(b, 1));
}

// ---- Align.

struct Align_Case {
  const char* name;
  const char* distance;
  Line_Ends want;
};

class AlignLines : public LineEdits, public ::testing::WithParamInterface<Align_Case> {};

TEST_P(AlignLines, TheLineLiesParallelAtTheDistanceOnItsMidpointsSide) {
  const Align_Case& c = GetParam();
  const int reference = line(20, 20, 0, 120, 20, 0);
  const int n = line(30, 40, 2, 90, 50, 3);
  const int attached = yv::test::makeLine(pointsOf(n, 1), point(10, 90));
  click(70, 20);
  click(60, 45);
  type(c.distance);
  endPick();  // a new reference
  endPick();  // the end
  Align_Command(1);
  const Line_Ends e = ends(n);
  EXPECT_NEAR(e.x1, c.want.x1, 1e-9) << c.name;
  EXPECT_NEAR(e.y1, c.want.y1, 1e-9) << c.name;
  EXPECT_NEAR(e.x2, c.want.x2, 1e-9) << c.name;
  EXPECT_NEAR(e.y2, c.want.y2, 1e-9) << c.name;
  EXPECT_EQ(e.z1, 2) << "the heights stay without 3D";
  EXPECT_EQ(e.z2, 3);
  EXPECT_NEAR(ends(attached).y1, c.want.y1, 1e-9) << "the attached line follows";
  EXPECT_GE(timesShown(643), 1);
  expectLine(reference, 20, 20, 120, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AlignLines,
    ::testing::Values(Align_Case{"typed", "10", {30, 30, 0, 90, 30, 0}},
                      Align_Case{"the line's own distance offered", "", {30, 45, 0, 90, 45, 0}}));

TEST_F(LineEdits, AlignStepsBackAndAsksForASteepLine) {
  line(20, 20, 0, 120, 20, 0);
  const int n = line(30, 40, 2, 90, 50, 3), steep = line(100, 30, 0, 105, 90, 0);
  click(70, 20);
  click(60, 45);
  type("10");
  secondButton(60, 30);  // back to where it was
  secondButton(60, 30);  // nothing more to step back
  click(102.5, 60);
  no();           // 85 degrees off: not aligned
  click(70, 20);  // the reference itself
  endPick();
  Align_Command(1);
  const Line_Ends e = ends(n);
  EXPECT_EQ(e.x1, 30);
  EXPECT_EQ(e.y1, 40);
  EXPECT_EQ(e.z1, 2);
  EXPECT_EQ(e.x2, 90);
  EXPECT_EQ(e.y2, 50);
  EXPECT_EQ(e.z2, 3);
  expectLine(steep, 100, 30, 105, 90);
  EXPECT_GE(timesShown(70), 1);
  EXPECT_GE(timesShown(195), 1);
}

// ---- Break.

TEST_F(LineEdits, BreakSplitsAPickedLineAtItsPoints) {
  const int n = line(20, 20, 0, 80, 20, 0);
  point(40, 20);
  point(60, 20);
  click(30, 20);
  endPick();
  Break_Command(1);
  EXPECT_FALSE(isLive(n));
  EXPECT_EQ(linesInUse(), 3);
  EXPECT_GE(timesShown(635), 1);
}

// ---- Merge.

TEST_F(LineEdits, MergeTwoCollinearLinesWithoutAQuestion) {
  const int a = line(20, 20, 0, 40, 20, 0), b = line(40, 20, 0, 70, 20, 0);
  click(30, 20);
  click(60, 20);
  endPick();
  Merge_Lines_Command(1);
  EXPECT_FALSE(isLive(a));
  EXPECT_FALSE(isLive(b));
  ASSERT_EQ(linesInUse(), 1);
  expectLine(highestLine(), 20, 20, 70, 20);
  EXPECT_EQ(pointsInUse(), 2);
}

TEST_F(LineEdits, BlockMergeOverTheWholeDrawingIsOneUndoStep) {
  // (The first line stored takes the pen of the drawing's start; the others
  // the current pen.)
  line(20, 50, 0, 70, 50, 0);
  line(20, 20, 0, 40, 20, 0);
  line(40, 20, 0, 70, 20, 0);
  yes();                         // go on with the block merge
  yv::test::answerDialogBox(1);  // the selection method: every entity
  type("");                      // the gap tolerance offered
  type("");                      // the key tolerance offered
  yes();                         // delete the points left unused
  Merge_Lines_Command(2);
  EXPECT_EQ(linesInUse(), 2);
  EXPECT_EQ(pointsInUse(), 4);
  Undo_Steps(1);
  EXPECT_EQ(linesInUse(), 3);
  EXPECT_EQ(pointsInUse(), 6);
  expectLine(2, 20, 20, 40, 20);
  expectLine(3, 40, 20, 70, 20);
}

TEST_F(LineEdits, BreakOptionsSplitOnlyAtAPointOnTheLine) {
  const int n = line(20, 20, 0, 60, 20, 0);
  point(40, 30);
  clickInDialog(5);  // split at an existing point
  click(30, 20);
  click(40, 30);  // off the line
  endPick();
  clickInDialog(kDlgCancelId);
  Break_Command(2);
  EXPECT_TRUE(isLive(n));
  expectLine(n, 20, 20, 60, 20);
  EXPECT_GE(timesShown(174), 1);
}

struct Trim_Option_Case {
  const char* name;
  std::vector<int> boxes;  // clicked: 1 carry, 2 group (on at first)
  const char* extension;
  Line_Ends want;
};

class TrimOptions : public LineEdits, public ::testing::WithParamInterface<Trim_Option_Case> {};

TEST_P(TrimOptions, SingleTrimsWithTheOptionsAsked) {
  const Trim_Option_Case& c = GetParam();
  line(50, 10, 0, 50, 90, 0);
  const int n = line(20, 40, 0, 80, 40, 0);
  const int attached = yv::test::makeLine(pointsOf(n, 2), point(80, 80));
  for (int b : c.boxes) clickInDialog(b);
  typeInDialog(3, c.extension);
  clickInDialog(kDlgOkId);
  click(50, 70);
  click(30, 40);
  endPick();
  endPick();
  Trim_Lines_Command(2);
  expectLine(n, c.want.x1, c.want.y1, c.want.x2, c.want.y2);
  EXPECT_EQ(ends(attached).x1, c.boxes.size() == 2 ? c.want.x2 : 80) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, TrimOptions,
    ::testing::Values(Trim_Option_Case{"extension", {2}, "2", {20, 40, 0, 52, 40, 0}},
                      Trim_Option_Case{"short of the reference", {2}, "-2", {20, 40, 0, 48, 40, 0}},
                      Trim_Option_Case{"carrying the end", {1, 2}, "0", {20, 40, 0, 50, 40, 0}}));

TEST_F(LineEdits, AFenceTrimsTheLinesItCrossesToThePartsItCrossesAndLeavesAParallelOne) {
  line(50, 10, 0, 50, 90, 0);
  const int a = line(20, 30, 0, 80, 30, 0), b = line(20, 50, 0, 80, 60, 0);
  const int parallel = line(60, 20, 0, 60, 70, 0);
  clickInDialog(kDlgOkId);  // the group box is on at first
  click(50, 80);            // the reference
  click(56, 10);            // the fence, across the parts kept
  click(70, 75);
  endPick();  // no further fence
  endPick();  // no further reference
  Trim_Lines_Command(2);
  expectLine(a, 50, 30, 80, 30);
  expectLine(b, 50, 55, 80, 60);
  expectLine(parallel, 60, 20, 60, 70);
}

// The options of Break: gaps at a point, at the midpoint and between two
// points, each cutting the part between its break points out.
struct Gap_Case {
  const char* what;
  int item;
  const char* gap;             // typed into the item's field, "" for none
  std::vector<double> clicks;  // x positions on y = 20 after the line pick
  double firstEnd, secondStart;
};

class BreakGaps : public LineEdits, public ::testing::WithParamInterface<Gap_Case> {};

TEST_P(BreakGaps, ThePartBetweenTheBreakPointsGoes) {
  const Gap_Case& c = GetParam();
  const int n = line(20, 20, 0, 120, 20, 0);
  // A gap field ends the dialog as its item when it was changed.
  if (*c.gap != 0) typeInDialog(c.item, c.gap);
  clickInDialog(*c.gap != 0 ? kDlgOkId : c.item);
  click(30, 20);  // the line
  for (double x : c.clicks) click(x, 20);
  endPick();
  clickInDialog(kDlgCancelId);
  Break_Command(2);
  EXPECT_FALSE(isLive(n)) << c.what;
  ASSERT_EQ(linesInUse(), 2) << c.what;
  expectLine(highestLine() - 1, 20, 20, c.firstEnd, 20);
  expectLine(highestLine(), c.secondStart, 20, 120, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BreakGaps,
    ::testing::Values(Gap_Case{"gap 20 at a point", 1, "20", {50}, 40, 60},
                      Gap_Case{"gap 20 at the midpoint", 2, "20", {}, 60, 80},
                      Gap_Case{"between two points, given backwards", 3, "", {90, 45}, 45, 90}));

TEST_F(LineEdits, AGapWhoseFootLiesBeyondTheLineAsksForTheLineAgain) {
  const int n = line(20, 20, 0, 60, 20, 0);
  typeInDialog(1, "4");
  clickInDialog(kDlgOkId);
  click(30, 20);
  click(80, 30);  // its foot lies beyond the line's end
  endPick();      // no further line
  clickInDialog(kDlgCancelId);
  Break_Command(2);
  expectLine(n, 20, 20, 60, 20);
  EXPECT_GE(timesShown(177), 1);
}

// Item 4 of Break: the part of a line inside a symbol's box is cut out; a
// box the line crosses once shortens it to the box's edge.
TEST_F(LineEdits, ASymbolBoxCutsOutThePartOfTheLineInsideIt) {
  const struct {
    const char* what;
    double x0, x1;  // the box spans x0..x1 and y 10..30
    double keptFrom, keptTo;
    double secondFrom;  // the second piece, 0 when there is none
  } cases[] = {
      {"crossed twice", 50, 70, 20, 50, 70},
      {"the end inside", 100, 140, 20, 100, 0},
      {"the start inside", 10, 40, 40, 120, 0},
  };
  for (const auto& c : cases) {
    yv::test::clearDrawingState();
    const int n = line(20, 20, 0, 120, 20, 0);
    yv::test::symbolOver(c.x0, 10, c.x1, 30);
    clickInDialog(4);
    click(30 + (c.x0 < 30 ? 60 : 0), 20);  // the line, off the box
    click(0.5 * (c.x0 + c.x1), 25);        // the symbol
    endPick();
    clickInDialog(kDlgCancelId);
    Break_Command(2);
    if (c.secondFrom == 0) {
      ASSERT_EQ(linesInUse(), 1) << c.what;
      expectLine(n, c.keptFrom, 20, c.keptTo, 20);
    } else {
      EXPECT_FALSE(isLive(n)) << c.what;
      ASSERT_EQ(linesInUse(), 2) << c.what;
      expectLine(highestLine() - 1, c.keptFrom, 20, c.keptTo, 20);
      expectLine(highestLine(), c.secondFrom, 20, 120, 20);
    }
  }
}

// The fences of Break: every line the fence crosses is broken at its points,
// at a reference line or where it meets a circle; the others stay.
TEST_F(LineEdits, TheFenceBreaksTheCrossedLinesAtTheirPoints) {
  const int a = line(20, 20, 0, 80, 20, 0), b = line(20, 40, 0, 80, 40, 0);
  const int missed = line(20, 80, 0, 80, 80, 0);
  point(50, 20);
  point(50, 40);
  point(50, 80);
  clickInDialog(6);
  click(30, 10);  // the fence, across a and b
  click(30, 50);
  endPick();
  clickInDialog(kDlgCancelId);
  Break_Command(2);
  EXPECT_FALSE(isLive(a));
  EXPECT_FALSE(isLive(b));
  EXPECT_TRUE(isLive(missed));
  EXPECT_EQ(linesInUse(), 5);
}

TEST_F(LineEdits, TheReferenceFenceSplitsTheCrossedLinesWhereTheyMeetIt) {
  const int reference = line(50, 10, 0, 50, 90, 0);
  const int a = line(20, 20, 0, 80, 20, 0), b = line(20, 40, 0, 40, 40, 0);
  clickInDialog(7);
  click(50, 60);  // the reference
  click(30, 10);  // the fence, across a and b
  click(30, 50);
  endPick();  // no further fence
  endPick();  // no further reference
  clickInDialog(kDlgCancelId);
  Break_Command(2);
  expectLine(reference, 50, 10, 50, 90);
  expectLine(a, 20, 20, 50, 20);
  expectLine(highestLine(), 50, 20, 80, 20);
  expectLine(b, 20, 40, 40, 40);  // meets the reference beyond its end: whole
  EXPECT_EQ(linesInUse(), 4);
}

struct Circle_Fence_Case {
  const char* what;
  bool arc;                  // the upper half of the circle only, else the full circle
  double y;                  // of the crossed line, from x = 20 to x = 120
  std::vector<double> cuts;  // the x positions it is split at
};

class BreakCircleFence : public LineEdits,
                         public ::testing::WithParamInterface<Circle_Fence_Case> {};

TEST_P(BreakCircleFence, TheCrossedLineIsSplitWhereItMeetsTheCircle) {
  const Circle_Fence_Case& c = GetParam();
  // Centre (70, 50), radius 30.
  const int start = point(100, 50);
  yv::test::makeCircle(point(70, 50), start, c.arc ? point(40, 50) : 0);
  const int n = line(20, c.y, 0, 120, c.y, 0);
  const int missed = line(20, 5, 0, 120, 5, 0);
  clickInDialog(8);
  click(70, 80);  // the circle
  click(25, 0);   // the fence, across both lines
  click(25, 100);
  endPick();  // no further fence
  endPick();  // no further circle
  clickInDialog(kDlgCancelId);
  Break_Command(2);
  std::vector<double> firstEnds;
  for (int l = 1; l <= highestLine(); ++l)
    if (isLive(l) && l != missed) {
      const Line_Ends e = ends(l);
      EXPECT_NEAR(e.y1, c.y, 1e-9) << c.what;
      EXPECT_NEAR(e.y2, c.y, 1e-9) << c.what;
      firstEnds.push_back(std::min(e.x1, e.x2));
    }
  std::sort(firstEnds.begin(), firstEnds.end());
  std::vector<double> want{20};
  want.insert(want.end(), c.cuts.begin(), c.cuts.end());
  ASSERT_EQ(firstEnds.size(), want.size()) << c.what;
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(firstEnds[i], want[i], 1e-6) << c.what;
  EXPECT_TRUE(isLive(n)) << c.what << ": the line keeps a piece";
  expectLine(missed, 20, 5, 120, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BreakCircleFence,
    ::testing::Values(Circle_Fence_Case{"a full circle cut twice", false, 50, {40, 100}},
                      Circle_Fence_Case{"off the centre", false, 68, {46, 94}},
                      Circle_Fence_Case{"the upper half arc", true, 68, {46, 94}},
                      Circle_Fence_Case{"below the half arc", true, 32, {}}));

TEST_F(LineEdits, TheCircleFenceLeavesLinesOffTheCirclesLevel) {
  yv::test::makeCircle(point(70, 50), point(100, 50));
  const int n = line(20, 50, 5, 120, 50, 5);
  clickInDialog(8);
  click(70, 80);
  click(25, 0);
  click(25, 100);
  endPick();
  endPick();
  clickInDialog(kDlgCancelId);
  Break_Command(2);
  EXPECT_EQ(linesInUse(), 1);
  EXPECT_TRUE(isLive(n));
  EXPECT_GE(timesShown(486), 1);
}

}  // namespace
