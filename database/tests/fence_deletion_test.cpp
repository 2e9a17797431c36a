// Line > Delete by a drawn segment: lines the segment crosses or touches at an
// end are deleted, lines it falls short of or runs parallel to are spared.
#include <gtest/gtest.h>

#include <string>

#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/entities.h"
#include "database/journal.h"
#include "database/pick_deletion.h"
#include "database/tests/entity_makers.h"
#include "database/tests/pick_fixture.h"

namespace {

using namespace yv;
using namespace yv::test;

class FenceDeletion : public PickTest {
 protected:
  void SetUp() override {
    PickTest::SetUp();
    startDialogs();  // the fence's points are typed into the prompt's dialog
  }
  void TearDown() override {
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    yv::test::clearDialogScript();
    PickTest::TearDown();
  }
  static bool live(int line) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(line, p1, p2);
    return p1 > 0;
  }
  // The fence's points are typed: they fall between pixels.
  void at(double x, double y) { typePoint(std::to_string(x) + "," + std::to_string(y)); }
  void segment(double x1, double y1, double x2, double y2) {
    at(x1, y1);
    at(x2, y2);
  }
  void end() { typeCancel(); }
};

struct FenceCase {
  const char* what;
  double x1, y1, x2, y2;  // the fence
  bool deleted;
};

TEST_F(FenceDeletion, TheFenceDeletesTheLinesItMeets) {
  // The line runs from (10, 0) to (10, 20).
  const FenceCase cases[] = {
      {"crossing", 0, 10, 20, 10, true},
      {"touching the line's end", 0, 20, 20, 20, true},
      {"ending on the line", 0, 10, 10, 10, true},
      {"ending 0.0001 before the line", 0, 10, 9.9999, 10, false},
      {"passing above the end", 0, 20.001, 20, 20.001, false},
      {"parallel on top of it", 10, 0, 10, 20, false},
  };
  for (const FenceCase& c : cases) {
    SCOPED_TRACE(c.what);
    const int line = makeLine(makePoint(10, 0), makePoint(10, 20));
    segment(c.x1, c.y1, c.x2, c.y2);
    end();
    Delete_Lines_Crossing_Fence();
    EXPECT_EQ(live(line), !c.deleted);
  }
}

TEST_F(FenceDeletion, EachSegmentIsItsOwnUndoStepAndACancelledSecondPointAsksAgain) {
  const int a = makeLine(makePoint(10, 0), makePoint(10, 20));
  const int b = makeLine(makePoint(30, 0), makePoint(30, 20));
  segment(0, 5, 20, 5);
  at(0, 15);
  end();  // the second point cancelled: start again
  segment(20, 5, 40, 5);
  end();
  Delete_Lines_Crossing_Fence();
  EXPECT_FALSE(live(a));
  EXPECT_FALSE(live(b));
  Undo_Steps(1);
  EXPECT_TRUE(live(b));
  EXPECT_FALSE(live(a));
  Undo_Steps(1);
  EXPECT_TRUE(live(a));
}

}  // namespace
