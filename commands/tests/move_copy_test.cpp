// Edit > Move and Edit > Copy on a fresh drawing: one entity moved or
// copied by a typed translation, undo and redo of the pass; and the points carried onto an extrusion's end
// plane.
#include <gtest/gtest.h>

#include "commands/move_copy.h"
#include "commands/move_copy_command.h"
#include "database/move_transform.h"
#include "commands/tests/line_input_fixture.h"
#include "database/entity_class.h"

namespace {

using constructiontest::Line_Ends;
using constructiontest::LineInput;

constexpr int kMove = 1, kCopy = 2;

class MoveCopy : public LineInput {
 protected:
  // The command on one line with the translation typed, as Translate One
  // Entity runs it once the line is picked.
  static void translateLine(int operation, int n, const char* typed) {
    type(typed);
    int op = operation, mode = yv::move_copy::kTranslation, source = 1;
    int word = yv::entityWord(yv::kLineClass, n);
    Move_Copy_Command(op, mode, source, word);
  }
  static void expectEnds(int n, const Line_Ends& e) {
    const Line_Ends got = ends(n);
    EXPECT_NEAR(got.x1, e.x1, 1e-9) << "line " << n;
    EXPECT_NEAR(got.y1, e.y1, 1e-9) << "line " << n;
    EXPECT_NEAR(got.x2, e.x2, 1e-9) << "line " << n;
    EXPECT_NEAR(got.y2, e.y2, 1e-9) << "line " << n;
  }
};

TEST_F(MoveCopy, CopyingALineMakesALineOfNewPointsAndUndoTakesItAway) {
  const int copied = line(20, 20, 0, 60, 20, 0);
  const int other = line(60, 40, 0, 60, 70, 0);
  translateLine(kCopy, copied, "10,5");
  ASSERT_EQ(linesInUse(), 3);
  expectEnds(copied, {20, 20, 0, 60, 20, 0});
  expectEnds(other, {60, 40, 0, 60, 70, 0});
  expectEnds(highestLine(), {30, 25, 0, 70, 25, 0});
  EXPECT_NE(pointsOf(highestLine(), 1), pointsOf(copied, 1));
  EXPECT_NE(pointsOf(highestLine(), 2), pointsOf(copied, 2));
  Undo_Steps(1);
  EXPECT_EQ(linesInUse(), 2);
  Redo_Steps(1);
  EXPECT_EQ(linesInUse(), 3);
  expectEnds(highestLine(), {30, 25, 0, 70, 25, 0});
}

TEST_F(MoveCopy, MovingALineMovesItsPointsAndUndoPutsThemBack) {
  const int moved = line(20, 20, 0, 60, 20, 0);
  const int other = line(60, 40, 0, 60, 70, 0);
  translateLine(kMove, moved, "10,5");
  ASSERT_EQ(linesInUse(), 2);
  expectEnds(moved, {30, 25, 0, 70, 25, 0});
  expectEnds(other, {60, 40, 0, 60, 70, 0});
  Undo_Steps(1);
  expectEnds(moved, {20, 20, 0, 60, 20, 0});
  Redo_Steps(1);
  expectEnds(moved, {30, 25, 0, 70, 25, 0});
}

TEST_F(MoveCopy, ACancelledTranslationChangesNothing) {
  const int n = line(20, 20, 0, 60, 20, 0);
  cancelPrompt();
  int op = kCopy, mode = yv::move_copy::kTranslation, source = 1;
  int word = yv::entityWord(yv::kLineClass, n);
  Move_Copy_Command(op, mode, source, word);
  EXPECT_EQ(linesInUse(), 1);
  expectEnds(n, {20, 20, 0, 60, 20, 0});
}

// A point travels from p along the translation; with an end plane on it
// stops on the plane, and keeps its translated place when its line of
// travel runs parallel to the plane.
TEST(MoveEndPlane, PointsStopOnThePlaneOrKeepTheirPlaceWhenParallel) {
  struct Case {
    const char* name;
    double plane[4];
    double expected[3];
  };
  const Case cases[] = {
      {"plane x = 15 across the travel", {1, 0, 0, -15}, {15, 2, 0}},
      {"plane z = 5 parallel to the travel", {0, 0, 1, -5}, {10, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Move_Transform_State = Move_Transform_State_Record{};
    Set_Move_Transform(1, 1, 1, 10, 0, 0, 0, 0, 0);
    Move_Transform_State.plane1On = 1;
    for (int i = 0; i < 4; ++i) Move_Transform_State.plane1[i] = c.plane[i];
    double x = 0, y = 0, z = 0;
    Transform_Point_Move(0, 2, 0, x, y, z);
    EXPECT_NEAR(x, c.expected[0], 1e-9);
    EXPECT_NEAR(y, c.expected[1], 1e-9);
    EXPECT_NEAR(z, c.expected[2], 1e-9);
  }
  Move_Transform_State = Move_Transform_State_Record{};
}

}  // namespace
