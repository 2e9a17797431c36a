#pragma once
// The display device on a memory window, with the view showing it whole,
// and the entity passes of the regeneration recorded as they start.
#include <gtest/gtest.h>

#include <vector>

#include "bridge/bridge_hooks.h"
#include "console/output_areas.h"
#include "database/int_stacks.h"
#include "database/pens.h"
#include "display/regeneration.h"
#include "graphics/device_records.h"
#include "graphics/device_startup.h"
#include "display/tests/memory_display.h"
#include "graphics/tests/kernel_view.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"

namespace regentest {

struct Pass {
  int area, pen;
  bool operator==(const Pass&) const = default;
};

inline std::vector<Pass>& passes() {
  static std::vector<Pass> seen;
  return seen;
}

class Regeneration : public ::testing::Test {
 protected:
  static constexpr int kWidth = 160, kHeight = 100, kDrawingArea = 1;
  void SetUp() override {
    yv::test::startMemoryDisplay(kWidth, kHeight);
    passes().clear();
    yv::observeEntityPasses([](int area, int pen) { passes().push_back({area, pen}); });
  }
  void TearDown() override {
    yv::observeEntityPasses(nullptr);
    if (Device_State.initialised != 0) closeg();
  }
};

}  // namespace regentest
