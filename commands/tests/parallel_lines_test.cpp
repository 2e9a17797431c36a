// Add Parallel and Lines Both Sides on a fresh drawing: the counts and
// distance dialogs answered, the reference line and side point clicked.
#include "commands/parallel_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "commands/tests/line_input_fixture.h"

namespace {

using constructiontest::LineInput;
using yv::test::clickInDialog;
using yv::test::typeInDialog;

// Drives the two parallel-line commands through queued dialog answers and clicks, then reads the
// new lines by number, counting up from the reference line. Adding parallels takes a count, one
// dialog per distance until one is marked as the same for the rest, then a reference line and a
// side point. Drawing both sides takes a single dialog, with offsets asked separately when they
// are not equal, and a side click for a sloping reference. Answers are used up in the order they
// are queued, so each test has to list them exactly as the command asks. The distances, count and
// options live in a shared settings object that outlasts a command. The last test calls the
// distance questions directly, without the fixture.
constexpr int kDistanceItem = 1, kRelativeItem = 2, kSameForRestItem = 3;
constexpr int kCloseEndsItem = 1, kEqualItem = 2;
constexpr int kAddParallel = 1, kBothSides = 2;

class ParallelLines : public LineInput {
 protected:
  // A level reference line along X at height z, from x 20 to 120 at y 20.
  int levelReference(double z = 0.0) { return line(20, 20, z, 120, 20, z); }
  // The middle of the reference, which runs from x = 20 to 120 on y = 20.
  void clickReference() { click(70, 20); }
  // One distance dialog answered: the distance typed, boxes clicked, OK.
  static void distanceDialog(const std::string& distance, std::vector<int> boxes = {}) {
    // The distance and boxes come before OK, because OK ends the dialog.
    typeInDialog(kDistanceItem, distance);
    for (int b : boxes) clickInDialog(b);
    clickInDialog(kDlgOkId);
  }
  // The y of each line made after the reference, from its first end.
  std::vector<double> newLineHeights(int reference) {
    std::vector<double> ys;
    // Lines are numbered in the order they are made, so the result is in that order too. Heights
    // are taken from y = 20, where the tests put their reference; a line on the lower side comes
    // out negative.
    for (int n = reference + 1; n <= highestLine(); ++n) ys.push_back(ends(n).y1 - 20);
    return ys;
  }
};

TEST_F(ParallelLines, DistancesAddUpRelativeOrFromTheReference) {
  struct Case {
    const char* name;
    std::vector<std::string> typed;
    bool relativeOff;
  } cases[] = {{"relative", {"5", "5", "5"}, false}, {"absolute", {"5", "10", "15"}, true}};
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    // Clicking a box toggles it, so the settings must start from their defaults in each case, not
    // from what the previous case left.
    Parallel_Lines = Parallel_Lines_Settings{};
    const int reference = levelReference();
    type("3");
    // The box is clicked in the first dialog alone, as the choice carries over to the later ones.
    // Relative, 5, 5 and 5 add up to 5, 10 and 15; measured from the reference, 5, 10 and 15 are
    // already the heights.
    for (std::size_t k = 0; k < c.typed.size(); ++k)
      distanceDialog(c.typed[k], k == 0 && c.relativeOff ? std::vector<int>{kRelativeItem}
                                                         : std::vector<int>{});
    clickReference();
    click(70, 60);  // the side point
    rightClick();   // no further reference line
    Parallel_Lines_Command(kAddParallel);
    EXPECT_EQ(newLineHeights(reference), (std::vector<double>{5, 10, 15})) << c.name;
    for (int n = reference + 1; n <= highestLine(); ++n) {
      EXPECT_EQ(ends(n).x1, 20) << c.name;
      EXPECT_EQ(ends(n).x2, 120) << c.name;
    }
  }
}

TEST_F(ParallelLines, SameForTheRestRepeatsTheDistanceWithoutConversion) {
  const int reference = levelReference();
  type("4");
  distanceDialog("5", {kRelativeItem});  // measured from the reference from now on
  // Marked as the same for the rest, the 7 is kept as the step between lines even though distances
  // are now measured from the reference. The heights become 5, 5 + 7 = 12, 19 and 26, and no
  // dialog is needed for the third and fourth lines.
  distanceDialog("7", {kSameForRestItem});
  clickReference();
  click(70, 60);
  rightClick();
  Parallel_Lines_Command(kAddParallel);
  EXPECT_EQ(newLineHeights(reference), (std::vector<double>{5, 12, 19, 26}));
  EXPECT_EQ(Parallel_Lines.distances[2], 7);
  EXPECT_EQ(Parallel_Lines.distances[4], 7);
  EXPECT_EQ(Parallel_Lines.count, 4) << "the next default";
}

