// The line editing services other commands and the program interpreter
// call: two lines made to meet, a line trimmed to another, lines broken at
// their points, merged two at a time or in a block, and the bulk clean-ups.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "base/pending_calls.h"
#include "commands/line_edits.h"
#include "commands/tests/line_input_fixture.h"
#include "database/journal.h"
#include "database/nga_store.h"
#include "database/style_words.h"
#include "geometry/drawing_scale.h"

namespace {

using constructiontest::Line_Ends;
using constructiontest::LineInput;

// Moves style 8 up to the code bits, which leaves the bits below free for a pen, so the block rows
// can combine it with 3 and differ from the "touching" row in the code alone.
constexpr int kConstructionStyle = 8 << yv::style::kCodeShift;

// Shared ground of the tests here: helpers that make lines with a chosen style, layer or
// attribute, and helpers that read the stored lines back by number.
class LineEditServices : public LineInput {
 protected:
  void SetUp() override {
    LineInput::SetUp();
    // Set after the base set-up, so this tolerance holds whatever the base class leaves behind.
    Drawing_Scale_Common.coincidenceTolerance = yv::kNewCoincidenceTolerance;
    yv::clearPendingCallLog();
  }
  // The line carries the attribute giveAttributes gave the line it came
  // from.
  static bool attributesCopied(int to) {
    // The text compared must stay the same as the one giveAttributes writes, or every check that
    // attributes were carried over fails.
    return yv::attributeText(1, to, yv::kLineClass) == "VALVE";
  }
  static int point(double x, double y, double z = 0.0) { return yv::test::makePoint(x, y, z); }
  // A level line with the style word and layer given.
  static int styled(double x1, double y1, double x2, double y2, int style, int layer = 1) {
    const int n = line(x1, y1, 0, x2, y2, 0);
    int s = 0, colour = 0, layerWord = 0;
    Get_Line_Attr_Full(n, s, colour, layerWord);
    // The layer goes in through the shared current attributes, which Set_Line_Attr works with.
    // Only the layer bits of the line's own word are replaced, and the old word is put back below
    // so that lines made later do not inherit this layer.
    const int kept = Current.attrLayerWord;
    Current.attrLayerWord = (layerWord & ~yv::layer_word::kLayerMask) | layer;
    Set_Line_Attr(n, style);
    Current.attrLayerWord = kept;
    return n;
  }
  static void giveAttributes(int n) {
    // The last argument is the length of the text: 5 for VALVE.
    Put_NGA(yv::kLineClass, n, 1, "VALVE", 5);
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_TRUE(hasAttributes(n));
  }
  // The head record's link tells the answer: zero means that no attribute record hangs from the
  // line.
  static bool hasAttributes(int n) {
    int code = 0, value = 0, next = 0;
    Get_Nga_Record(Nga_Head_Record(yv::kLineClass, n), code, value, next);
    return next != 0;
  }
  // A first point of 0 marks a number without a line. The result runs in ascending number order,
  // which the tests depend on when they index it.
  static std::vector<int> live() {
    std::vector<int> out;
    for (int n = 1; n <= highestLine(); ++n) {
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      if (p1 != 0) out.push_back(n);
    }
    return out;
  }
  static int pointsInUse() { return Drawing_Counts.inUse(yv::kPointClass); }
  // Direction counts: a line stored the other way round fails. The z values are not compared.
  static void expectLine(int n, double x1, double y1, double x2, double y2) {
    const Line_Ends e = ends(n);
    EXPECT_NEAR(e.x1, x1, 1e-9) << "line " << n;
    EXPECT_NEAR(e.y1, y1, 1e-9) << "line " << n;
    EXPECT_NEAR(e.x2, x2, 1e-9) << "line " << n;
    EXPECT_NEAR(e.y2, y2, 1e-9) << "line " << n;
  }
  static int styleOf(int n) { return Get_Line_Attr(n); }
  static int layerOf(int n) {
    int s = 0, colour = 0, layerWord = 0;
    Get_Line_Attr_Full(n, s, colour, layerWord);
    return yv::layerOfWord(layerWord);
  }
};

// ---- Meeting and trimming.

TEST_F(LineEditServices, LinesShortOfTheirCornerMeetOnASharedPointAndTheOldEndsGo) {
  // Line a runs along y = 0 and stops at x = 4, b stands on x = 10 and starts at y = 2, so their
  // extensions cross at (10, 0). Three points remain: (0, 0), (10, 0) and (10, 8).
  const int a = line(0, 0, 0, 4, 0, 0), b = line(10, 2, 0, 10, 8, 0);
  const int pair[2] = {a, b};
  Meet_Two_Lines(1, pair, nullptr, nullptr, nullptr);
  expectLine(a, 0, 0, 10, 0);
  expectLine(b, 10, 0, 10, 8);
  EXPECT_EQ(pointsOf(a, 2), pointsOf(b, 1)) << "one shared point";
  EXPECT_EQ(pointsInUse(), 3) << "(4, 0) and (10, 2) were free and went";
}

TEST_F(LineEditServices, CrossingLinesKeepThePartsGivenAndParallelLinesStay) {
  const int a = line(0, 0, 0, 10, 0, 0), b = line(5, -5, 0, 5, 5, 0);
  const int pair[2] = {a, b};
  // One position for each line, on the part to keep: (2, 0) lies left of the crossing at (5, 0),
  // so a loses its right half; (5, 3) lies above it, so b loses its lower half.
  const double x[2] = {2, 5}, y[2] = {0, 3}, z[2] = {0, 0};
  Meet_Two_Lines(2, pair, x, y, z);
  expectLine(a, 0, 0, 5, 0);
  expectLine(b, 5, 0, 5, 5);

  const int c = line(0, 20, 0, 10, 20, 0), d = line(0, 30, 0, 10, 30, 0);
  const int parallel[2] = {c, d};
  Meet_Two_Lines(1, parallel, nullptr, nullptr, nullptr);
  expectLine(c, 0, 20, 10, 20);
  expectLine(d, 0, 30, 10, 30);
}

TEST_F(LineEditServices, TrimMovesTheEndAcrossTheReferenceAndItsAttachedLinesFollow) {
  const int reference = line(0, 0, 0, 0, 10, 0);
  const int trimmed = line(-5, 5, 0, 5, 5, 0);
  // Built on the trimmed line's own first point, not on a second point at the same place, so it
  // shares the end that is about to move.
  const int attached = yv::test::makeLine(pointsOf(trimmed, 1), point(-5, 0));
  // The position (3, 5) lies right of the reference at x = 0, so that side stays and the end at x
  // = -5 moves to x = 0.
  Trim_Line_To_Line(reference, trimmed, 3, 5);
  expectLine(trimmed, 0, 5, 5, 5);
  expectLine(attached, 0, 5, -5, 0);
  // The reference itself is never trimmed.
  Trim_Line_To_Line(reference, reference, 3, 5);
  expectLine(reference, 0, 0, 0, 10);
}

// ---- Breaking.

TEST_F(LineEditServices, BreakAtThePointsOnTheLineInItsOwnDirectionKeepingItsAttributes) {
  struct Case {
    double x1, x2;
    // The reversed line must give its pieces from 10 downwards. The points are made in the order
    // 3, 7, 5, so neither direction can pass by taking them in number order.
    std::vector<double> cuts;  // the first ends of the pieces, in order
  } cases[] = {{0, 10, {0, 3, 5, 7}}, {10, 0, {10, 7, 5, 3}}};
  for (const Case& c : cases) {
    // Without this the pieces of the first direction would still be among the live lines of the
    // second.
    yv::test::clearDrawingState();
    const int broken = styled(c.x1, 0, c.x2, 0, 0x1803, 2);
    giveAttributes(broken);
    point(3, 0);
    point(7, 0);
    point(5, 0.005);  // near enough to the line
    point(12, 0);     // beyond its end
    Break_Line_Into_Segments(broken);
    const std::vector<int> pieces = live();
    // Stops the test on a wrong count, since the loop below indexes the cuts by piece.
    ASSERT_EQ(pieces.size(), c.cuts.size()) << c.x1;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_NEAR(ends(pieces[i]).x1, c.cuts[i], 1e-9) << c.x1;
      EXPECT_EQ(styleOf(pieces[i]) & 0xFFFF, 0x1803);
      EXPECT_EQ(layerOf(pieces[i]), 2);
      EXPECT_TRUE(attributesCopied(pieces[i])) << "piece " << i;
    }
    EXPECT_EQ(ends(pieces.back()).x2, c.x2);
    EXPECT_GE(timesShown(635), 1);
  }
}

