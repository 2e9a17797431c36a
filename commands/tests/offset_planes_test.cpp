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
    std::vector<int> outline;
    for (const Xy& p : at) outline.push_back(yv::test::makePoint(p.x, p.y));
    outline.push_back(outline.front());
    return yv::test::makePlane(outline);
  }
  // The new lines as sorted pairs of rounded ends.
  using Segment = std::pair<std::pair<long, long>, std::pair<long, long>>;
  static std::set<Segment> newLines() {
    std::set<Segment> out;
    for (int n = 1; n <= highestLine(); ++n) {
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      if (p1 == 0) continue;
      const auto e = ends(n);
      std::pair<long, long> a{std::lround(e.x1 * 1000), std::lround(e.y1 * 1000)};
      std::pair<long, long> b{std::lround(e.x2 * 1000), std::lround(e.y2 * 1000)};
      if (b < a) std::swap(a, b);
      out.insert({a, b});
    }
    return out;
  }
  static std::set<Segment> square(double lo, double hi) {
    const long l = std::lround(lo * 1000), h = std::lround(hi * 1000);
    return {{{l, l}, {h, l}}, {{h, l}, {h, h}}, {{l, h}, {h, h}}, {{l, l}, {l, h}}};
  }
};

TEST_F(OffsetPlanes, ASquareTraversedAnticlockwiseGetsItsParallelInsideOrOutside) {
  const struct {
    const char* what;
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
  std::set<Segment> want = square(21, 29);
  const std::set<Segment> outer = square(19, 31);
  want.insert(outer.begin(), outer.end());
  EXPECT_EQ(newLines(), want);
  Undo_Steps(1);
  EXPECT_EQ(linesInUse(), 0);
}

TEST_F(OffsetPlanes, AVertexOnAStraightSideIsLeftOutWithMessage54Once) {
  const int n = plane({{20, 20}, {25, 20}, {30, 20}, {30, 30}, {20, 30}});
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
  EXPECT_EQ(newLines(), square(21, 59));
  EXPECT_EQ(Offset_Options.planeDistance, 1);
}

}  // namespace
