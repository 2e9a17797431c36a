// Edit > Offset > Plane: the parallel of a plane's boundary inside or
// outside it, mitred at the corners, a vertex on a straight side left out
// with message 54, both sides at once, and the command as the user runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "commands/construction_tools.h"
#include "commands/tests/line_input_fixture.h"
#include "database/entities.h"
#include "database/records.h"
#include "geometry/drawing_scale.h"
#include "gui/dlg_table.h"

namespace {

using constructiontest::LineInput;
using yv::test::clickInDialog;
using yv::test::typeInDialog;

// Offsets plane boundaries and checks the result as plain lines, and as circles where the boundary
// has an arc, since no new plane is made. Expected and actual lines are compared as sets in
// thousandths of a unit, so neither the order in which lines are made nor the direction of each
// one matters. The boundaries run anticlockwise except in the second half of the arc test, so a
// positive distance goes inside and a negative one outside. The plane's own boundary adds no line,
// which lets the tests read every line in the drawing as a new one.
constexpr int kBothBox = 1, kDistanceField = 2, kParallelMessage = 54;

struct Xy {
  double x, y;
};

class OffsetPlanes : public LineInput {
 protected:
  void SetUp() override {
    LineInput::SetUp();
    Drawing_Scale_Common.coincidenceTolerance = 0.001;
  }
  // A closed boundary through the positions, anticlockwise as given.
  static int plane(const std::vector<Xy>& at) {
    // Needs at least one position, because the first point number is repeated at the end to close
    // the outline.
    std::vector<int> outline;
    for (const Xy& p : at) outline.push_back(yv::test::makePoint(p.x, p.y));
    outline.push_back(outline.front());
    return yv::test::makePlane(outline);
  }
  // The new lines as sorted pairs of rounded ends.
  using Segment = std::pair<std::pair<long, long>, std::pair<long, long>>;
  // Collects every line in the drawing, so it suits tests that draw no lines of their own. Two
  // equal lines fold into one entry.
  static std::set<Segment> newLines() {
    std::set<Segment> out;
    for (int n = 1; n <= highestLine(); ++n) {
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      // A number whose first point is 0 has no line to read and is passed over.
      if (p1 == 0) continue;
      const auto e = ends(n);
      // Whole thousandths make the ends comparable exactly: 22.5 becomes 22500, and tiny
      // floating-point differences vanish.
      std::pair<long, long> a{std::lround(e.x1 * 1000), std::lround(e.y1 * 1000)};
      std::pair<long, long> b{std::lround(e.x2 * 1000), std::lround(e.y2 * 1000)};
      // The smaller end goes first, so a line drawn from either end gives the same entry.
      if (b < a) std::swap(a, b);
      out.insert({a, b});
    }
    return out;
  }
  static std::set<Segment> square(double lo, double hi) {
    const long l = std::lround(lo * 1000), h = std::lround(hi * 1000);
    // Every pair is written with its smaller end first, as newLines() sorts them; a pair the other
    // way round would never match.
    return {{{l, l}, {h, l}}, {{h, l}, {h, h}}, {{l, h}, {h, h}}, {{l, l}, {l, h}}};
  }
};

TEST_F(OffsetPlanes, ASquareTraversedAnticlockwiseGetsItsParallelInsideOrOutside) {
  const struct {
    const char* what;
    // The sides run from 20 to 30, so a distance of 2.5 leaves 22.5 to 27.5, and -1 widens the
    // square to 19 to 31.
    double a, lo, hi;
  } cases[] = {{"inside", 1, 21, 29}, {"outside", -1, 19, 31}, {"further in", 2.5, 22.5, 27.5}};
  for (const auto& c : cases) {
    yv::test::clearDrawingState();
    const int n = plane({{20, 20}, {30, 20}, {30, 30}, {20, 30}});
    Offset_Plane_Boundary(n, c.a);
    EXPECT_EQ(newLines(), square(c.lo, c.hi)) << c.what;
    EXPECT_EQ(Drawing_Counts.inUse(yv::kPlaneClass), 1) << c.what << ": no new plane";
  }
}

TEST_F(OffsetPlanes, BothSidesGiveTheSquaresOfSideEightAndTwelveInOneUndoStep) {
  const int n = plane({{20, 20}, {30, 20}, {30, 30}, {20, 30}});
  Offset_Plane_Copies(0, n, 1, 1, 0, 0);
  // The expected set is the union of both squares, so it holds whichever side is drawn first.
  std::set<Segment> want = square(21, 29);
  const std::set<Segment> outer = square(19, 31);
  want.insert(outer.begin(), outer.end());
  EXPECT_EQ(newLines(), want);
  Undo_Steps(1);
  EXPECT_EQ(linesInUse(), 0);
}

TEST_F(OffsetPlanes, AVertexOnAStraightSideIsLeftOutWithMessage54Once) {
  // The vertex (25, 20) lies between two sides on y = 20. Their parallels are the same line, y =
  // 21, so they have no single crossing to serve as a corner.
  const int n = plane({{20, 20}, {25, 20}, {30, 20}, {30, 30}, {20, 30}});
  // Counted before the call, so that the check sees only the messages this offset adds.
  const int before = timesShown(kParallelMessage);
  Offset_Plane_Boundary(n, 1);
  EXPECT_EQ(timesShown(kParallelMessage), before + 1);
  EXPECT_EQ(linesInUse(), 4) << "no corner of its own for the middle vertex";
  EXPECT_EQ(Drawing_Counts.inUse(yv::kPlaneClass), 1);
}

TEST_F(OffsetPlanes, TheCommandOffsetsPickedPlanesByTheDistanceGiven) {
  plane({{20, 20}, {60, 20}, {60, 60}, {20, 60}});
  clickInDialog(kBothBox);  // both sides off
  typeInDialog(kDistanceField, "1");
  clickInDialog(kDlgOkId);
  click(40, 20);  // the plane, on its edge
  rightClick();   // no further plane
  Offset_Plane_Command(1);
  // The square from 20 to 60 shrinks by 1 on each side.
  EXPECT_EQ(newLines(), square(21, 59));
  EXPECT_EQ(Offset_Options.planeDistance, 1);
}

TEST_F(OffsetPlanes, ABoundaryArcGetsAConcentricArcAndTheLinesBesideItPlainOffsets) {
  // (20, 20) to (40, 20), along the arc about (40, 30) anticlockwise to
  // (40, 40), then to (20, 40) and back.
  const int a = yv::test::makePoint(20, 20), b = yv::test::makePoint(40, 20),
            c = yv::test::makePoint(40, 40), d = yv::test::makePoint(20, 40);
  const int centre = yv::test::makePoint(40, 30);
  const int arc = yv::test::makeCircle(centre, b, c);
  // A negative point number followed by a circle's number makes the side ending at that point an
  // arc: here from b to c along the arc.
  const int n = yv::test::makePlane({a, b, -c, arc, d, a});
  // Read after the boundary's own arc was made, so the next number belongs to the parallel arc.
  const int circlesBefore = Drawing_Counts.highest(yv::kCircleClass);
  Offset_Plane_Boundary(n, 1);
  ASSERT_EQ(Drawing_Counts.highest(yv::kCircleClass), circlesBefore + 1);
  const int m = circlesBefore + 1;
  double ratio = 0, cx = 0, cy = 0, cz = 0, sx = 0, sy = 0, sz = 0, r = 0;
  Get_Circle_Ends_Xyz(m, ratio, cx, cy, cz, sx, sy, sz, r);
  EXPECT_NEAR(cx, 40, 1e-9);
  EXPECT_NEAR(cy, 30, 1e-9);
  // The radius shrinks from 10 to 9 about the same centre, which puts the start of the new arc at
  // y = 30 - 9 = 21.
  EXPECT_NEAR(r, 9, 1e-9) << "the arc runs anticlockwise: its parallel lies inside";
  EXPECT_NEAR(sx, 40, 1e-9);
  EXPECT_NEAR(sy, 21, 1e-9);
  // The level lines still end at x = 40: the arc meets them tangentially straight below and above
  // its centre, so their offsets meet the new arc there without a mitre.
  const std::set<Segment> want = {{{21000, 21000}, {40000, 21000}},
                                  {{21000, 39000}, {40000, 39000}},
                                  {{21000, 21000}, {21000, 39000}}};
  EXPECT_EQ(newLines(), want);
  // The other way round the boundary the arc's parallel lies outside.
  yv::test::clearDrawingState();
  const int a2 = yv::test::makePoint(20, 20), b2 = yv::test::makePoint(40, 20),
            c2 = yv::test::makePoint(40, 40), d2 = yv::test::makePoint(20, 40);
  const int arc2 = yv::test::makeCircle(yv::test::makePoint(40, 30), b2, c2);
  // The same arc is now run from c2 to b2, so the interior lies to the right and the distance has
  // to be negative to reach it.
  const int n2 = yv::test::makePlane({a2, d2, c2, -b2, arc2, a2});
  const int before2 = Drawing_Counts.highest(yv::kCircleClass);
  Offset_Plane_Boundary(n2, -1);
  ASSERT_EQ(Drawing_Counts.highest(yv::kCircleClass), before2 + 1);
  Get_Circle_Ends_Xyz(before2 + 1, ratio, cx, cy, cz, sx, sy, sz, r);
  EXPECT_NEAR(r, 9, 1e-9) << "clockwise along the arc, to the right is inside";
}

}  // namespace
