// The registration of a plane with the points its outline uses: the
// points of a curve piece (Update_Plane_Point_Refs), and no circle for a
// curve piece or a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "database/chains.h"
#include "database/entity_class.h"
#include "database/journalled_puts.h"
#include "database/plane_record.h"
#include "database/tests/entity_makers.h"
#include "solids/plane_modify.h"
#include "solids/tests/trace_fixture.h"

namespace {

using W = std::vector<int>;
using yv::test::makeCircle;
using yv::test::makeCurve;
using yv::test::makePoint;
constexpr int J = -32000;

class PlanePointRefs : public tracetest::TraceTest {
 protected:
  static bool refers(int point, int n) {
    const W w = yv::chainWords(point);
    return std::find(w.begin(), w.end(), yv::kPlaneWordBase + n) != w.end();
  }
};

TEST_F(PlanePointRefs, UpdatePlanePointRefsRegistersAndLetsGoOfACurvesPoints) {
  const int p = makePoint(10, 10), q = makePoint(30, 10), r = makePoint(50, 20);
  const int curve = makeCurve({p, q, r});
  const int n = yv::test::makePlane({p, makePoint(50, 50), r, p});
  Update_Plane_Point_Refs(1, curve, n);
  EXPECT_TRUE(refers(q, n));
  Update_Plane_Point_Refs(0, curve, n);
  EXPECT_FALSE(refers(q, n) || refers(p, n));
}

// A curve piece registers the plane with the curve's points, never with
// the circle of the same number; a jump names no circle.
TEST_F(PlanePointRefs, AnOutlinesCurvePieceAndJumpsRegisterNoCircle) {
  const int a = makePoint(20, 20), b = makePoint(80, 20), c = makePoint(80, 80),
            d = makePoint(20, 80);
  const int bend = makePoint(100, 50);
  const int curve = makeCurve({b, bend, c});
  const int centre = makePoint(50, 50);
  ASSERT_EQ(makeCircle(centre, makePoint(60, 50)), curve) << "a circle of the curve's number";
  const int h = makePoint(40, 40), i = makePoint(45, 40), k = makePoint(45, 45);
  const W words{a, b, -c, -curve, d, a, -h, J, i, k, h, -a, J};
  const int n = yv::test::makePlaneWithChain(0, words, [](Plane_Record&) {});
  Register_Plane_Points(n);
  EXPECT_TRUE(refers(bend, n));
  EXPECT_TRUE(refers(k, n));
  EXPECT_FALSE(refers(centre, n));
}

}  // namespace
