#pragma once
// Clicks in the drawing window of a program run, each given when the
// program waits for it, then the step after them.
#include <cstddef>
#include <utility>
#include <vector>

#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"

namespace frametest {

struct Click {
  int x, y, button;
};

namespace detail {
struct Click_Sequence {
  std::vector<Click> clicks;
  std::size_t next = 0;
  void (*after)() = nullptr;
};
inline Click_Sequence& clickSequence() {
  static Click_Sequence s;
  return s;
}
inline void nextClick() {
  Click_Sequence& s = clickSequence();
  if (s.next == s.clicks.size()) {
    yv::test::runWhenIdle(s.after);
    return;
  }
  const Click c = s.clicks[s.next++];
  yv::test::clickInDrawingWindow(c.x, c.y, c.button);
  yv::test::runWhenIdle(nextClick);
}
}  // namespace detail

// Gives the clicks one by one, then runs after.
inline void clickThen(std::vector<Click> clicks, void (*after)()) {
  detail::clickSequence() = {std::move(clicks), 0, after};
  yv::test::runWhenIdle(detail::nextClick);
}

}  // namespace frametest
