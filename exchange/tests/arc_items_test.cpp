// ARC items of a file ezdxf wrote, read by the arc reader and handed out
// by the arc accessor: centre, radius and angles in radians.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

#include "exchange/curve_accessors.h"
#include "exchange/tests/reader_fixture.h"

namespace yv::test {
namespace {

constexpr double kPi = std::numbers::pi;

using ArcItems = ReaderTest;

TEST_F(ArcItems, ArcsOfTheFileComeOutOfTheArcAccessor) {
  open(fixture("segments_arcs_ac1015.dxf"));
  struct Case {
    double centre[3], radius, start, end;
  } cases[] = {
      {{1, 2, 0}, 3, 10, 100},
      {{-4, 5, 0}, 0.5, 270, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    ASSERT_EQ(next(), ITYPE_ARC);
    double rotation[3], centre[3], radius, start, end, defaultWidth;
    int layer, pen, style, width, more;
    rdwg_get_arc(rotation, centre, radius, start, end, layer, pen, style, width, defaultWidth,
                 more);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(centre[i], c.centre[i], 1e-9);
    EXPECT_NEAR(radius, c.radius, 1e-12);
    EXPECT_NEAR(start, c.start * kPi / 180, 1e-9);
    EXPECT_NEAR(end, c.end * kPi / 180, 1e-9);
    EXPECT_EQ(more, 0);
  }
  // An extruded arc: its rotation angles describe the plane.
  ASSERT_EQ(next(), ITYPE_ARC);
  double rotation[3], centre[3], radius, start, end, defaultWidth;
  int layer, pen, style, width, more;
  rdwg_get_arc(rotation, centre, radius, start, end, layer, pen, style, width, defaultWidth, more);
  EXPECT_NEAR(radius, 2, 1e-12);
  EXPECT_NE(std::fabs(rotation[0]) + std::fabs(rotation[1]) + std::fabs(rotation[2]), 0);
}

}  // namespace
}  // namespace yv::test
