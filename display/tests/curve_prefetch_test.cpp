// Asking for curves ahead of their drawing reads only pages that exist and
// changes nothing: curves before the first and past the last, in an empty
// drawing, and a curve whose first word is no point.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "display/curve_prefetch.h"
#include "display/tests/curve_fixture.h"

namespace {

using namespace yv;
using namespace yv::test;

class CurvePrefetch : public CurveTest {
 protected:
  static std::vector<std::vector<std::array<double, 3>>> rowsOfAll(const std::vector<int>& curves) {
    std::vector<std::vector<std::array<double, 3>>> rows;
    for (int n : curves) rows.push_back(rowsOf(n));
    return rows;
  }
};

TEST_F(CurvePrefetch, AskingAheadChangesNothing) {
  const int numbers[] = {-3, 0, 1, 2, 3, 4, 1 << 20, 1 << 30};
  for (int n : numbers) {
    curveRecordAhead(n);
    curveChainAhead(n);
  }
  const int a = makePoint(10, 10), b = makePoint(50, 40), c = makePoint(90, 10);
  const std::vector<int> curves = {curveOfWords(6, {a, b, c}), curveOfWords(-1, {a, b, c}),
                                   curveOfWords(6, {curve_words::kArcEndBase + c, b, a})};
  const auto before = rowsOfAll(curves);
  for (int n : numbers) {
    curveRecordAhead(n);
    curveChainAhead(n);
  }
  EXPECT_EQ(rowsOfAll(curves), before);
  EXPECT_EQ(before[0].size(), 3u);
}

}  // namespace
