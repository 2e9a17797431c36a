#pragma once
// Whether the drawing area shows what a full redraw gives: the golden
// comparisons leave room for small differences, a stale picture left by an
// erase or an exclusive-or outline left drawn is caught here.
#include <cstddef>
#include <functional>
#include <vector>

#include "display/entity_drawing.h"
#include "gui/drawing_test_input.h"

namespace frametest {

// How many pixels of the drawing area a full redraw changes (-1 when the
// area changed size); with `only`, among the client pixels it accepts.
inline int pixelsARedrawChanges(const std::function<bool(int, int)>& only = {}) {
  int w = 0, h = 0;
  const std::vector<unsigned> shown = yv::test::drawingWindowPixels(w, h);
  Redraw_Picture();
  const std::vector<unsigned> redrawn = yv::test::drawingWindowPixels(w, h);
  if (shown.size() != redrawn.size()) return -1;
  int changed = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const int x = static_cast<int>(i) % w, y = static_cast<int>(i) / w;
    if (only && !only(x, y)) continue;
    changed += shown[i] != redrawn[i] ? 1 : 0;
  }
  return changed;
}

}  // namespace frametest