TEST_F(LineEditServices, ALineWithoutInnerPointsIsNotBroken) {
  const int n = line(0, 0, 0, 10, 0, 0);
  point(5, 1);
  Break_Line_Into_Segments(n);
  // The line must also keep its number, not just its shape.
  EXPECT_EQ(live(), std::vector<int>{n});
}

TEST_F(LineEditServices, ListedPointsBreakTheLineOnlyWhereTheyLieOnIt) {
  const int n = line(0, 0, 0, 10, 0, 0);
  // The ends count only when listed; a point 0.005 off the line does not.
  const int listed[6] = {pointsOf(n, 1), point(4, 0), point(6, 0.005),
                         point(8, 3),    -1,          pointsOf(n, 2)};
  // Of the six entries only (4, 0) cuts. The -1 names no point and is passed over, and the listed
  // ends produce no pieces of zero length, so two pieces remain.
  Break_Line_At_Listed_Points(n, listed, 6, 0);
  const std::vector<int> pieces = live();
  ASSERT_EQ(pieces.size(), 2u);
  expectLine(pieces[0], 0, 0, 4, 0);
  expectLine(pieces[1], 4, 0, 10, 0);
}

TEST_F(LineEditServices, BoxCornersRunRoundFromTheLowerLeft) {
  // The order is high x, low x, high y, low y: the box spans x from 1 to 5 and y from 2 to 7.
  const double extents[4] = {5, 1, 7, 2};
  double corners[8] = {};
  Box_Corners(corners, extents);
  EXPECT_EQ(std::vector<double>(corners, corners + 8),
            (std::vector<double>{1, 2, 5, 2, 5, 7, 1, 7}));
}