TEST_F(ParallelLines, CountZeroAddsALineThroughEachPointGiven) {
  const int reference = levelReference();
  // With a count of 0 no distance is asked: each clicked point gives its own, here 45 - 20 = 25
  // and 10 - 20 = -10.
  type("0");
  clickReference();
  click(70, 45);
  click(30, 10);  // the other side
  rightClick();   // the next reference line
  rightClick();   // none
  Parallel_Lines_Command(kAddParallel);
  ASSERT_EQ(highestLine(), reference + 2);
  EXPECT_EQ(newLineHeights(reference), (std::vector<double>{25, -10}));
  EXPECT_EQ(ends(reference + 2).x1, 20);
}

TEST_F(ParallelLines, CountZeroPutsTheLineThroughThePointMovedOntoTheLevel) {
  // The reference at height 5, the point clicked at 0 and put on the level:
  // the line passes through the point where it was put.
  const int reference = levelReference(5);
  type("0");
  clickReference();
  click(70, 50);
  // Answers the question whether to put the point on the reference's level.
  yes();
  rightClick();
  rightClick();
  Parallel_Lines_Command(kAddParallel);
  ASSERT_EQ(highestLine(), reference + 1);
  const constructiontest::Line_Ends e = ends(reference + 1);
  EXPECT_NEAR(e.y1, 50, 1e-9);
  EXPECT_NEAR(e.z1, 5, 1e-9);
  // Measured after the move, 50 - 20 = 30. From the point as clicked, 5 lower, it would be the
  // square root of 925, about 30.41.
  EXPECT_NEAR(Parallel_Lines.distances[1], 30, 1e-9);
}

TEST_F(ParallelLines, ACountAboveOneHundredNeedsAYes) {
  levelReference();
  type("150");
  no();  // asked again
  // Refusing 150 brings the count question back, so a second count and its own confirmation have
  // to follow.
  type("101");
  yes();
  distanceDialog("2", {kSameForRestItem});
  rightClick();  // no reference line
  Parallel_Lines_Command(kAddParallel);
  EXPECT_EQ(Parallel_Lines.count, 101);
  // One answered dialog has filled the entries all the way to the last one.
  EXPECT_EQ(Parallel_Lines.distances[101], 2);
  EXPECT_EQ(linesInUse(), 1);
}

TEST_F(ParallelLines, CancellingTheCountOrADistanceEndsWithNothingAdded) {
  levelReference();
  // Ends the first run at its count question. The second run answers its first distance and
  // cancels the next dialog, so entry 1 is already stored when the command ends.
  cancelPrompt();
  Parallel_Lines_Command(kAddParallel);
  type("2");
  distanceDialog("4");
  clickInDialog(kDlgCancelId);
  Parallel_Lines_Command(kAddParallel);
  EXPECT_EQ(linesInUse(), 1);
  EXPECT_EQ(Parallel_Lines.distances[1], 4) << "the answered entry is kept";
}

TEST_F(ParallelLines, ASlopingReferenceIsOffsetHorizontallyKeepingItsSlope) {
  // Rises 10 over its length. The offset moves both ends by 5 in y and leaves their heights at 0
  // and 10.
  const int reference = line(20, 20, 0, 120, 20, 10);
  type("1");
  distanceDialog("5");
  clickReference();
  click(70, 60);
  rightClick();
  Parallel_Lines_Command(kAddParallel);
  ASSERT_EQ(highestLine(), reference + 1);
  const constructiontest::Line_Ends e = ends(reference + 1);
  EXPECT_NEAR(e.y1, 25, 1e-9);
  EXPECT_NEAR(e.y2, 25, 1e-9);
  EXPECT_NEAR(e.z1, 0, 1e-9);
  EXPECT_NEAR(e.z2, 10, 1e-9);
}

TEST_F(ParallelLines, ASidePointOffTheLevelAsksWhetherToPutItOnTheLevel) {
  // The reference lies at height 5, the clicked side point at 0.
  struct Case {
    bool onLevel;
    // Without the move, the offset runs straight towards the clicked point: from (y 20, z 5) to
    // (50, 0) is 30 across and 5 down, a length of about 30.41. Five units along it give y of
    // about 24.93 and z of about 4.18. With the move it is level, giving y 25 and z 5.
    double y, z;
  } cases[] = {{true, 25, 5},
               {false, 20 + 5 * 30 / std::sqrt(925.0), 5 - 5 * 5 / std::sqrt(925.0)}};
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    const int reference = levelReference(5);
    type("1");
    distanceDialog("5");
    clickReference();
    click(70, 50);
    if (c.onLevel)
      yes();
    else
      no();
    rightClick();
    Parallel_Lines_Command(kAddParallel);
    ASSERT_EQ(highestLine(), reference + 1) << c.onLevel;
    const constructiontest::Line_Ends e = ends(reference + 1);
    EXPECT_NEAR(e.y1, c.y, 1e-9) << c.onLevel;
    EXPECT_NEAR(e.z1, c.z, 1e-9) << c.onLevel;
    EXPECT_NEAR(e.z2, c.z, 1e-9) << c.onLevel;
  }
}

