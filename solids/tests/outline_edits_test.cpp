// The word-list edits behind Surface > Modify: where an edit between two
// outline points goes (the closing edge too), inserted points, pieces set
// and taken back, holes of new points and of other outlines, and removed
// points, on straight, arc and curve outlines.
#include "solids/outline_edits.h"

#include <gtest/gtest.h>

namespace {

using namespace yv::outline_edit;
using W = Words;
constexpr int kArc = 370000000 + 2500000;  // a bulge code
constexpr int J = kJump;

// A word list holds point numbers. A negative one marks a point not reached by a straight edge,
// and the word after it says how: an arc code, a negated curve number or a jump. A closed list
// repeats its first point at the end.
struct Insertion_Case {
  const char* what;
  W words;
  int a, b;
  bool closing;
  int expected;  // the index of the point the edit goes after
};

TEST(OutlineEdits, TheInsertionPointIsThePointMetFirstOrTheClosingEdgesOther) {
  // In {1, -2, 3, 4} the 3 belongs to -2, so point 3 is not found. The closing flag changes
  // nothing for an inner edge: 1 and 4 give index 3, while 1 and 2 still give 0.
  const Insertion_Case cases[] = {
      {"neighbours in order", {1, 2, 3, 4, 1}, 2, 3, false, 1},
      {"neighbours picked backwards", {1, 2, 3, 4, 1}, 3, 2, false, 1},
      {"an arc end counts as a point", {1, -2, kArc, 3, 1}, 3, 2, false, 1},
      {"the piece word after an arc end is no point", {1, -2, 3, 4}, 3, 4, false, kNone},
      {"the closing edge of a closed list", {1, 2, 3, 4, 1}, 1, 4, true, 3},
      {"the closing edge picked the other way", {1, 2, 3, 4}, 4, 1, true, 3},
      {"the first edge is no closing edge", {1, 2, 3, 4, 1}, 1, 2, true, 0},
      {"a point not on the outline", {1, 2, 3, 4, 1}, 2, 9, false, kNone},
  };
  for (const Insertion_Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(insertionPoint(c.words, c.a, c.b, c.closing), c.expected);
  }
}

TEST(OutlineEdits, InsertedPointsFollowTheInsertionPointAndItsPieceWord) {
  W straight{1, 2, 3, 4, 1};
  insertPoints(straight, insertionPoint(straight, 2, 3, true), {7, 8});
  EXPECT_EQ(straight, (W{1, 2, 7, 8, 3, 4, 1}));
  W arc{1, -2, kArc, 3, 1};
  // The insertion point is index 1, yet 7 goes in at index 3: straight after -2 it would be read
  // as that point's piece word.
  insertPoints(arc, insertionPoint(arc, 2, 3, true), {7});
  EXPECT_EQ(arc, (W{1, -2, kArc, 7, 3, 1}));
  W closing{1, 2, 3, 4, 1};
  insertPoints(closing, insertionPoint(closing, 1, 4, true), {7, 8});
  EXPECT_EQ(closing, (W{1, 2, 3, 4, 7, 8, 1}));
}

TEST(OutlineEdits, APieceWordIsSetReplacedAndTakenBack) {
  W w{1, 2, 3, 4, 1};
  // Index 2 is point 3, so the arc runs from 2 to 3. The result is the word replaced, 0 for a
  // straight edge; setting 0 drops the word and makes the number positive again.
  EXPECT_EQ(setPiece(w, 2, kArc), 0);
  EXPECT_EQ(w, (W{1, 2, -3, kArc, 4, 1}));
  EXPECT_EQ(setPiece(w, 2, -5), kArc) << "a curve piece in place of the arc";
  EXPECT_EQ(w, (W{1, 2, -3, -5, 4, 1}));
  EXPECT_EQ(setPiece(w, 2, 0), -5);
  EXPECT_EQ(w, (W{1, 2, 3, 4, 1}));
}

TEST(OutlineEdits, AHoleOfThreeNewPointsJumpsOutAndBackAtThePickedPoint) {
  W w{1, 2, 3, 4, 1};
  // -7, J jumps from 2 to 7; 8, 9, 7 closes the hole; -2, J jumps back, so the outline goes on to
  // 3 from where it left.
  insertHoleOfPoints(w, findPoint(w, 2), {7, 8, 9});
  EXPECT_EQ(w, (W{1, 2, -7, J, 8, 9, 7, -2, J, 3, 4, 1}));
  W arc{1, -2, kArc, 3, 1};
  insertHoleOfPoints(arc, findPoint(arc, 2), {7, 8, 9});
  EXPECT_EQ(arc, (W{1, -2, kArc, -7, J, 8, 9, 7, -2, J, 3, 1}));
}

TEST(OutlineEdits, AnAppendedHoleIsClosedAndJumpsBackToTheLastPoint) {
  W w{1, 2, 3, 4, 1};
  appendHole(w, {5, 6, 7}, J);
  EXPECT_EQ(w, (W{1, 2, 3, 4, 1, -5, J, 6, 7, 5, -1, J}));
  // The list now ends in a jump word, so the point to return to, 1, comes from the word before it.
  appendHole(w, {8, -9, kArc, 10, 8}, kHiddenJump);
  EXPECT_EQ(w, (W{1,  2, 3,  4,           1,  -5,   J,  6, 7,  5,
                  -1, J, -8, kHiddenJump, -9, kArc, 10, 8, -1, kHiddenJump}))
      << "a closed hole is not closed twice";
}

struct Removal_Case {
  const char* what;
  W words;
  int point;
  W expected;
};

TEST(OutlineEdits, ARemovedPointTakesItsPieceWithItAndTheClosingWordMovesOn) {
  // With point 1 gone, the arc from 1 to 2 has lost its start, so 2 turns positive and its arc
  // word goes too.
  const Removal_Case cases[] = {
      {"a middle point", {1, 2, 3, 4, 1}, 3, {1, 2, 4, 1}},
      {"the first point: the next is first and closing", {1, 2, 3, 4, 1}, 1, {2, 3, 4, 2}},
      {"an arc end with its arc word", {1, 2, -3, kArc, 4, 1}, 3, {1, 2, 4, 1}},
      {"the first point before an arc", {1, -2, kArc, 3, 4, 1}, 1, {2, 3, 4, 2}},
      {"a curve end", {1, -2, -6, 3, 1}, 2, {1, 3, 1}},
  };
  for (const Removal_Case& c : cases) {
    SCOPED_TRACE(c.what);
    W w = c.words;
    EXPECT_TRUE(removePoint(w, c.point));
    EXPECT_EQ(w, c.expected);
  }
  W w{1, 2, 3};
  EXPECT_FALSE(removePoint(w, 9));
  EXPECT_EQ(w, (W{1, 2, 3}));
}

TEST(OutlineEdits, APieceFoundByItsWordIsStraightenedAndAJumpNever) {
  W w{1, -2, -6, 3, -5, J, 7, 5, -1, J};
  // Reads the word behind index i unchecked, so i must be a point that has one.
  auto curve6 = [](const W& v, int i) { return v[static_cast<std::size_t>(i + 1)] == -6; };
  EXPECT_EQ(straightenPiece(w, curve6), 1);
  EXPECT_EQ(w, (W{1, 2, 3, -5, J, 7, 5, -1, J}));
  EXPECT_EQ(straightenPiece(w, curve6), kNone);
  auto any = [](const W&, int) { return true; };
  EXPECT_EQ(straightenPiece(w, any), kNone) << "jumps are not pieces";
  // The result is a point number, not an index: point 2 stands at index 1.
  EXPECT_EQ(pointBefore(w, 2), 2);
}

}  // namespace
