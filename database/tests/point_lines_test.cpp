/*
 * Checks how points, lines and planes are stored, chained to each other and journalled. The tests
 * build small drawings with makePoint, makeLine and makePlane, call the operation under test and
 * read the result back from the records, the chains and the journal file at path_. Journal_Step
 * opens an undo step, so it stands before the calls that Undo_Steps takes back and Redo_Steps
 * repeats. The switches, counts and current attributes are global state, which some tests set
 * directly before the call they check.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"
#include "database/tests/journal_records.h"
#include "geometry/view_records.h"

namespace {

using namespace yv::test;
using yv::kLineClass, yv::kPointClass;

class Points_And_Lines : public FreshJournal {};

TEST_F(Points_And_Lines, LineBetweenTwoStoredPointsIsUndoneAndRedone) {
  // The step opens before the first point is made, so the single Undo_Steps(1) below takes back
  // both points and the line together.
  Journal_Step(0);
  const int a = makePoint(1, 2, 0);
  const int b = makePoint(4, 6, 0);
  const int l = makeLine(a, b);
  ASSERT_EQ(l, 1);
  EXPECT_EQ(journalCodes(path_), (std::vector<int>{101, 101, 201}));
  const auto entries = journalEntries(path_);
  // The line's entry follows those of its two points, hence index 2 here and sequence number 3
  // below.
  EXPECT_EQ(entries[2].count(), 4);
  EXPECT_EQ(entries[2].data(1), a);
  EXPECT_EQ(entries[2].data(2), b);
  EXPECT_EQ(entries[2].sequence(), 3);
  EXPECT_TRUE(chainHas(a, l));
  EXPECT_TRUE(chainHas(b, l));
  const int style = Get_Line_Attr(l);
  const int layerWord = Current.attrLayerWord;

  Undo_Steps(1);
  // Starting from -1 shows that the 0 is written by the call: an undone line reads back with first
  // point 0.
  int p1 = -1, p2 = -1;
  Get_Line_Points(l, p1, p2);
  EXPECT_EQ(p1, 0);
  // Point_Exists answers 0 for a point that is there and non-zero for one that is not, so these
  // checks read the opposite way to the name.
  EXPECT_NE(Point_Exists(a), 0);
  EXPECT_NE(Point_Exists(b), 0);
  EXPECT_EQ(Drawing_Counts.inUse(kLineClass), 0);
  EXPECT_EQ(Drawing_Counts.inUse(kPointClass), 0);

  Redo_Steps(1);
  Get_Line_Points(l, p1, p2);
  EXPECT_EQ(p1, a);
  EXPECT_EQ(p2, b);
  EXPECT_EQ(Point_Exists(a), 0);
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(b, x, y, z);
  EXPECT_EQ(x, 4.0);
  EXPECT_EQ(y, 6.0);
  EXPECT_EQ(chainOf(a), std::vector<int>{l});
  EXPECT_EQ(chainOf(b), std::vector<int>{l});
  EXPECT_EQ(Get_Line_Attr(l), style);
  EXPECT_EQ(Current.attrLayerWord, layerWord);
  EXPECT_EQ(Drawing_Counts.inUse(kLineClass), 1);
  EXPECT_EQ(Drawing_Counts.inUse(kPointClass), 2);
  // Nothing was journalled while replaying.
  EXPECT_EQ(journalCodes(path_).size(), 3u);
}

// The offset is compared axis by axis, not as a distance: 0.4 on all three axes is about 0.69 in
// space, yet it merges under a tolerance of 0.5.
struct Merge_Case {
  double tolerance;
  double offset;  // of the second point from the first on each axis
  bool merged;
  int code;  // journal code of a new second point
};

class Store_Point_Tolerance : public FreshJournal,
                              public ::testing::WithParamInterface<Merge_Case> {};

TEST_P(Store_Point_Tolerance, MergesWithinTheWorkingTolerance) {
  const Merge_Case c = GetParam();
  Point_Switches.pointMerge = 1;
  double x = 10.0, y = 20.0;
  int first = 0;
  Store_Point(x, y, 0.0, first, 0.5);
  double x2 = 10.0 + c.offset, y2 = 20.0 + c.offset;
  int second = 0;
  Store_Point(x2, y2, c.offset, second, c.tolerance);
  if (c.merged) {
    EXPECT_EQ(second, first);
    EXPECT_EQ(x2, 10.0);  // the reused point's coordinates come back
    EXPECT_EQ(y2, 20.0);
  } else {
    EXPECT_NE(second, first);
    EXPECT_EQ(journalCodes(path_).back(), c.code);
  }
}

// A tolerance of 0.01 does not act as a distance of 0.01: 0.000009 merges but 0.00002 already
// makes a new point. With -0.01 the same two offsets part in the same way, but the new point is
// journalled as 111 instead of 101.
INSTANTIATE_TEST_SUITE_P(Table, Store_Point_Tolerance,
                         ::testing::Values(Merge_Case{0.5, 0.4, true, 0},
                                           Merge_Case{0.5, 0.6, false, 101},
                                           Merge_Case{0.01, 0.000009, true, 0},
                                           Merge_Case{0.01, 0.00002, false, 101},
                                           Merge_Case{-0.01, 0.000009, true, 0},
                                           Merge_Case{-0.01, 0.00002, false, 111}));

TEST_F(Points_And_Lines, WithoutMergingTwoPointsAtOnePositionGetTwoNumbers) {
  EXPECT_NE(makePoint(3, 3), makePoint(3, 3));
}

// A height of 0.000009 is stored as exactly 0 and leaves the drawing flat, while 0.00002 is kept
// unrounded and sets the 3D mark.
TEST_F(Points_And_Lines, FlatZIsZeroAndAboveItTheDrawingIs3D) {
  const int flat = makePoint(0, 0, 0.000009);
  double x, y, z;
  Get_Point_Xyz(flat, x, y, z);
  EXPECT_EQ(z, 0.0);
  EXPECT_EQ(View3D_State.drawing3D, 0);
  const int raised = makePoint(1, 0, 0.00002);
  Get_Point_Xyz(raised, x, y, z);
  EXPECT_EQ(z, 0.00002);
  EXPECT_EQ(View3D_State.drawing3D, 1);
}

TEST_F(Points_And_Lines, LineFromAPointToItselfIsRefused) {
  const int a = makePoint(0, 0);
  const int pair[2] = {a, a};
  int n = 0, status = 0;
  Add_Line(pair, n, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Drawing_Counts.inUse(kLineClass), 0);
}

TEST_F(Points_And_Lines, ExistingLineIsNotMadeTwice) {
  Point_Switches.lineMerge = 1;
  const int a = makePoint(0, 0), b = makePoint(5, 0);
  const int l = makeLine(a, b);
  const int pair[2] = {a, b};
  // The -7 can be no line number, so finding it unchanged proves that Add_Line left n alone.
  // Status 0 therefore does not promise a number in n.
  int n = -7, status = 0;
  Add_Line(pair, n, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(n, -7);  // no number given back
  EXPECT_EQ(Drawing_Counts.inUse(kLineClass), 1);
  // With a style word and the current attributes off the existing line is
  // given back, turned to run from the first to the second point.
  const int reversed[2] = {b, a};
  Add_Line_Between_Points(reversed, 3, 0, 0, 0, n, status);
  EXPECT_EQ(n, l);
  int p1 = 0, p2 = 0;
  Get_Line_Points(l, p1, p2);
  EXPECT_EQ(p1, b);
  EXPECT_EQ(p2, a);
  EXPECT_EQ(Drawing_Counts.inUse(kLineClass), 1);
}

// The line starts as A-B. A point that stays keeps its end: asking for C, A stores A, C, because A
// was the first point. When both points stay (B, A) or neither does (C, D), the pair is stored in
// the order given.
struct Ends_Case {
  int n1, n2;  // new pair, by letter index (0 A, 1 B, 2 C, 3 D)
  int s1, s2;  // pair stored
};

class Line_End_Points : public FreshJournal, public ::testing::WithParamInterface<Ends_Case> {};

TEST_P(Line_End_Points, KeepTheSharedPointAtItsEnd) {
  const Ends_Case c = GetParam();
  const int p[4] = {makePoint(0, 0), makePoint(1, 0), makePoint(2, 0), makePoint(3, 0)};
  const int l = makeLine(p[0], p[1]);
  const int pair[2] = {p[c.n1], p[c.n2]};
  Set_Line_End_Points(l, pair);
  int a = 0, b = 0;
  Get_Line_Points(l, a, b);
  EXPECT_EQ(a, p[c.s1]);
  EXPECT_EQ(b, p[c.s2]);
  // The line must be in the chains of exactly the two points it now has: the dropped ones lose it,
  // the new ones gain it, and a kept point still has it.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(chainHas(p[i], l), i == c.n1 || i == c.n2) << i;
  const auto e = journalEntries(path_).back();
  EXPECT_EQ(e.code(), 205);
  // The entry holds the old pair and then the pair as it was asked for, not as it was stored. For
  // C, A the four words are A, B, C, A although the line now runs from A to C.
  EXPECT_EQ(std::vector<int>(e.words.begin() + 3, e.words.begin() + 7),
            (std::vector<int>{p[0], p[1], pair[0], pair[1]}));
}

INSTANTIATE_TEST_SUITE_P(Table, Line_End_Points,
                         ::testing::Values(Ends_Case{2, 0, 0, 2}, Ends_Case{1, 0, 1, 0},
                                           Ends_Case{2, 3, 2, 3}, Ends_Case{0, 2, 0, 2}));

TEST_F(Points_And_Lines, RepointedLineIsUndoneAndRedone) {
  const int a = makePoint(0, 0), b = makePoint(1, 0), c = makePoint(2, 0);
  const int l = makeLine(a, b);
  // Opened after the line exists, so the undo takes back only the change of points and leaves the
  // line in place.
  Journal_Step(0);
  const int pair[2] = {c, b};
  Replace_Line_Points(l, pair);
  Undo_Steps(1);
  int p1 = 0, p2 = 0;
  Get_Line_Points(l, p1, p2);
  EXPECT_EQ(p1, a);
  EXPECT_EQ(p2, b);
  EXPECT_TRUE(chainHas(a, l));
  EXPECT_FALSE(chainHas(c, l));
  Redo_Steps(1);
  Get_Line_Points(l, p1, p2);
  EXPECT_EQ(p1, c);
  EXPECT_EQ(p2, b);
  EXPECT_FALSE(chainHas(a, l));
  EXPECT_TRUE(chainHas(c, l));
}

TEST_F(Points_And_Lines, PointMoveIsUndoneAndRedone) {
  const int a = makePoint(1, 1);
  Journal_Step(0);
  double x = 5, y = 6, z = 0;
  int n = a;
  Set_Point_Position(x, y, z, n, 0.5);
  // A second step keeps the two moves apart: x goes 1, 5, 7, and each undo goes back by one value.
  Journal_Step(0);
  Move_Point_Record(7, 8, 0, a);
  EXPECT_EQ(journalCodes(path_), (std::vector<int>{101, 103, 104}));
  Undo_Steps(1);
  Get_Point_Xyz(a, x, y, z);
  EXPECT_EQ(x, 5.0);
  Undo_Steps(1);
  Get_Point_Xyz(a, x, y, z);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(y, 1.0);
  Redo_Steps(1);
  Redo_Steps(1);
  Get_Point_Xyz(a, x, y, z);
  EXPECT_EQ(x, 7.0);
  EXPECT_EQ(y, 8.0);
}

TEST_F(Points_And_Lines, RegistrationIsSkippedOrNotRepeated) {
  const int a = makePoint(0, 0), b = makePoint(1, 0);
  Add_Ref_To_Point(a, 77);
  Add_Ref_To_Point(a, 77);
  EXPECT_EQ(chainOf(a), std::vector<int>{77});
  // Point 0 gets no check of its own; the call only has to return without disturbing the chains
  // tested below.
  Add_Circle_Ref_To_Point(0, 4);
  // Start and end are both b, which would register the arc twice; the chain of b must hold its
  // word once, as kCircleWordBase + 9.
  Add_Arc_Ref_To_Points(a, b, b, 9);  // full circle: centre and start once
  EXPECT_EQ(chainOf(b), std::vector<int>{yv::kCircleWordBase + 9});
  // While the depth is not 0, a new line is not entered in the chains of its points.
  Point_Switches.definitionLoadDepth = 1;
  const int l = makeLine(a, b);
  EXPECT_FALSE(chainHas(a, l));
  EXPECT_FALSE(chainHas(b, l));
}

TEST_F(Points_And_Lines, PlaneOutlineRegistersOnlyPointWords) {
  const int a = makePoint(0, 0), b = makePoint(4, 0), c = makePoint(4, 4);
  // Point 32000 and a point numbered like a far word must not hear of the plane.
  const std::vector<int> outline = {a, b, c, yv::kOutlineStop, yv::kOutlineFarWord + 5};
  const int n = makePlane(outline);
  ASSERT_EQ(n, 1);
  for (int p : {a, b, c}) EXPECT_EQ(chainOf(p), std::vector<int>{yv::kPlaneWordBase + n});
  // The outline itself is kept as a chain too, under planeOffset + n, and there the stop and far
  // words stay in place.
  EXPECT_EQ(chainOf(Chains.planeOffset + n), outline);
  EXPECT_EQ(chainOf(32000), std::vector<int>{});
  EXPECT_EQ(journalCodes(path_).back(), 601);
  // Load_Plane fills Current.plane, so it has to run before the extents are read.
  Load_Plane(n);
  EXPECT_EQ(Current.plane.rec.dbl(yv::plane::kExtents), 4.0);      // x max
  EXPECT_EQ(Current.plane.rec.dbl(yv::plane::kExtents + 2), 0.0);  // x min
}

TEST_F(Points_And_Lines, HiddenBorderLinesTakeTheBackgroundStyle) {
  const int a = makePoint(0, 0), b = makePoint(4, 0), c = makePoint(4, 4);
  const int ab = makeLine(a, b), bc = makeLine(b, c), ca = makeLine(c, a);
  // The first point is repeated at the end, so the four words name three sides: a-b, b-c and c-a,
  // one for each line above.
  const std::vector<int> outline = {a, b, c, a};
  int n = 0;
  Store_Plane_Record(outline.data(), 4, 1, 0, n, 0);
  for (int l : {ab, bc, ca})
    EXPECT_EQ(Line_Style_Of(Get_Line_Attr(l)), yv::style::kBackgroundStyle) << l;
}

}  // namespace
