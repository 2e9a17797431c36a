// Length and area of circles, arcs and ellipses.
#include "attributes/circle_measures.h"

#include <gtest/gtest.h>

#include <numbers>

#include "database/circle_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"

namespace {

using namespace yv::test;
// Taken at double precision, so the expected values add no error that matters beside the 1e-9
// tolerance.
constexpr double kPi = std::numbers::pi;

class CircleMeasures : public FreshJournal {
 protected:
  // Works through the shared Current.circle: the record is loaded, its ratio word changed and the
  // record put back. The ratio is kept as an integer in units of 1/kRatioScale, and the cast drops
  // any fraction.
  static void setRatio(int n, double ratio) {
    Load_Circle(n);
    Current.circle.rec.w[yv::circle::kRatio] = static_cast<int>(ratio * yv::circle::kRatioScale);
    Put_Circle(n);
  }
};

TEST_F(CircleMeasures, LengthIsRadiusSweepAndRatioAreaOnlyOfAFullRoundCircle) {
  struct Case {
    const char* what;
    double endX, endY;  // end point; at the start point: a full turn
    double ratio;
    // The length is 2 pi r times the swept share times the ratio: the elliptic quarter arc gives
    // 62.83 / 4 * 0.5 = 7.854.
    double length, area;
  } cases[] = {
      {"a full circle", 10, 0, 1.0, 2 * kPi * 10, kPi * 100},
      {"a quarter arc", 0, 10, 1.0, kPi * 10 / 2, 0.0},
      {"a half arc", -10, 0, 1.0, kPi * 10, 0.0},
      {"a full ellipse of ratio one half", 10, 0, 0.5, kPi * 10, 0.0},
      {"an elliptic quarter arc", 0, 10, 0.5, kPi * 10 / 4, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int centre = makePoint(0, 0), start = makePoint(10, 0);
    const int end = c.endX == 10 && c.endY == 0 ? 0 : makePoint(c.endX, c.endY);
    const int n = makeCircle(centre, start, end);
    if (c.ratio != 1.0) setRatio(n, c.ratio);
    // No expected value is negative, so an output left unwritten fails.
    double length = -1, area = -1;
    Circle_Length_Area(n, length, area);
    EXPECT_NEAR(length, c.length, 1e-9);
    EXPECT_NEAR(area, c.area, 1e-9);
  }
}

}  // namespace
