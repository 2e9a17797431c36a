// Strip widths and step counts of the transition motions, the copies they
// draw with and the pacing of their steps.
#include <algorithm>
#include <cmath>

#include "base/random_numbers.h"
#include "graphics/device_primitives.h"
#include "links/screen_transitions.h"
#include "links/transition_motions.h"
#include "links/transition_run_state.h"

namespace yv::transition {

namespace {

// Strip widths of classes 0, 1 and 2, and the widths on large areas (the
// big rule: wider than 1100 or higher than 900 pixels).
struct Strip_Row {
  int first, last;
  int normal[3];
  int large[3];
  bool byWidth;  // the large rule looks at the width
};
// The rows must cover 2 to 20 without a gap: a motion without a row gets width 0, and stripSteps
// divides by the width.
constexpr Strip_Row kStrips[] = {
    {2, 3, {6, 12, 3}, {9, 18, 4}, true},   {4, 9, {4, 8, 2}, {6, 12, 3}, false},
    {10, 13, {4, 8, 2}, {8, 16, 4}, false}, {14, 17, {6, 12, 2}, {12, 24, 4}, false},
    {18, 18, {2, 4, 1}, {4, 8, 2}, false},  {19, 20, {4, 8, 2}, {8, 16, 4}, false},
};

int stripWidth(int motion, int c, int width, int height) {
  for (const Strip_Row& row : kStrips) {
    if (motion < row.first || motion > row.last) continue;
    const bool large = row.byWidth ? width > 1100 : height > 900;
    int w = large ? row.large[c] : row.normal[c];
    const double factor = slownessOf(motion);
    // Slowness up to 1.5 is tolerated. Beyond it the strips widen and so become fewer: 4 pixels at
    // a factor of 2.5 become 10.
    if (factor > 1.5) w = static_cast<int>(std::lround(w * factor));
    return std::max(w, 1);
  }
  return 0;
}

// The added step covers the remainder of the division: 160 pixels in strips of 6 take 27 steps, as
// 26 would reach only 156. Motions 18 to 20 grow on both sides at once, so half the size is
// enough.
int stripSteps(int motion, int w, int width, int height) {
  if (motion <= 3 || motion == 10 || motion == 11) return width / w + 1;
  if (motion <= 17) return height / w + 1;
  if (motion <= 19) return height / 2 / w + 1;
  return width / 2 / w + 1;
}

constexpr int kDissolveSides[] = {2, 10, 20, 40, 80};  // motions 29 to 33

int zoomSteps(int c) {
  constexpr int kSteps[3] = {6, 5, 9}, kSlowSteps[3] = {3, 2, 5};
  // The flag wins over both the speed class and the factor.
  if (Transition_Run_State.slowZoom != 0) return 2;
  return slownessOf(kZoom) > 1.6 ? kSlowSteps[c] : kSteps[c];
}

}  // namespace

// A reference is returned so that the caller can write a new measurement straight into the run
// state. Motion 9 shares slot 6, while 20 has its own; the clamp keeps other numbers inside the
// array.
double& slownessOf(int motion) {
  // The families share the factor of their first motion.
  constexpr int kFamilyOf[18] = {0, 1, 2, 2, 4, 4, 6, 6, 6, 6, 10, 10, 12, 12, 14, 14, 14, 14};
  const int m = std::clamp(motion, 0, kMotions);
  return Transition_Run_State.slowness[m < 18 ? kFamilyOf[m] : m];
}

Motion_Plan planMotion(int motion, int c, int width, int height) {
  // The class is used as an array index below, so one out of range falls back to 0.
  c = c >= 0 && c <= 2 ? c : 0;
  width = std::max(width, 1), height = std::max(height, 1);
  Motion_Plan p;
  if (motion >= 2 && motion <= 20) {
    p.strip = stripWidth(motion, c, width, height);
    p.steps = stripSteps(motion, p.strip, width, height);
  } else if (motion >= 21 && motion <= 24) {
    // This is the 30 x 30 grid of fillLines, which does not read the count but has its own; change
    // both together. The same holds for the 576 (24 x 24) of the spirals.
    p.steps = 900;
  } else if (motion == 25) {
    // For the blinds the count is also the spacing of the lines: 100 rows give 6 passes, each
    // showing every sixth row.
    p.steps = height / 20 + 1;
  } else if (motion == 26) {
    p.steps = width / 25 + 1;
  } else if (motion == 27 || motion == 28) {
    p.steps = 576;
  } else if (motion >= 29 && motion <= 33) {
    const int n = kDissolveSides[motion - 29];
    p.steps = n * n;
  } else if (motion == kZoom) {
    p.steps = zoomSteps(c);
  }
  return p;
}

// Strips that overrun the area are expected here. The last step of motion 2 on 160 pixels in
// strips of 6 asks for source column -2 at target 0; it becomes column 0 at target 2, 4 pixels
// wide.
void showNewFrom(const Transition_Area& a, int sx, int sy, int w, int h, int tx, int ty) {
  // Clip both rectangles to the area, moving the other with each cut.
  const int cutLeft = std::max({0, -sx, -tx}), cutBottom = std::max({0, -sy, -ty});
  sx += cutLeft, tx += cutLeft, w -= cutLeft;
  sy += cutBottom, ty += cutBottom, h -= cutBottom;
  w = std::min({w, a.width - sx, a.width - tx});
  h = std::min({h, a.height - sy, a.height - ty});
  if (w <= 0 || h <= 0) return;
  copy_screen_area(0, w, h, a.source, sx + a.dx, sy + a.dy, a.target, tx, ty);
}

void showNew(const Transition_Area& a, int x, int y, int w, int h) {
  showNewFrom(a, x, y, w, h, x, y);
}

// The target is copied onto itself: dx 6 moves it 6 pixels to the right. The uncovered strip keeps
// its old pixels until the caller draws there, and a shift of the full size or more does nothing.
void shiftScreen(const Transition_Area& a, int dx, int dy) {
  const int w = a.width - std::abs(dx), h = a.height - std::abs(dy);
  if (w <= 0 || h <= 0) return;
  copy_screen_area(0, w, h, a.target, std::max(-dx, 0), std::max(-dy, 0), a.target, std::max(dx, 0),
                   std::max(dy, 0));
}

int randomBelow(int n) {
  double r = 0.0;
  Random_Real(r);
  // The clamp keeps a draw of exactly 1.0 from giving n, and gives 0 for an n of 0.
  return std::clamp(static_cast<int>(r * n), 0, std::max(n - 1, 0));
}

// 900 steps in 1000 ms are 1.11 ms each, too short to sleep for one by one; 49 / 1.11 + 1 makes
// groups of 45 steps, about 50 ms. The small floor keeps a duration of 0 from dividing by zero.
Step_Pacer::Step_Pacer(int steps, int duration, int groupBase)
    : stepTime_(static_cast<double>(duration) / std::max(steps, 1)),
      group_(static_cast<int>(groupBase / std::max(stepTime_, 1e-9)) + 1),
      mark_(yv::transitionMilliseconds()) {}

Step_Pacer Step_Pacer::everyStep(int steps, int duration) {
  Step_Pacer p(steps, duration);
  p.single_ = true;
  return p;
}

void Step_Pacer::step() {
  std::int64_t mark = mark_, now = 0;
  int late = 0;
  if (single_) {
    // One wait per step, of the step time (the pacing caps it at 150 ms).
    Pace_Transition_Step(mark, now, 2, static_cast<int>(std::lround(stepTime_)), late);
  } else {
    if (++done_ % group_ != 0) return;
    const int wait = static_cast<int>(std::min(group_ * stepTime_, 50.0));
    // In this mode the mark is set to the present time even when the step came late, so lost time
    // is not made up by rushing later groups.
    Pace_Transition_Step(mark, now, 1, wait, late);
  }
  mark_ = mark;
}

}  // namespace yv::transition
