// Programs that clean up the drawing's lines and planes: duplicates within
// a wide tolerance (the drawing's own tolerance kept), covered and small
// planes, swapped line ends, short lines, collinear lines merged, corners
// closed, lines straightened, and every point rounded.
#include <cmath>
#include <string>

#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "geometry/drawing_scale.h"
#include "kirn/tests/kirn_entity_run.h"

namespace yv::test {
namespace {

// Globals are cells 0-9; the stack starts above them (sp 9 when empty).
constexpr int kEmpty = 9;

std::string withGlobals(const std::string& body) { return "reserve 10\n" + body + "end\n"; }

int lineOf(double x1, double y1, double x2, double y2) {
  return makeLine(makePoint(x1, y1), makePoint(x2, y2));
}
// A line counts as live only while both its point numbers are non-zero. They start at 0, so a
// lookup that leaves them untouched also reads as gone.
bool lineLive(int n) {
  int p1 = 0, p2 = 0;
  Get_Line_Points(n, p1, p2);
  return p1 != 0 && p2 != 0;
}
// For a positive side the corners run anticlockwise seen from above, and the first point is
// repeated to close the outline.
int squarePlane(double x, double y, double side, double z) {
  const int a = makePoint(x, y, z), b = makePoint(x + side, y, z),
            c = makePoint(x + side, y + side, z), d = makePoint(x, y + side, z);
  return makePlane({a, b, c, d, a});
}
// Load_Plane fills the shared Current.plane, so each call replaces the plane record loaded before
// it.
bool planeLive(int n) {
  Load_Plane(n);
  return Current.plane.rec.w[yv::plane::kStyle] != yv::plane::kFree;
}
struct Xy {
  double x, y;
};
Xy at(int point) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(point, x, y, z);
  return {x, y};
}
// End 1 is the first point and any other value means the second. The sign of the stored point
// number is dropped before the lookup.
Xy lineEnd(int line, int end) {
  int p1 = 0, p2 = 0;
  Get_Line_Points(line, p1, p2);
  return at(std::abs(end == 1 ? p1 : p2));
}

class LineAndPlaneCleanUp : public KirnEntityRun {};

// 640: ends 3 apart are duplicates while it runs; the drawing's tolerance
// of 0.001 is 0.001 again afterwards. v stays.
TEST_F(LineAndPlaneCleanUp, DuplicatesWithinFiveGoAndTheToleranceComesBack) {
  // At 0.001 the lines below, 3 and 4 apart at their ends, would not match, so losing one of them
  // shows that a wider tolerance was in force.
  Drawing_Scale_Common.coincidenceTolerance = 0.001;
  const int kept = lineOf(0, 0, 100, 0);
  // Its start is 3 from the kept line's start and its end 4 from that line's end, both within 5;
  // the third line is 50 away.
  const int near = lineOf(3, 0, 100, 4);
  const int apart = lineOf(0, 50, 100, 50);
  ASSERT_EQ(run(withGlobals("push 1\nop 640 0\n")), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_TRUE(lineLive(kept));
  EXPECT_FALSE(lineLive(near));
  EXPECT_TRUE(lineLive(apart));
  EXPECT_EQ(Drawing_Scale_Common.coincidenceTolerance, 0.001);
}

TEST_F(LineAndPlaneCleanUp, PlanePassesGiveTheirResultInTheModesPlace) {
  const int lower = squarePlane(0, 0, 100, 0.0);
  const int upper = squarePlane(0, 0, 100, 10.0);
  ASSERT_EQ(run(withGlobals("push 1\nop 641 0\n"), "COVERED"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  // The mode pushed into this cell was 1, so reading 0 shows that the result was written over it.
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 0);
  EXPECT_TRUE(planeLive(lower));
  EXPECT_FALSE(planeLive(upper)) << "mode 1: the plane over another goes";

  // This plane has side 1 and lies at x = 500, clear of the remaining plane, which ends at x =
  // 100, so only its size can remove it.
  const int tiny = squarePlane(500, 0, 1, 0.0);
  ASSERT_EQ(run(withGlobals("push 1\nop 642 0\n"), "CUT"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 0);
  EXPECT_FALSE(planeLive(tiny)) << "a plane smaller than 10 goes";
}

// 643: lines outside the records are left alone; a swap is taken back by
// one undo.
TEST_F(LineAndPlaneCleanUp, SwappedLineEndsAndLineNumbersOutOfRange) {
  const int line = lineOf(0, 0, 10, 0);
  int p1 = 0, p2 = 0;
  Get_Line_Points(line, p1, p2);
  for (const char* outside : {"push 0\nop 643 0\n", "push 99\nop 643 0\n", "push -1\nop 643 0\n"}) {
    SCOPED_TRACE(outside);
    ASSERT_EQ(run(withGlobals(outside), "OUTSIDE"), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
    int a = 0, b = 0;
    Get_Line_Points(line, a, b);
    EXPECT_EQ(a, p1);
    EXPECT_EQ(b, p2);
  }
  ASSERT_EQ(run(withGlobals("push " + std::to_string(line) + "\nop 643 0\n"), "SWAP"), 1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  // The line ran from x = 0 to x = 10, so after the swap end 1 reads 10 and end 2 reads 0.
  EXPECT_EQ(lineEnd(line, 1).x, 10.0);
  EXPECT_EQ(lineEnd(line, 2).x, 0.0);
  Undo_Steps(1);
  EXPECT_EQ(lineEnd(line, 1).x, 0.0) << "the swap is undone";
}

TEST_F(LineAndPlaneCleanUp, ShortLinesGoAndCollinearLinesMerge) {
  // The lengths 3, 5 and 10 lie below, on and above the limit of 5.0, so the middle one settles
  // which way an equal length goes.
  const int shortLine = lineOf(0, 0, 3, 0);
  const int exactlyFive = lineOf(0, 20, 5, 20);
  const int longLine = lineOf(0, 40, 10, 40);
  ASSERT_EQ(run(withGlobals("pushr 5.0\nop 644 0\n"), "SHORT"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_FALSE(lineLive(shortLine));
  EXPECT_FALSE(lineLive(exactlyFive)) << "not longer than r";
  EXPECT_TRUE(lineLive(longLine));

  // Both lines are built on this same point, so they meet at x = 50 exactly.
  const int middle = makePoint(50, 100);
  const int first = makeLine(makePoint(0, 100), middle);
  const int second = makeLine(middle, makePoint(100, 100));
  ASSERT_EQ(run(withGlobals("pushr 0.01\npushr 0.0\npushr 0.01\nop 646 0\n"), "MERGE"), 1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  // Either line may be the survivor. The two flags differ only when exactly one line is live, so
  // losing both or keeping both fails.
  EXPECT_NE(lineLive(first), lineLive(second)) << "one line is left of the two";
  const int merged = lineLive(first) ? first : second;
  // The absolute difference accepts the merged line in either direction; 100 is the full span from
  // x = 0 to x = 100.
  EXPECT_EQ(std::abs(lineEnd(merged, 1).x - lineEnd(merged, 2).x), 100.0);
}

TEST_F(LineAndPlaneCleanUp, CornersCloseAndNearlyStraightLinesStraighten) {
  // This line stops 2 short of x = 100 and the next starts 2 above y = 0, so extending both makes
  // them meet at (100, 0).
  const int across = lineOf(0, 0, 98, 0);
  const int up = lineOf(100, 2, 100, 100);
  ASSERT_EQ(run(withGlobals("op 647 0\n"), "CORNERS"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_NEAR(lineEnd(across, 2).x, 100.0, 1e-9);
  EXPECT_NEAR(lineEnd(up, 1).y, 0.0, 1e-9);

  // The ends differ by 0.5 in x, within the 1.0 given to 649. Both move to the mean, (300 + 300.5)
  // / 2 = 300.25, rather than one end taking the other's x.
  const int leaning = lineOf(300, 0, 300.5, 100);
  ASSERT_EQ(run(withGlobals("pushr 1.0\nop 649 0\n"), "STRAIGHT"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_DOUBLE_EQ(lineEnd(leaning, 1).x, 300.25);
  EXPECT_DOUBLE_EQ(lineEnd(leaning, 2).x, 300.25);
}

}  // namespace
}  // namespace yv::test
