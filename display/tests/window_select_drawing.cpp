// The drawing part of the window selection tests, kept apart from the
// display headers the drawing makers cannot be compiled with.
#include <cstdlib>
#include <vector>

#include "database/chains.h"
#include "database/tests/entity_makers.h"

namespace windowtest {
int addCurve(int kind, const std::vector<double>& xy);
void dropCurvePoint(int n, int i);

// A curve of the kind through the points (x, y pairs) on z = 0.
int addCurve(int kind, const std::vector<double>& xy) {
  std::vector<int> points;
  for (std::size_t i = 0; i + 1 < xy.size(); i += 2)
    points.push_back(yv::test::makePoint(xy[i], xy[i + 1]));
  const int n = yv::test::makeCurve(points);
  Load_Curve(n);
  Current.curve.rec.w[yv::curve::kKind] = kind;
  Put_Curve(n);
  return n;
}

// Deletes the record of point i (from 0) of curve n.
void dropCurvePoint(int n, int i) {
  const std::vector<int> words = yv::chainWords(n + Chains.curveOffset);
  Delete_Point_Record(std::abs(words.at(static_cast<std::size_t>(i))));
}
}  // namespace windowtest
