#pragma once
// What the screen transitions learn and remember while the program runs:
// the slowness factor of each motion family, the slow-zoom flag, the run
// counter, the last motion, and the boxes the zoom grows between.
#include <array>

namespace yv::transition {
inline constexpr int kMotions = 34;  // motions 2 to 34; 0 none, 1 random
inline constexpr int kRandom = 1;
inline constexpr int kZoom = 34;
inline constexpr int kEffectUnit = 64;  // effect = speed class x 64 + motion
}  // namespace yv::transition

struct Transition_Run_State_Record {
  // Indexed by the first motion of the family (2, 4, 6, 10, 12, 14) or by
  // the motion itself (18 to 34); 1.0 until a run is measured slower.
  std::array<double, yv::transition::kMotions + 1> slowness = [] {
    std::array<double, yv::transition::kMotions + 1> a{};
    a.fill(1.0);
    return a;
  }();
  int slowZoom = 0;    // a zoom took more than three times its duration
  int runCounter = 0;  // transitions run, for the step-through mode
  int lastMotion = 0;
  int stripWidth = 0;  // of the current run
  int lastSteps = 0;   // steps the last motion took
  // The zoom's end: device pixels {right, left, top, bottom}.
  std::array<int, 4> targetBox = {0, 0, 0, 0};
};
extern Transition_Run_State_Record Transition_Run_State;

namespace yv::transition {
// The slowness factor shared by the motion's family.
double& slownessOf(int motion);
}  // namespace yv::transition
