#pragma once
// The one-viewport zoom: while a zoom step redraws a single viewport of the
// layout, only that viewport's area is cleared and redrawn.

struct Zoom_Area_State_Record {
  int zoomOneViewport = 0;  // set while one viewport is zoomed alone
  int savedArea = 0;        // the output area of that viewport
};
extern Zoom_Area_State_Record Zoom_Area_State;

namespace yv {
// The viewport (1 to 4) being zoomed alone, 0 when none is.
inline int viewportZoomedAlone() {
  constexpr int kFirstViewportArea = 12, kLastViewportArea = 15;
  const Zoom_Area_State_Record& z = Zoom_Area_State;
  if (z.zoomOneViewport == 0 || z.savedArea < kFirstViewportArea || z.savedArea > kLastViewportArea)
    return 0;
  return z.savedArea - (kFirstViewportArea - 1);
}
}  // namespace yv
