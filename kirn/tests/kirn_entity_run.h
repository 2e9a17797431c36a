#pragma once
// KIRN programs that make and change entities: a run with an undo journal
// of its own, and what the drawing holds afterwards.
#include <filesystem>
#include <set>
#include <tuple>

#include "base/units.h"
#include "console/drawing_counts.h"
#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/journal.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/drawing_state_reset.h"
#include "kirn/tests/kirn_run.h"

namespace yv::test {

class KirnEntityRun : public KirnRun {
 protected:
  void SetUp() override {
    KirnRun::SetUp();
    clearDrawingState();
    Reset_Pens_And_Layers();  // layer 1 current and shown, as a new drawing has it
    ASSERT_EQ(yv::journal::openAt((folder / yv::journal::kFileName).string()), 0);
  }
  void TearDown() override {
    Close_Unit(yv::journal::kUnit);
    KirnRun::TearDown();
  }
  static int inUse(int cls) { return Drawing_Counts.inUse(cls); }
  // The (x, y, z) of every point in use.
  static std::set<std::tuple<double, double, double>> pointsInUse() {
    std::set<std::tuple<double, double, double>> points;
    for (int p = 1; p <= Drawing_Counts.highest(1); ++p) {
      if (Point_Exists(p) != 0) continue;
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(p, x, y, z);
      points.insert({x, y, z});
    }
    return points;
  }
};

}  // namespace yv::test
