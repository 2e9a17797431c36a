#pragma once
// Whether the drawing area shows what a full redraw gives: the golden
// comparisons leave room for small differences, a stale picture left by an
// erase or an exclusive-or outline left drawn is caught here.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "display/entity_drawing.h"
#include "graphics/rubber_band.h"
#include "gui/drawing_test_input.h"

namespace frametest {

// The client pixels of the drawing area that a full redraw changes, as
// (x, y); false when the area changed size. The echo that follows the
// pointer of an input waiting now is taken off first: it is the wait's own,
// no part of the picture.
inline bool pixelsChangedByARedraw(std::vector<std::pair<int, int>>& changed) {
  changed.clear();
  if (Rubber_Band_State.drawnBits != 0) rubber_band(1);
  int w = 0, h = 0;
  const std::vector<unsigned> shown = yv::test::drawingWindowPixels(w, h);
  Redraw_Picture();
  const std::vector<unsigned> redrawn = yv::test::drawingWindowPixels(w, h);
  if (shown.size() != redrawn.size()) return false;
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (shown[i] != redrawn[i])
      changed.emplace_back(static_cast<int>(i) % w, static_cast<int>(i) / w);
  return true;
}

// How many pixels of the drawing area a full redraw changes (-1 when the
// area changed size); with `only`, among the client pixels it accepts.
inline int pixelsARedrawChanges(const std::function<bool(int, int)>& only = {}) {
  std::vector<std::pair<int, int>> changed;
  if (!pixelsChangedByARedraw(changed)) return -1;
  int count = 0;
  for (const auto& [x, y] : changed) count += !only || only(x, y) ? 1 : 0;
  return count;
}

}  // namespace frametest
