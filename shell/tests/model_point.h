#pragma once
// A position of the drawing in model units, where a run clicks.

namespace frametest {
struct Model_Point {
  double x, y;
};
}  // namespace frametest
