// A composite line type whose own pattern length is 0 (a compound style of
// a line-style file read without a scale) still draws its components as
// parallel lines: its length is no pattern too fine to show, on a single
// line and along a curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "graphics/composite_line_types.h"
#include "graphics/device_primitives.h"
#include "graphics/kernel_device.h"
#include "graphics/line_patterns.h"
#include "graphics/tests/composite_samples.h"
#include "graphics/tests/pattern_fixture.h"

namespace {

using yv::test::Piece;

class CompositeWithoutLength : public yv::test::PatternTest {
 protected:
  void SetUp() override {
    PatternTest::SetUp();
    Composite_State = {};
    Arc_Pattern_State = {};
  }
  void TearDown() override {
    Arc_Pattern_State = {};
    Composite_State = {};
    PatternTest::TearDown();
  }
};

TEST_F(CompositeWithoutLength, ItsComponentsAreDrawnAtTheirOffsets) {
  const struct Case {
    const char* what;
    double length;
    bool curve;
  } cases[] = {
      {"no length, a line", 0.0, false},
      {"no length, a curve", 0.0, true},
      {"a length, a line", 10.0, false},
  };
  for (const Case& c : cases) {
    yv::test::deviceCalls().clear();
    Composite_State = {};
    Pen_State.colourCode = yv::test::addType(
        yv::test::compositeSample("PIPE", {{0, 3.0}, {0, 0.0}, {0, -3.0}}, {}, c.length));
    Arc_Pattern_State.curveMode = c.curve ? 1 : 0;
    polyline({{10, 50}, {60, 50}});
    if (c.curve) End_Composite_Polyline();
    flush_polyline();
    std::vector<int> rows;
    for (const Piece& p : pieces())
      if (p.y1 == p.y2 && p.x1 != p.x2) rows.push_back(p.y1);
    // Three lines, one a component, 3 pixels apart.
    EXPECT_EQ(rows.size(), 3u) << c.what;
    for (const int y : {47, 50, 53})
      EXPECT_EQ(std::count(rows.begin(), rows.end(), y), 1) << c.what << ": row " << y;
  }
}

}  // namespace