// ---- Merging.

TEST_F(LineEditServices, TwoLinesAtACornerJoinTheirFarEndsWithTheFirstLinesStyleAndLayer) {
  const int a = styled(0, 0, 10, 0, 0x0805, 3);
  giveAttributes(a);
  styled(10, 0, 10, 5, 0x0002, 1);
  int merged = 0;
  // The 2 is the number of the line just made, which holds because the drawing is fresh and a was
  // its first line.
  Merge_Two_Lines(a, 2, merged);
  ASSERT_NE(merged, 0);
  EXPECT_EQ(live(), std::vector<int>{merged});
  // The two need not be collinear: the result is the straight join from (0, 0) to (10, 5).
  expectLine(merged, 0, 0, 10, 5);
  EXPECT_EQ(styleOf(merged) & 0xFFFF, 0x0805);
  EXPECT_EQ(layerOf(merged), 3);
  EXPECT_TRUE(attributesCopied(merged));
  EXPECT_EQ(pointsInUse(), 2) << "the corner point went";
}

TEST_F(LineEditServices, MergeTwoLinesRefusesWhenTheSecondLineCarriesAttributes) {
  const int a = line(0, 0, 0, 10, 0, 0), b = line(10, 0, 0, 20, 0, 0);
  giveAttributes(b);
  // Starts at a value other than 0, so the check below proves that the refusal itself wrote the 0.
  int merged = -1;
  Merge_Two_Lines(a, b, merged);
  EXPECT_EQ(merged, 0);
  EXPECT_EQ(live(), (std::vector<int>{a, b}));
  EXPECT_TRUE(hasAttributes(b));
  EXPECT_EQ(timesShown(4970), 1);
}

struct Block_Case {
  const char* name;
  struct Spec {
    double x1, y1, x2, y2;
    int style;
    bool attributes;
  };
  std::vector<Spec> lines;
  // Each entry needs x1 no greater than x2, and the line must be level, because the test compares
  // the smaller and larger x and the y of the first end only.
  std::vector<Line_Ends> left;  // the lines left, in number order
};

class BlockMerge : public LineEditServices, public ::testing::WithParamInterface<Block_Case> {};

