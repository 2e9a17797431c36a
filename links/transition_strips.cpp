// The strip motions of the screen transitions (2 to 20): pushes, slides,
// wipes, corner reveals and the box and bands growing from the middle.
#include <algorithm>
#include <cmath>

#include "links/transition_motions.h"

namespace yv::transition {

namespace {

// A box of k strips high and of the area's proportions wide.
struct Box {
  int w, h;
};
// On a 160 x 100 area a height of 24 gives a width of 38. The last step usually asks for more than
// the area has; the limit then makes the box exactly the whole area.
Box growingBox(const Transition_Area& a, int height) {
  height = std::min(height, a.height);
  const int width = static_cast<int>(std::lround(static_cast<double>(height) * a.width / a.height));
  return {std::min(width, a.width), height};
}

// Each step builds on the screen the step before left. The shift must come first: drawn before it,
// the new strip would be moved along with the old picture.
void push(int motion, const Transition_Area& a, int k, int w) {
  const int W = a.width, H = a.height;
  switch (motion) {
    case 2:  // the new picture enters from the left, its right edge first
      shiftScreen(a, w, 0);
      // With W 160 and w 6, step 1 takes source column 154, step 2 column 148, and so on towards
      // the left edge.
      showNewFrom(a, W - k * w, 0, w, H, 0, 0);
      break;
    case 3:
      shiftScreen(a, -w, 0);
      showNewFrom(a, (k - 1) * w, 0, w, H, W - w, 0);
      break;
    case 4:  // enters from the top, its bottom rows first
      shiftScreen(a, 0, -w);
      // Points count from the bottom row, so H - w is the top strip of the screen.
      showNewFrom(a, 0, (k - 1) * w, W, w, 0, H - w);
      break;
    default:
      shiftScreen(a, 0, w);
      showNewFrom(a, 0, H - k * w, W, w, 0, 0);
      break;
  }
}

// The old picture stays still and is covered. Motion 6 puts the new picture's bottom-right part
// into the top-left corner, so it seems to slide in from there; the box moves within the source as
// it grows and is therefore drawn whole at each step.
void slide(int motion, const Transition_Area& a, int k, int w) {
  const Box b = growingBox(a, k * w);
  const int W = a.width, H = a.height;
  switch (motion) {
    case 6: showNewFrom(a, W - b.w, 0, b.w, b.h, 0, H - b.h); break;
    case 7: showNewFrom(a, 0, 0, b.w, b.h, W - b.w, H - b.h); break;
    case 8: showNewFrom(a, W - b.w, H - b.h, b.w, b.h, 0, 0); break;
    default: showNewFrom(a, 0, H - b.h, b.w, b.h, W - b.w, 0); break;
  }
}

// Only strip k is drawn, since the earlier ones are already right. A last strip that passes the
// edge is cut by the copy.
void wipe(int motion, const Transition_Area& a, int k, int w) {
  const int W = a.width, H = a.height;
  switch (motion) {
    case 10: showNew(a, (k - 1) * w, 0, w, H); break;
    case 11: showNew(a, W - k * w, 0, w, H); break;
    case 12: showNew(a, 0, H - k * w, W, w); break;
    default: showNew(a, 0, (k - 1) * w, W, w); break;
  }
}

// Unlike the slides, the box shows the part of the picture that belongs at its place, so the
// picture stands still while it is uncovered from one corner.
void reveal(int motion, const Transition_Area& a, int k, int w) {
  const Box b = growingBox(a, k * w);
  const int W = a.width, H = a.height;
  switch (motion) {
    case 14: showNew(a, 0, H - b.h, b.w, b.h); break;
    case 15: showNew(a, W - b.w, H - b.h, b.w, b.h); break;
    case 16: showNew(a, 0, 0, b.w, b.h); break;
    default: showNew(a, W - b.w, 0, b.w, b.h); break;
  }
}

void fromTheMiddle(int motion, const Transition_Area& a, int k, int w) {
  const int W = a.width, H = a.height;
  if (motion == 18) {
    // At k 1 and w 2 on a 160 x 100 area the box is 6 high and 10 wide, at (75, 47).
    const Box b = growingBox(a, 2 + 2 * k * w);
    showNew(a, (W - b.w) / 2, (H - b.h) / 2, b.w, b.h);
  } else if (motion == 19) {
    const int h = std::min(2 * k * w, H);
    showNew(a, 0, (H - h) / 2, W, h);
  } else {
    const int width = std::min(2 * k * w, W);
    showNew(a, (W - width) / 2, 0, width, H);
  }
}

}  // namespace

void runStripMotion(int motion, const Motion_Plan& plan, const Transition_Area& a, int duration) {
  using Step = void (*)(int, const Transition_Area&, int, int);
  // The families by their last motion.
  struct Family {
    int last;
    Step step;
  };
  // The first family whose last motion is not below the given one is taken, so the rows must stay
  // in rising order.
  static constexpr Family kFamilies[] = {
      {5, push}, {9, slide}, {13, wipe}, {17, reveal}, {20, fromTheMiddle}};
  Step step = fromTheMiddle;
  for (const Family& f : kFamilies)
    if (motion <= f.last) {
      step = f.step;
      break;
    }
  // The pacer reads the clock when it is made, so it is made just before the first step.
  Step_Pacer pacer(plan.steps, duration);
  // Steps count from 1, because the strip positions are worked out from k - 1 or from the far edge
  // less k strips.
  for (int k = 1; k <= plan.steps; ++k) {
    step(motion, a, k, plan.strip);
    pacer.step();
  }
}

}  // namespace yv::transition
