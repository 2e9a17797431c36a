// Leaders into curves with their arrows: whole imports of the leader
// drawing (data/write_leaders_fixture.py), the path each leader becomes,
// the arrow it is given or not, and leaders longer than 50 vertices.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "database/curve_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "database/utilities.h"
#include "exchange/tests/curve_import_fixture.h"

namespace yv::test {
namespace {

namespace sym = yv::symbol;

constexpr int kPolyline = 6, kSmoothed = 2;
constexpr double kArrowSize = 3.0;  // the style's DIMASZ 2 x DIMSCALE 1.5
constexpr double kNear = 1e-9;

class DxfLeaders : public CurveImportTest {
 protected:
  void SetUp() override {
    CurveImportTest::SetUp();
    ASSERT_EQ(import("leaders_ac1015.dxf"), 0) << said();
  }
  // The curve whose first point lies at (x, 0); 0 when none.
  static int curveAt(double x) {
    for (const int n : curves()) {
      const std::vector<int> chain = curveChain(n);
      if (!chain.empty() && point(chain[0]) == std::array<double, 3>{x, 0, 0}) return n;
    }
    return 0;
  }
  static int kindOf(int n) {
    Load_Curve(n);
    int low = 0, high = 0;
    Split_Halves(Current.curve.rec.w[yv::curve::kKind], low, high);
    return low;
  }
  // The reference symbols (arrows) whose insertion point is (x, 0).
  static std::vector<int> arrowsAt(double x) {
    std::vector<int> out;
    for (int n = 1; n <= highest(kSymbolClass); ++n) {
      Load_Symbol(n);
      const Symbol_Record& r = Current.symbol.rec;
      if (r.w[sym::kCode] != 0 && r.dbl(sym::kPosition) == x && r.dbl(sym::kPosition + 2) == 0)
        out.push_back(n);
    }
    return out;
  }
};

// Each leader's path is one curve through all its vertices: a polyline,
// or a smoothed curve for a spline path.
TEST_F(DxfLeaders, EachPathIsOneCurveThroughItsVertices) {
  const struct {
    const char* what;
    double x;
    int kind, points;
  } cases[] = {{"straight", 0, kPolyline, 3},
               {"spline", 100, kSmoothed, 4},
               {"short first segment", 200, kPolyline, 3},
               {"block arrow", 300, kPolyline, 3},
               {"hook line", 400, kPolyline, 4},
               {"60 vertices", 500, kPolyline, 60},
               {"no arrowhead", 600, kPolyline, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int n = curveAt(c.x);
    ASSERT_NE(n, 0);
    EXPECT_EQ(kindOf(n), c.kind);
    EXPECT_EQ(curveChain(n).size(), static_cast<std::size_t>(c.points));
  }
}

// Every vertex of a long leader is kept, the 51st to the 60th too.
TEST_F(DxfLeaders, ALeaderOfSixtyVerticesKeepsThemAll) {
  const int n = curveAt(500);
  ASSERT_NE(n, 0);
  const std::vector<int> chain = curveChain(n);
  ASSERT_EQ(chain.size(), 60u);
  for (int i = 0; i < 60; ++i)
    EXPECT_EQ(point(chain[static_cast<std::size_t>(i)]),
              (std::array<double, 3>{500.0 + i, (i % 2) * 5.0, 0}))
        << "vertex " << i;
}

// The hook line: a vertex one arrow size before the last one, against the
// leader's horizontal direction; the last vertex stays last.
TEST_F(DxfLeaders, TheHookLineEndsThePathWithASegmentOneArrowLong) {
  const int n = curveAt(400);
  ASSERT_NE(n, 0);
  const std::vector<int> chain = curveChain(n);
  ASSERT_EQ(chain.size(), 4u);
  EXPECT_EQ(point(chain[1]), (std::array<double, 3>{420, 10, 0}));
  EXPECT_EQ(point(chain[2]), (std::array<double, 3>{440 - kArrowSize, 10, 0}));
  EXPECT_EQ(point(chain[3]), (std::array<double, 3>{440, 10, 0}));
}

// The arrow: the program's own at the tip, pointing back along the first
// segment, one arrow size large; the style's block when it names one; none
// without the arrowhead flag or when the first segment is shorter than
// twice the arrow.
TEST_F(DxfLeaders, TheArrowIsPlacedAtTheTipOrLeftOff) {
  const double pointingBack = 180 + std::atan2(10.0, 20.0) * 180 / 3.14159265358979323846;
  const struct {
    const char* what;
    double x;
    const char* name;  // nullptr: no arrow
  } cases[] = {{"straight", 0, "DIMARROW|"},
               {"spline", 100, "DIMARROW|"},
               {"short first segment", 200, nullptr},
               {"block arrow", 300, "MYARROW|"},
               {"60 vertices, first segment 5.1 long", 500, nullptr},
               {"no arrowhead", 600, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<int> arrows = arrowsAt(c.x);
    if (c.name == nullptr) {
      EXPECT_TRUE(arrows.empty());
      continue;
    }
    ASSERT_EQ(arrows.size(), 1u);
    const int n = arrows[0];
    const std::string text = symbolText(n);
    const std::string name = c.name;
    ASSERT_GE(text.size(), name.size()) << text;
    EXPECT_EQ(text.substr(text.size() - name.size()), name) << text;
    Load_Symbol(n);
    EXPECT_EQ(Current.symbol.rec.w[sym::kCode], 998);
    EXPECT_NEAR(Current.symbol.rec.dbl(sym::kHeight), kArrowSize, kNear);
    if (c.x == 0) {
      int cosine = 0, sine = 0;
      Split_Halves(Current.symbol.rec.w[sym::kDirection], cosine, sine);
      const double a = pointingBack * 3.14159265358979323846 / 180;
      EXPECT_NEAR(cosine, std::lround(std::cos(a) * 10000), 1);
      EXPECT_NEAR(sine, std::lround(std::sin(a) * 10000), 1);
    }
  }
}

}  // namespace
}  // namespace yv::test
