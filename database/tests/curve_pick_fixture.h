#pragma once
// The pick fixture with curves: point-to-point curves through world
// positions, and the buttons the user presses while candidates blink, one
// button for each blinking choice in turn.
#include <cstdint>
#include <deque>
#include <vector>

#include "database/candidate_flash.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/pick_fixture.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "links/screen_transitions.h"

namespace yv::test {

class CurvePickTest : public PickTest {
 protected:
  void SetUp() override {
    PickTest::SetUp();
    Reset_Transforms();
    Drawing_Scale_Common = Drawing_Scale_Common_Record{};
    answers() = Flash_Answers{};
    answers().fixture = this;
    useTransitionClock(readClock);
  }
  void TearDown() override {
    useTransitionClock(nullptr);
    answers() = Flash_Answers{};
    Reset_Transforms();
    PickTest::TearDown();
  }
  // A point-to-point curve through the world positions.
  static int curveThrough(const std::vector<std::vector<double>>& at) {
    std::vector<int> points;
    for (const auto& p : at) points.push_back(makePoint(p[0], p[1]));
    return makeCurve(points);
  }
  static void setExtents(int n, double xMin, double yMin, double xMax, double yMax) {
    Load_Curve(n);
    Current.curve.rec.setExtents(curve::kExtents, Extents_Block{{xMax, xMin, yMax, yMin, 0, 0}});
    Put_Curve(n);
  }
  static int styleWord(int n) {
    Load_Curve(n);
    return Current.curve.rec.w[curve::kStyle];
  }
  // The buttons pressed during the next blinking choices, one each.
  static void answerFlashes(std::vector<int> buttons) {
    answers().buttons.assign(buttons.begin(), buttons.end());
  }
  static int flashesAnswered() { return answers().answered; }
  static int flashesLeft() { return static_cast<int>(answers().buttons.size()); }

 private:
  struct Flash_Answers {
    CurvePickTest* fixture = nullptr;
    std::deque<int> buttons;
    std::int64_t now = 0;
    int readingsInFlash = 0;
    int answered = 0;
  };
  static Flash_Answers& answers() {
    static Flash_Answers a;
    return a;
  }
  // Every reading moves the clock on by 10 ms; a few readings into a blinking
  // choice the next button is pressed at the pointer's place. After a press
  // the count starts lower, so that the wait that took the press has ended
  // before the next button comes.
  static std::int64_t readClock() {
    Flash_Answers& a = answers();
    a.now += 10;
    if (Candidate_Flash_State.running == 0) {
      a.readingsInFlash = 0;
      return a.now;
    }
    if (++a.readingsInFlash == 3 && !a.buttons.empty()) {
      const int button = a.buttons.front();
      a.buttons.pop_front();
      ++a.answered;
      a.fixture->press(button);
      a.fixture->release(button);
      a.readingsInFlash = -3;
    }
    return a.now;
  }
};

}  // namespace yv::test