TEST_P(BlockMerge, CollinearLinesOfOnePenMergeAndEveryOtherLineStays) {
  const Block_Case& c = GetParam();
  for (const Block_Case::Spec& s : c.lines) {
    const int n = styled(s.x1, s.y1, s.x2, s.y2, s.style);
    if (s.attributes) giveAttributes(n);
  }
  Merge_Line_Block(1);
  const std::vector<int> kept = live();
  ASSERT_EQ(kept.size(), c.left.size()) << c.name;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const Line_Ends e = ends(kept[i]);
    // Smaller and larger x are taken because the direction of a merged line is left open here.
    EXPECT_NEAR(std::min(e.x1, e.x2), c.left[i].x1, 1e-9) << c.name;
    EXPECT_NEAR(std::max(e.x1, e.x2), c.left[i].x2, 1e-9) << c.name;
    EXPECT_NEAR(e.y1, c.left[i].y1, 1e-9) << c.name;
  }
}

// The first three rows merge into one line from 0 to 20. Each of the others breaks one condition:
// pen, style code, attributes on just one of the two, a gap of one unit, or a different y.
INSTANTIATE_TEST_SUITE_P(
    Table, BlockMerge,
    ::testing::Values(Block_Case{"touching",
                                 {{0, 0, 10, 0, 3, false}, {10, 0, 20, 0, 3, false}},
                                 {{0, 0, 0, 20, 0, 0}}},
                      Block_Case{"overlapping",
                                 {{0, 0, 12, 0, 3, false}, {8, 0, 20, 0, 3, false}},
                                 {{0, 0, 0, 20, 0, 0}}},
                      Block_Case{"inside a longer one",
                                 {{0, 0, 20, 0, 3, false}, {5, 0, 8, 0, 3, false}},
                                 {{0, 0, 0, 20, 0, 0}}},
                      Block_Case{"other pens",
                                 {{0, 0, 10, 0, 3, false}, {10, 0, 20, 0, 4, false}},
                                 {{0, 0, 0, 10, 0, 0}, {10, 0, 0, 20, 0, 0}}},
                      Block_Case{"construction style",
                                 {{0, 0, 10, 0, kConstructionStyle | 3, false},
                                  {10, 0, 20, 0, kConstructionStyle | 3, false}},
                                 {{0, 0, 0, 10, 0, 0}, {10, 0, 0, 20, 0, 0}}},
                      Block_Case{"a line with attributes",
                                 {{0, 0, 10, 0, 3, true}, {10, 0, 20, 0, 3, false}},
                                 {{0, 0, 0, 10, 0, 0}, {10, 0, 0, 20, 0, 0}}},
                      Block_Case{"apart",
                                 {{0, 0, 10, 0, 3, false}, {11, 0, 20, 0, 3, false}},
                                 {{0, 0, 0, 10, 0, 0}, {11, 0, 0, 20, 0, 0}}},
                      Block_Case{"parallel",
                                 {{0, 0, 10, 0, 3, false}, {0, 1, 10, 1, 3, false}},
                                 {{0, 0, 0, 10, 0, 0}, {0, 1, 0, 10, 1, 0}}}),
    [](const auto& info) {
      std::string name = info.param.name;
      // GoogleTest accepts only letters, digits and underscores in these names, so "inside a
      // longer one" becomes "inside_a_longer_one". Names must still differ after the replacement.
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// ---- Clean-ups.

TEST_F(LineEditServices, RoundingTakesHalvesAwayFromZero) {
  // The power is that of ten to round to: 1 takes 15 to 20 and -14 to -10, while -1 takes 0.25 to
  // 0.3.
  struct Case {
    int power;
    double x, y, wantX, wantY;
  } cases[] = {{0, 2.5, -2.5, 3, -3},
               {0, 2.4, -2.6, 2, -3},
               {1, 15, -14, 20, -10},
               {-1, 0.25, -0.35, 0.3, -0.4}};
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    const int p = point(c.x, c.y);
    Round_Point_Coordinates(c.power);
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    EXPECT_NEAR(x, c.wantX, 1e-12) << c.power << " " << c.x;
    EXPECT_NEAR(y, c.wantY, 1e-12) << c.power << " " << c.y;
  }
}

TEST_F(LineEditServices, SquaringUpStraightensOnlyLinesWithinTheTolerance) {
  // The first line rises 0.3 and the second leans 0.2, both under 0.5, so each settles on its
  // mean: y = 0.15 and x = 20.1. The third rises 1 and is left alone.
  const int nearly = line(0, 0, 0, 10, 0.3, 0), upright = line(20, 0, 0, 20.2, 10, 0);
  const int slanted = line(30, 0, 0, 40, 1, 0);
  Square_Up_Lines(0.5);
  expectLine(nearly, 0, 0.15, 10, 0.15);
  expectLine(upright, 20.1, 0, 20.1, 10);
  expectLine(slanted, 30, 0, 40, 1);
}

TEST_F(LineEditServices, CornersCloseWithinTheGapLimit) {
  // The first pair falls 2 and 1 units short of the corner (12, 0) and closes. The second pair
  // would need 390 units along y = 50, so neither line moves.
  const int a = line(0, 0, 0, 10, 0, 0), b = line(12, 1, 0, 12, 10, 0);
  const int far = line(0, 50, 0, 10, 50, 0), other = line(400, 52, 0, 400, 60, 0);
  Close_Line_Corners();
  expectLine(a, 0, 0, 12, 0);
  expectLine(b, 12, 0, 12, 10);
  expectLine(far, 0, 50, 10, 50);
  expectLine(other, 400, 52, 400, 60);
}

TEST_F(LineEditServices, CollinearLinesMergeOverPassesIntoOne) {
  // The first and third lines do not touch, as one ends at 10 and the other starts at 19. They can
  // become one only through the middle line.
  styled(0, 0, 10, 0, 3);
  styled(8, 0, 20, 0, 3);
  styled(19, 0, 30, 0, 3);
  styled(0, 5, 10, 5, 3);   // parallel, stays
  styled(30, 0, 40, 0, 4);  // another pen, stays
  Merge_Collinear_Lines(0.001, 0, 0.01);
  const std::vector<int> kept = live();
  ASSERT_EQ(kept.size(), 3u);
  expectLine(kept[0], 0, 0, 30, 0);
  expectLine(kept[1], 0, 5, 10, 5);
  expectLine(kept[2], 30, 0, 40, 0);
}

TEST_F(LineEditServices, RenumberingGivesTheLastNumberAndKeepsTheAttributes) {
  int n = styled(0, 0, 10, 0, 0x0805, 3);
  line(0, 5, 0, 10, 5, 0);
  giveAttributes(n);
  Renumber_Line(n);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(live(), (std::vector<int>{2, 3}));
  expectLine(n, 0, 0, 10, 0);
  EXPECT_EQ(styleOf(n) & 0xFFFF, 0x0805);
  EXPECT_EQ(layerOf(n), 3);
  EXPECT_TRUE(attributesCopied(n));
}

TEST_F(LineEditServices, EachCleanUpIsOneUndoStep) {
  styled(0, 0.1, 10, 0.1, 3);
  styled(8.4, 0.1, 20, 0.1, 3);
  // The three lines take numbers 1 to 3, which the checks below use directly. The first two
  // overlap between 8.4 and 10 at the same y, so they can merge later on.
  styled(0.2, 2, 0.3, 8.4, 3);
  const std::vector<Line_Ends> before = {ends(1), ends(2), ends(3)};
  // Undo must restore the numbers as well as the positions, since each line is looked up under its
  // old number.
  auto same = [&] {
    for (int n = 1; n <= 3; ++n) {
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      ASSERT_NE(p1, 0) << "line " << n;
      EXPECT_NEAR(ends(n).x1, before[n - 1].x1, 1e-9);
      EXPECT_NEAR(ends(n).y1, before[n - 1].y1, 1e-9);
      EXPECT_NEAR(ends(n).x2, before[n - 1].x2, 1e-9);
      EXPECT_NEAR(ends(n).y2, before[n - 1].y2, 1e-9);
    }
  };
  // Rounding takes y = 0.1 to 0 and x = 8.4 to 8, so the stored ends really change before the two
  // undo steps, one for each clean-up.
  Round_Point_Coordinates(0);
  Square_Up_Lines(0.5);
  Undo_Steps(1);
  Undo_Steps(1);
  same();
  // Starts from the restored drawing, where the first two lines merge and the upright one stays,
  // leaving two. A single undo must bring back both merged lines.
  Merge_Collinear_Lines(0.001, 0, 0.01);
  EXPECT_EQ(live().size(), 2u);
  Undo_Steps(1);
  same();
}

}  // namespace
