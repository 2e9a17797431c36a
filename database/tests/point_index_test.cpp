// The point index under the nearest-point, coincident-point and nearest-line
// searches: through random edits of every sort that moves points and lines
// (stores, moves, re-pointed and deleted lines, deleted points, undo, redo,
// a clear of the drawing) the searches give exactly what the plain scan of
// every point and line gives, and the index is not built afresh for it.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/nearest_point.h"
#include "database/point_index.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/tests/entity_makers.h"
#include "database/tests/front_view.h"
#include "database/tests/journal_fixture.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"

namespace {

using namespace yv;
using namespace yv::test;

// What the three searches answer at one position.
struct Answers {
  int point = 0, merged = 0, lineCount = 0, nearestLine = 0;
  double px = 0, py = 0;
  bool operator==(const Answers&) const = default;
};

Answers searchAt(double x, double y) {
  Answers a;
  double px = x, py = y, pz = 0.0;
  Find_Nearest_Point(px, py, pz, a.point, 2.0f);
  a.px = px, a.py = py;
  double mx = x, my = y, mz = 0.0;
  Find_Merge_Point(mx, my, mz, a.merged, 0.5);
  double lx = x, ly = y, lz = 0.0;
  Find_Nearest_Line(lx, ly, lz, a.lineCount, nearest_line::kCountOnly);
  Find_Nearest_Line(lx, ly, lz, a.nearestLine, nearest_line::kNearestAtOnce);
  return a;
}

class PointIndex : public FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    resetLayerTable();
    Drawing_Scale_Common.displaySize = 0.05;
    Point_Switches.pointMerge = 1;
  }

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  double coordinate() { return std::uniform_real_distribution<double>(0.0, side_)(rng_); }
  std::vector<int> live(int cls) {
    std::vector<int> out;
    for (int n = 1; n <= Drawing_Counts.highest(cls); ++n) {
      if (cls == kPointClass && Point_Exists(n) != 0) continue;
      if (cls == kLineClass) {
        int a = 0, b = 0;
        Get_Line_Points(n, a, b);
        if (a <= 0) continue;
      }
      out.push_back(n);
    }
    return out;
  }
  int any(const std::vector<int>& v) {
    return v[static_cast<std::size_t>(pick(static_cast<int>(v.size())))];
  }

  // One random change, as the commands make them.
  void edit() {
    const std::vector<int> points = live(kPointClass), lines = live(kLineClass);
    switch (points.size() < 4 ? 0 : pick(8)) {
      case 0:
      case 1:
        makeLine(makePoint(coordinate(), coordinate()), makePoint(coordinate(), coordinate()));
        break;
      case 2:
      case 7: {
        int n = any(points);
        double x = coordinate(), y = coordinate(), z = 0.0;
        if (pick(2) == 0)
          Set_Point_Position(x, y, z, n, 0.5);
        else
          Move_Point_Record(x, y, z, n);
        break;
      }
      case 3:
        if (!lines.empty()) entityOperation(kLineClass, any(lines), entity_mode::kDeleteJournalled);
        break;
      case 4: Point_Entities_Operation(any(points), entity_mode::kDeleteJournalled); break;
      case 5:
        if (!lines.empty()) {
          const int pair[2] = {any(points), any(points)};
          if (pair[0] != pair[1]) Replace_Line_Points(any(lines), pair);
        }
        break;
      default: makePoint(coordinate(), coordinate()); break;
    }
  }

  // Positions near every point, at the middle of every line and anywhere.
  std::vector<std::pair<double, double>> positions() {
    std::vector<std::pair<double, double>> out;
    const double s = Drawing_Scale_Common.displaySize;
    std::uniform_real_distribution<double> off(-1.5 * s, 1.5 * s);
    for (int p : live(kPointClass)) {
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(p, x, y, z);
      out.emplace_back(x + off(rng_), y + off(rng_));
    }
    for (int n : live(kLineClass)) {
      int a = 0, b = 0;
      Get_Line_Points(n, a, b);
      double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
      Get_Point_Xyz(a, x1, y1, z1);
      Get_Point_Xyz(b, x2, y2, z2);
      out.emplace_back((x1 + x2) / 2 + off(rng_), (y1 + y2) / 2 + off(rng_));
    }
    for (int i = 0; i < 40; ++i) out.emplace_back(coordinate(), coordinate());
    return out;
  }

  // Every search through the index against the plain scan.
  void expectSameAnswers(const char* when) {
    int hits = 0;
    for (const auto& [x, y] : positions()) {
      point_index::setEnabled(true);
      const Answers indexed = searchAt(x, y);
      point_index::setEnabled(false);
      const Answers plain = searchAt(x, y);
      point_index::setEnabled(true);
      ASSERT_TRUE(indexed == plain)
          << when << " at " << x << ", " << y << ": point " << indexed.point << " / " << plain.point
          << ", merged " << indexed.merged << " / " << plain.merged << ", lines "
          << indexed.lineCount << " / " << plain.lineCount << ", nearest line "
          << indexed.nearestLine << " / " << plain.nearestLine;
      hits += plain.point > 0 || plain.lineCount > 0 ? 1 : 0;
    }
    EXPECT_GT(hits, 0) << when << ": some positions meet points or lines";
  }

  std::mt19937 rng_{17};
  double side_ = 40.0;  // the drawing's square
};

