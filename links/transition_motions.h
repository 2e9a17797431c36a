#pragma once
// The motions of the screen transitions: their strip widths and step
// counts, the copies that draw them and the pacing of their steps.

#include <cstdint>

namespace yv::transition {

// The strip width (0 for motions without strips) and the steps of a motion
// on a width x height area in a speed class, with the motion's slowness
// factor and the slow-zoom flag applied.
struct Motion_Plan {
  int strip = 0;
  int steps = 0;
};
Motion_Plan planMotion(int motion, int speedClass, int width, int height);

// Where a run draws: a point of the target (from its bottom row) shows the
// source at the same point moved by (dx, dy).
struct Transition_Area {
  int source, target;
  int dx, dy;
  int width, height;
};

// The copies a motion draws with: the new picture in place or from another
// place, the screen moved, the new picture stretched into a rectangle.
void showNew(const Transition_Area& a, int x, int y, int w, int h);
void showNewFrom(const Transition_Area& a, int sx, int sy, int w, int h, int tx, int ty);
void shiftScreen(const Transition_Area& a, int dx, int dy);

// A random whole number in 0 .. n - 1.
int randomBelow(int n);

// Waits once per group of steps worth about 50 ms, so that n steps last
// about the duration; every step waits in the single-wait form.
class Step_Pacer {
 public:
  Step_Pacer(int steps, int duration, int groupBase = 49);
  static Step_Pacer everyStep(int steps, int duration);
  void step();

 private:
  double stepTime_;
  int group_;
  int done_ = 0;
  bool single_ = false;
  std::int64_t mark_;
};

// Motions 2 to 20 (pushes, slides, wipes, reveals, growing boxes and
// bands) with their plan; 21 to 33 (cell grids, blinds, spirals,
// dissolves); 34 (the zoom; retry 1 when it grew from the centre).
void runStripMotion(int motion, const Motion_Plan& plan, const Transition_Area& a, int duration);
void runGridMotion(int motion, const Motion_Plan& plan, const Transition_Area& a, int duration);
void runZoom(const Motion_Plan& plan, const Transition_Area& a, int duration, int& retry);

}  // namespace yv::transition
