#pragma once
// A cleared drawing with an empty boundary table of a solid fill, and the
// helpers that fill the table: stored points, edges and rows.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "exchange/curve_accessors.h"
#include "exchange/dxf_point_store.h"
#include "exchange/hatch_loops.h"
#include "exchange/import_item_state.h"
#include "exchange/tests/import_drawing_fixture.h"

namespace yv::test {

class HatchTableTest : public ImportDrawingTest {
 protected:
  void SetUp() override {
    ImportDrawingTest::SetUp();
    rdwg_free_boundary_table();
    Rdwg_Hatch.solidFill = 1;
  }
  void TearDown() override {
    Rdwg_Hatch = {};
    ImportDrawingTest::TearDown();
  }
  // Stores the points (x, y pairs at z 0) and gives their numbers.
  static std::vector<int> store(const std::vector<std::pair<double, double>>& xy) {
    std::vector<int> numbers;
    for (const auto& [x, y] : xy) {
      const double p[3]{x, y, 0};
      int n = 0, status = 0;
      Dxf_Store_Points(p, &n, 1, status, 100);
      EXPECT_EQ(status, 0);
      numbers.push_back(n);
    }
    return numbers;
  }
  static Rdwg_Hatch_Edge edge(int start, int end, int kind = yv::hatch_edge::kStraight,
                              int third = 0, int group = 0) {
    Rdwg_Hatch_Edge e;
    e.start = start, e.end = end, e.kind = kind, e.third = third, e.group = group;
    return e;
  }
};

}  // namespace yv::test
