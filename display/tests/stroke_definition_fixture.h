/*
 * Hooks the kernel device's fill callback so that each polygon's vertices and style go into one
 * list shared by the tests, which SetUp empties.
 */
#pragma once
// The kernel recorder of the definition drawer's tests, which also sees the
// polygon fills.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "database/pens.h"
#include "display/tests/definition_words.h"
#include "graphics/tests/kernel_fixture.h"

namespace yv::test {

struct Recorded_Fill {
  std::vector<std::pair<int, int>> vertices;
  int style;
};

inline std::vector<Recorded_Fill>& recordedFills() {
  static std::vector<Recorded_Fill> fills;
  return fills;
}

class StrokeDefinitionTest : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    yv::resetPenTables();
    recordedFills().clear();
    // The coordinate arrays are copied point by point, so a recorded fill outlives the call that
    // passed them.
    kernelDevice().fill = [](int n, const int* xs, const int* ys, int style) {
      Recorded_Fill f{{}, style};
      for (int i = 0; i < n; ++i) f.vertices.emplace_back(xs[i], ys[i]);
      recordedFills().push_back(f);
    };
  }
};

}  // namespace yv::test
