#pragma once
// A small drawing on a headless drawing window for the point input: two
// lines meeting at (40, 10), a circle of radius 20 about (130, 50) that a
// third line crosses at y = 60, a quarter arc and a point of its own,
// with the user's clicks given as the input waits for them.
#include <gtest/gtest.h>

#include <deque>

#include "console/point_input.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/point_store.h"
#include "database/tests/entity_makers.h"
#include "database/tests/pick_fixture.h"
#include "graphics/pen_state.h"
#include "graphics/tests/pick_script.h"
#include "kirn/kirn_running.h"

namespace yv::test {

class SnapTest : public PickTest {
 protected:
  static constexpr int kNoPointHere = 171, kOutsideLimits = 60, kPointShown = 613;

  void SetUp() override {
    PickTest::SetUp();
    startDialogs();
    Kirn_Run_State = Kirn_Run_State_Record{};
    Point_Switches.pointMerge = 1;  // stored snaps reuse the point there
    lineA_ = makeLine(a1_ = makePoint(10, 10), a2_ = makePoint(70, 10));
    lineB_ = makeLine(makePoint(40, 0), makePoint(40, 60));
    circle_ = makeCircle(makePoint(130, 50), makePoint(150, 50));
    arc_ = makeCircle(makePoint(60, 80), makePoint(80, 80), makePoint(60, 100));
    lineC_ = makeLine(makePoint(100, 60), makePoint(170, 60));
    lone_ = makePoint(100, 20);
  }
  void TearDown() override {
    Pick_Script::stop();
    PickTest::TearDown();
  }
  void script(std::deque<Pick_Step> steps) {
    clearTextWindowLines();
    Clear_Input_Rings();
    Pick_Script::start(window, kHeight, std::move(steps));
  }
  struct Result {
    int number = -1, status = -1;
    double x = 0, y = 0, z = 0;
  };
  // One point input in the given default snap mode with the scripted clicks.
  Result input(int defaultMode, std::deque<Pick_Step> steps) {
    script(std::move(steps));
    Pen_State.defaultSnapMode = defaultMode;
    Result r;
    Get_Point(r.number, r.x, r.y, r.z, r.status);
    return r;
  }
  static int highestPoint() { return Drawing_Counts.highest(kPointClass); }
  static int pointAt(double x, double y) {
    for (int n = 1; n <= highestPoint(); ++n) {
      double px = 0, py = 0, pz = 0;
      Get_Point_Xyz(n, px, py, pz);
      if (std::abs(px - x) < 1e-6 && std::abs(py - y) < 1e-6) return n;
    }
    return 0;
  }
  int lineA_ = 0, lineB_ = 0, lineC_ = 0, circle_ = 0, arc_ = 0, lone_ = 0, a1_ = 0, a2_ = 0;
};

}  // namespace yv::test
