/*
 * Holds the shared selection records, resets them and stores a new area. Both area setters rewrite
 * the box limits and the fence vertices together, so the two always describe the same outline.
 * fenceCount then tells readers which form applies.
 */
#include "database/selection_state.h"

#include "base/engine_reset.h"

#include <algorithm>

YV_ENGINE_RECORD(Selection_State_Record, Selection_State);
YV_ENGINE_RECORD(Selection_List_Record, Selection_List);

// pensChanged and layersChanged keep their values, so restoreSelectionPens can still put saved
// pens back after a reset.
void yv::resetSelectionState() {
  Selection_State.count = -1;
  Selection_State.store.clear();
  Selection_State.nonPoint = 0;
  Selection_State.pickList.clear();
  Selection_State.fenceCount = selection::kNoArea;
  Selection_State.fence.clear();
  Selection_State.frame.clear();
  Selection_State.areaChosen = 0;
  Selection_State.pointChain = 0;
  Selection_State.wholeDrawing = 0;
  Selection_State.crossing = 0;
  Selection_State.cacheWord = Selection_State.cacheClass = Selection_State.cacheIndex = 0;
  Selection_List.count = 0;
}

void yv::setSelectionBox(double u1, double v1, double u2, double v2) {
  using namespace selection;
  double* b = Selection_State.box;
  b[kXMax] = std::max(u1, u2);
  b[kXMin] = std::min(u1, u2);
  b[kYMax] = std::max(v1, v2);
  b[kYMin] = std::min(v1, v2);
  // A box is kept as five vertices too (the outline drawn for it).
  Selection_State.fence = {b[kXMin], b[kYMin], 0.0,      b[kXMax], b[kYMin],
                           0.0,      b[kXMax], b[kYMax], 0.0,      b[kXMin],
                           b[kYMax], 0.0,      b[kXMin], b[kYMin], 0.0};
  // Zero marks a box, even though five vertices are stored.
  Selection_State.fenceCount = 0;
}

void yv::setSelectionFence(const std::vector<double>& uvw) {
  using namespace selection;
  constexpr double kBreakBelow = static_cast<double>(-1e18f);
  std::vector<double> f = uvw;
  // Drops an incomplete last vertex: 11 numbers become 9.
  f.resize(f.size() / 3 * 3);
  // The last ring (after the last break) is closed on its own first vertex.
  std::size_t ring = 0;
  // A break at index 12 puts the ring start at 15; a trailing break leaves no ring to close.
  for (std::size_t i = 0; i + 2 < f.size(); i += 3)
    if (f[i] <= kBreakBelow) ring = i + 3;
  // Only x and y are compared, so a lone vertex is not doubled.
  if (ring + 3 <= f.size() && (f[ring] != f[f.size() - 3] || f[ring + 1] != f[f.size() - 2]))
    f.insert(f.end(), {f[ring], f[ring + 1], f[ring + 2]});
  double* b = Selection_State.box;
  // Inverted limits let the first real vertex set all four.
  b[kXMax] = b[kYMax] = -1e300;
  b[kXMin] = b[kYMin] = 1e300;
  for (std::size_t i = 0; i + 2 < f.size(); i += 3) {
    // A break's huge negative x would otherwise become the minimum.
    if (f[i] <= kBreakBelow) continue;
    b[kXMax] = std::max(b[kXMax], f[i]);
    b[kXMin] = std::min(b[kXMin], f[i]);
    b[kYMax] = std::max(b[kYMax], f[i + 1]);
    b[kYMin] = std::min(b[kYMin], f[i + 1]);
  }
  Selection_State.fence = std::move(f);
  // Counts break and closing vertices too.
  Selection_State.fenceCount = static_cast<int>(Selection_State.fence.size() / 3);
}

int yv::selectionEntry(int i) {
  if (i < 1 || i > static_cast<int>(Selection_State.store.size())) return 0;
  return Selection_State.store[static_cast<std::size_t>(i - 1)];
}