TEST_F(PointIndex, SearchesAnswerAsThePlainScanThroughEveryEdit) {
  for (int i = 0; i < 150; ++i) edit();
  expectSameAnswers("after the first edits");
  ASSERT_TRUE(point_index::isBuilt());
  int steps = 0;
  for (int i = 0; i < 40; ++i) {
    Journal_Step(0);
    edit();
    ++steps;
    expectSameAnswers("between edits");
    ASSERT_FALSE(HasFatalFailure()) << "edit " << i;
  }
  EXPECT_TRUE(point_index::isBuilt()) << "kept, not built afresh";
  for (int i = 0; i < steps; ++i) {
    Undo_Steps(1);
    expectSameAnswers("undoing");
    ASSERT_FALSE(HasFatalFailure());
  }
  expectSameAnswers("all undone");
  for (int i = 0; i < steps; ++i) {
    Redo_Steps(1);
    expectSameAnswers("redoing");
    ASSERT_FALSE(HasFatalFailure());
  }
}

TEST_F(PointIndex, ClearingTheDrawingEmptiesTheIndex) {
  for (int i = 0; i < 60; ++i) edit();
  expectSameAnswers("before the clear");
  clearDrawingState();
  EXPECT_FALSE(point_index::isBuilt());
  EXPECT_EQ(searchAt(10, 10).point, 0);
  for (int i = 0; i < 60; ++i) edit();
  expectSameAnswers("in the new drawing");
}

TEST_F(PointIndex, AZoomFarInOrOutServesTheNewPickSize) {
  side_ = 400.0;  // sparse enough that no pick meets two points at once
  for (int i = 0; i < 120; ++i) edit();
  for (double size : {0.05, 2.0, 0.001, 0.05}) {
    Drawing_Scale_Common.displaySize = size;
    expectSameAnswers("after a zoom");
    ASSERT_FALSE(HasFatalFailure()) << "pick size " << size;
  }
}

// Points written straight into the store past the numbers the index has
// seen (the gap below filled later), and a damaged line that names a point
// far beyond the drawing.
TEST_F(PointIndex, NumbersTheIndexHasNotSeenAreTakenAtTheNextSearch) {
  for (int i = 0; i < 30; ++i) edit();
  expectSameAnswers("at first");
  const int high = Drawing_Counts.highest(kPointClass);
  Drawing_Counts.highest(kPointClass) = high + 3;
  Put_Point_Xyz(high + 3, 5.0, 5.0, 0.0);
  Put_Point_Xyz(high + 1, 7.0, 31.0, 0.0);
  Put_Point_Xyz(high + 2, 29.0, 3.0, 0.0);
  const int line = makeLine(high + 1, high + 2);
  ASSERT_GT(line, 0);
  Put_Line_Points(line, high + 3, 1 << 28);
  expectSameAnswers("after the straight writes");
}

// In a view from the front the pick's neighbours in the view are not its
// neighbours in the model's plane: the searches scan.
TEST_F(PointIndex, AViewFromTheFrontIsSearchedByTheScan) {
  for (int i = 0; i < 20; ++i) edit();
  expectSameAnswers("in the plain view");
  ASSERT_TRUE(point_index::isBuilt());
  // Upright at x 5, y 30: seen from the front it passes through (5, 5).
  const int line = makeLine(makePoint(5.0, 30.0, 0.0), makePoint(5.0, 30.0, 10.0));
  useFrontView();
  double x = 5.0, y = 0.0, z = 5.0;
  int found = 0;
  Find_Nearest_Line(x, y, z, found, nearest_line::kNearestAtOnce);
  EXPECT_EQ(found, line);
  usePlainView();
}

}  // namespace
