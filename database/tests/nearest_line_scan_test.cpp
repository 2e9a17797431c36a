// The nearest-line search over many lines against the plain definition:
// every shown line whose segment test gives a squared distance below
// (2 x pick size)^2 counts, the last of the nearest is found. The search
// passes over far lines before measuring them; this checks that it never
// passes over one that the plain measure takes, in the fixed points and in
// the point store, for long, short and tiny lines.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/layers.h"
#include "database/nearest_entities.h"
#include "database/point_store.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"

namespace {

using namespace yv;
using namespace yv::test;

class NearestLineScan : public FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    resetLayerTable();
  }
  // Lines of the given lengths at random places in a square of the side.
  void addLines(std::mt19937& rng, int count, double side, double length) {
    std::uniform_real_distribution<double> at(0.0, side), turn(0.0, 6.283185307179586);
    for (int i = 0; i < count; ++i) {
      const double x = at(rng), y = at(rng), a = turn(rng);
      makeLine(makePoint(x, y), makePoint(x + length * std::cos(a), y + length * std::sin(a)));
    }
  }
  // The plain measure: count and last nearest line.
  static void plainSearch(double x, double y, int& count, int& nearest) {
    const double r = 2.0 * Drawing_Scale_Common.displaySize;
    double u = 0, v = 0;
    View_Project_Point(x, y, 0.0, u, v);
    count = nearest = 0;
    double best = r;
    int first = 0, last = 0;
    Kind_Number_Range(kLineClass, first, last);
    for (int n = std::max(first, 1); n <= last; ++n) {
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      if (p1 <= 0 || p2 <= 0) continue;
      double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      Get_Point_In_View(p1, x1, y1);
      Get_Point_In_View(p2, x2, y2);
      const double d2 = nearest::segmentDistance2(u, v, x1, y1, x2, y2, r);
      if (d2 < 0.0 || d2 >= r * r) continue;
      ++count;
      if (std::sqrt(d2) <= best) best = std::sqrt(d2), nearest = n;
    }
  }
};

TEST_F(NearestLineScan, FindsWhatThePlainMeasureFinds) {
  const struct {
    const char* what;
    double side, length;
    int lines;
  } cases[] = {
      {"long lines crossing each other", 100.0, 60.0, 1500},
      {"short lines", 60.0, 3.0, 1500},
      {"tiny lines", 20.0, 0.6, 400},
      {"a wide drawing", 1.0e6, 4.0e5, 300},
  };
  std::mt19937 rng(2024);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    addLines(rng, c.lines, c.side, c.length);
    std::uniform_real_distribution<double> at(0.0, c.side), along(0.0, 1.0), off(-3.0, 3.0);
    std::uniform_int_distribution<int> someLine(1, Drawing_Counts.highest(kLineClass));
    int hits = 0;
    for (int pick = 0; pick < 150; ++pick) {
      // Every other pick lands a little off a point of some line.
      double x = at(rng), y = at(rng);
      if (pick % 2 == 1) {
        int p1 = 0, p2 = 0;
        Get_Line_Points(someLine(rng), p1, p2);
        double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
        Get_Point_Xyz(p1, x1, y1, z1);
        Get_Point_Xyz(p2, x2, y2, z2);
        const double t = along(rng);
        x = x1 + t * (x2 - x1) + off(rng);
        y = y1 + t * (y2 - y1) + off(rng);
      }
      int count = 0, nearest = 0;
      plainSearch(x, y, count, nearest);
      double px = x, py = y, pz = 0.0;
      int found = -1;
      Find_Nearest_Line(px, py, pz, found, nearest_line::kCountOnly);
      ASSERT_EQ(found, count) << "pick at " << x << ", " << y;
      Find_Nearest_Line(px, py, pz, found, nearest_line::kNearestAtOnce);
      ASSERT_EQ(found, nearest) << "pick at " << x << ", " << y;
      hits += count > 0 ? 1 : 0;
    }
    EXPECT_GT(hits, 0) << "some picks meet lines";
  }
  EXPECT_GT(Drawing_Counts.highest(kPointClass), yv::kFixedPointLast) << "points in the store";
}

}  // namespace
