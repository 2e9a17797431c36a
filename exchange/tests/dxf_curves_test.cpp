// Vertex runs into curve records: a run of two straight vertices is a line,
// a longer one a curve whose chain lists its points, an arc piece as its
// end point + 50,000,000 and its bulge code; the curve's kind, plane angles
// and extents; the records a whole import of the fixture drawings leaves
// (data/write_circles_fixture.py).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/chains.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/utilities.h"
#include "display/curve_words.h"
#include "exchange/dxf_curve_records.h"
#include "exchange/dxf_import_state.h"
#include "exchange/tests/curve_import_fixture.h"

namespace {

namespace cw = yv::curve_words;

class CurveRuns : public yv::test::CurveImportTest {
 protected:
  static yv::Dxf_Curve_Run run(const std::vector<std::array<double, 3>>& points,
                               std::vector<int> bulges = {}) {
    yv::Dxf_Curve_Run r;
    for (const auto& p : points) r.points.insert(r.points.end(), p.begin(), p.end());
    r.count = static_cast<int>(points.size());
    r.bulges = std::move(bulges);
    return r;
  }
  static int kindOf(int n) {
    Load_Curve(n);
    int low = 0, high = 0;
    Split_Halves(Current.curve.rec.w[yv::curve::kKind], low, high);
    return low;
  }
};

TEST_F(CurveRuns, TwoStraightVerticesAreALineAndMoreACurve) {
  int bulge = 0;
  double one = 1.0;
  Bulge_Code(1, one, bulge);
  const struct {
    const char* what;
    yv::Dxf_Curve_Run run;
    yv::Dxf_Run_Made made;
    int lines, curves;
  } cases[] = {
      {"one vertex", run({{0, 0, 0}}), yv::Dxf_Run_Made::kNothing, 0, 0},
      {"two vertices", run({{0, 0, 0}, {10, 0, 0}}), yv::Dxf_Run_Made::kLine, 1, 0},
      {"two with an arc", run({{0, 0, 0}, {10, 0, 0}}, {bulge, 0}), yv::Dxf_Run_Made::kCurve, 0, 1},
      {"three vertices", run({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}), yv::Dxf_Run_Made::kCurve, 0, 1},
  };
  for (const auto& c : cases) {
    yv::test::clearDrawingForFiles();
    int status = 0;
    EXPECT_EQ(yv::dxfMakeCurve(6, c.run, status), c.made) << c.what;
    EXPECT_EQ(status, 0) << c.what;
    EXPECT_EQ(Drawing_Counts.inUse(yv::kLineClass), c.lines) << c.what;
    EXPECT_EQ(static_cast<int>(curves().size()), c.curves) << c.what;
    EXPECT_EQ(Last_Entity.kind, c.made == yv::Dxf_Run_Made::kCurve  ? yv::dxf_entity::kCurve
                                : c.made == yv::Dxf_Run_Made::kLine ? yv::dxf_entity::kLine
                                                                    : 0)
        << c.what;
  }
}

TEST_F(CurveRuns, AnArcPieceEndsAtItsPointAndGivesItsBulge) {
  int word = 0;
  double bulge = 0.5;
  Bulge_Code(1, bulge, word);
  // The second segment (from the second point) is the arc.
  const yv::Dxf_Curve_Run r =
      run({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {20, 10, 0}}, {0, word, 0, 0});
  int status = 0;
  ASSERT_EQ(yv::dxfMakeCurve(6, r, status), yv::Dxf_Run_Made::kCurve);
  const int n = Last_Entity.number;
  const std::vector<int> chain = curveChain(n);
  ASSERT_EQ(chain.size(), 5u);
  EXPECT_EQ(point(chain[0]), (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(point(chain[1]), (std::array<double, 3>{10, 0, 0}));
  EXPECT_TRUE(cw::isArcEnd(chain[2])) << chain[2];
  EXPECT_EQ(point(chain[2] - cw::kArcEndBase), (std::array<double, 3>{20, 0, 0}));
  EXPECT_EQ(chain[3], word);
  double decoded = 0;
  int stored = chain[3];
  Bulge_Code(2, decoded, stored);
  EXPECT_NEAR(decoded, 0.5, 1e-6);
  EXPECT_EQ(point(chain[4]), (std::array<double, 3>{20, 10, 0}));
}

TEST_F(CurveRuns, TheCurveKeepsItsKindPlaneAndExtents) {
  for (const int kind : {6, 34, 94, -1}) {
    yv::test::clearDrawingForFiles();
    yv::Dxf_Curve_Run r = run({{0, 0, 1}, {10, 5, 2}, {-3, 8, 3}});
    r.rotation[0] = 30;
    r.rotation[1] = 45;
    int status = 0;
    ASSERT_EQ(yv::dxfMakeCurve(kind, r, status), yv::Dxf_Run_Made::kCurve) << kind;
    const int n = Last_Entity.number;
    EXPECT_EQ(kindOf(n), kind);
    const Curve_Record& rec = Current.curve.rec;
    EXPECT_EQ(rec.dbl(yv::curve::kAngles), 30) << kind;
    EXPECT_EQ(rec.dbl(yv::curve::kAngles + 2), 45) << kind;
    const yv::Extents_Block e = rec.extents(yv::curve::kExtents);
    const double want[6] = {10, -3, 8, 0, 3, 1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(e.v[i], want[i]) << kind << " word " << i;
    EXPECT_GE(rec.w[yv::curve::kStyle], 0) << kind;
    EXPECT_EQ(curveChain(n).size(), 3u) << kind;
  }
}

}  // namespace