TEST_F(ParallelLines, BothSidesWithTwoOffsetsGivesLinesNotParallelToTheReference) {
  const int reference = levelReference();
  // The box starts on; while it stays on, the two offset questions below would not come and their
  // answers would be left over.
  clickInDialog(kEqualItem);  // off: the offsets are asked
  clickInDialog(kDlgOkId);
  type("10");
  type("20");
  clickReference();
  rightClick();
  Parallel_Lines_Command(kBothSides);
  ASSERT_EQ(highestLine(), reference + 2);
  // The first offset applies at the reference's start and the second at its end, on both sides.
  // The left line therefore runs from y = 30 to 40 and the right one from 10 to 0.
  const constructiontest::Line_Ends left = ends(reference + 1), right = ends(reference + 2);
  EXPECT_EQ(std::vector<double>({left.x1, left.y1, left.x2, left.y2}),
            std::vector<double>({20, 30, 120, 40}));
  EXPECT_EQ(std::vector<double>({right.x1, right.y1, right.x2, right.y2}),
            std::vector<double>({20, 10, 120, 0}));
  EXPECT_EQ(Parallel_Lines.firstOffset, 10);
  EXPECT_EQ(Parallel_Lines.secondOffset, 20);
}

TEST_F(ParallelLines, BothSidesWithClosedEndsJoinsThePair) {
  const int reference = levelReference();
  clickInDialog(kCloseEndsItem);
  // Item 3 is the distance in this dialog, unlike the distance dialogs of the other command, where
  // it is item 1.
  typeInDialog(3, "5");
  clickInDialog(kDlgOkId);
  clickReference();
  rightClick();
  Parallel_Lines_Command(kBothSides);
  // The pair comes first, then the line across the start and the line across the end.
  ASSERT_EQ(highestLine(), reference + 4);
  const constructiontest::Line_Ends start = ends(reference + 3), end = ends(reference + 4);
  EXPECT_EQ(std::vector<double>({start.x1, start.y1, start.x2, start.y2}),
            std::vector<double>({20, 25, 20, 15}));
  EXPECT_EQ(std::vector<double>({end.x1, end.y1, end.x2, end.y2}),
            std::vector<double>({120, 15, 120, 25}));
}

TEST_F(ParallelLines, BothSidesOfASlopingReferenceFollowTheClickedSide) {
  const int reference = line(20, 20, 0, 120, 20, 10);
  typeInDialog(3, "5");
  clickInDialog(kDlgOkId);
  clickReference();
  // A level reference needs no such click; for a sloping one it decides which line of the pair is
  // made first.
  click(70, 0);  // the side of the first line: below
  rightClick();
  Parallel_Lines_Command(kBothSides);
  ASSERT_EQ(highestLine(), reference + 2);
  // In the order the lines are made: the clicked side at y = 15, then y = 25. Both keep the slope
  // of the reference, from 0 to 10.
  struct Want {
    double y, z1, z2;
  } want[2] = {{15, 0, 10}, {25, 0, 10}};
  for (int side = 0; side < 2; ++side) {
    const constructiontest::Line_Ends e = ends(reference + 1 + side);
    EXPECT_NEAR(e.y1, want[side].y, 1e-9) << side;
    EXPECT_NEAR(e.y2, want[side].y, 1e-9) << side;
    EXPECT_NEAR(e.z1, want[side].z1, 1e-9) << side;
    EXPECT_NEAR(e.z2, want[side].z2, 1e-9) << side;
  }
}

TEST(ParallelDistances, ZeroEntriesTakeTheLastValueOrOneAboveTheKeepZeroIndex) {
  // Cancelled at once: only the entries before the dialog are left.
  ASSERT_TRUE(yv::test::startDialogToolkit());
  struct Case {
    int keepZero;
    double first;  // entry 1 before
    // A zero in entry 1 becomes 1 when the keep-zero index is 0, and stays 0 when that index is 1.
    // An entry that already holds 3 is left as it is.
    double want;
  } cases[] = {{0, 0, 1.0}, {1, 0, 0.0}, {0, 3, 3.0}};
  for (const Case& c : cases) {
    // Entries count from 1, so two distances need three elements.
    std::vector<double> d(3, 0.0);
    d[1] = c.first;
    clickInDialog(kDlgCancelId);
    // Status starts at a value the check does not accept, so the 1 has to come from the cancelled
    // call.
    int n = 2, status = -1;
    Ask_Parallel_Distances(n, d, c.keepZero, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(d[1], c.want) << c.keepZero << " " << c.first;
  }
  yv::test::stopDialogToolkit();
}

}  // namespace
