#pragma once
// A cleared drawing for the import's converters: the exchange fixture's
// catalogue and text window, an empty drawing with its layer table, the
// import's point tolerance, and the current attributes of an item on layer
// 1 in pen 7.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <optional>
#include <vector>

#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
#include "exchange/dxf_converters.h"
#include "exchange/dxf_import_state.h"
#include "exchange/tests/exchange_fixture.h"
#include "exchange/tests/temp_data_home.h"
#include "files/tests/cleared_drawing.h"
#include "shell/text_slots.h"

namespace yv::test {

class ImportDrawingTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    // A work folder of the test's own: an import finds and may write back
    // the settings files there, never in the user's own work folder.
    importHome_.emplace("yv_import_drawing_home");
    connectHooks(true);
    clearDrawingForFiles();
    Dxf_Import_State.tolerance = kDxfPointTolerance;
    dxfTakeAttributes(1, 7, 0, 0);
  }
  void TearDown() override {
    importHome_.reset();
    ExchangeTest::TearDown();
  }
  static int highest(int cls) { return Drawing_Counts.highest(cls); }
  static std::array<double, 3> point(int n) {
    std::array<double, 3> p{};
    Get_Point_Xyz(n, p[0], p[1], p[2]);
    return p;
  }
  // The two point numbers of each line, in order.
  static std::vector<std::pair<int, int>> linePoints() {
    std::vector<std::pair<int, int>> out;
    for (int n = 1; n <= highest(kLineClass); ++n) {
      int a = 0, b = 0;
      Get_Line_Points(n, a, b);
      out.emplace_back(a, b);
    }
    return out;
  }
  static std::vector<int> planeChain(int n) { return chainWords(n + Chains.planeOffset); }
  // A line between two points of z 0, as the import makes one.
  static void add(double x1, double y1, double x2, double y2) {
    const double points[6] = {x1, y1, 0, x2, y2, 0};
    int pair[2] = {}, status = 0;
    Dxf_Add_Line(points, pair, status);
    EXPECT_EQ(status, 0);
  }
  std::optional<TempDataHome> importHome_;
};

}  // namespace yv::test
