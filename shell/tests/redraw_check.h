#pragma once
// Whether the drawing area shows what a full redraw gives: the golden
// comparisons leave room for small differences, a stale picture left by an
// erase, an exclusive-or outline left drawn or a blanked area is caught here.
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "display/entity_drawing.h"
#include "graphics/rubber_band.h"
#include "gui/drawing_test_input.h"

namespace frametest {

// The drawing area's client pixels as shown and then after a full redraw,
// row after row, and its width; false when the area changed size. The echo
// that follows the pointer of an input waiting now is taken off first: it
// is the wait's own, no part of the picture.
inline bool shownAndRedrawn(std::vector<unsigned>& shown, std::vector<unsigned>& redrawn,
                            int& width) {
  if (Rubber_Band_State.drawnBits != 0) rubber_band(1);
  int height = 0;
  shown = yv::test::drawingWindowPixels(width, height);
  Redraw_Picture();
  redrawn = yv::test::drawingWindowPixels(width, height);
  return shown.size() == redrawn.size();
}

// The client pixels of the drawing area that a full redraw changes, as
// (x, y); false when the area changed size.
inline bool pixelsChangedByARedraw(std::vector<std::pair<int, int>>& changed) {
  changed.clear();
  std::vector<unsigned> shown, redrawn;
  int w = 0;
  if (!shownAndRedrawn(shown, redrawn, w)) return false;
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (shown[i] != redrawn[i])
      changed.emplace_back(static_cast<int>(i) % w, static_cast<int>(i) / w);
  return true;
}

// The client pixels that a full redraw draws and the drawing area did not
// show, as (x, y): the holes an erase left in what stays, the picture a
// stale image covered, a blanked area. What the area showed over the
// background and a redraw takes away (point marks, readouts) is not among
// them. False when the area changed size.
inline bool pixelsMissingFromARedraw(std::vector<std::pair<int, int>>& missing) {
  missing.clear();
  std::vector<unsigned> shown, redrawn;
  int w = 0;
  if (!shownAndRedrawn(shown, redrawn, w)) return false;
  // The background is the colour most of the redrawn area has.
  std::unordered_map<unsigned, int> uses;
  unsigned background = redrawn.empty() ? 0 : redrawn.front();
  for (unsigned p : redrawn)
    if (++uses[p] > uses[background]) background = p;
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (redrawn[i] != background && shown[i] != redrawn[i])
      missing.emplace_back(static_cast<int>(i) % w, static_cast<int>(i) / w);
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
