#pragma once
// The zoom to a hot link's symbol.

namespace yv::link_zoom {
// The state: kZooming while the view zooms to a link's symbol, kZoomed after.
inline constexpr int kNone = 0, kZooming = -1, kZoomed = 1;
}  // namespace yv::link_zoom

struct Link_Zoom_Record {
  int state = 0;   // yv::link_zoom::kNone ... kZoomed
  int symbol = 0;  // the zoomed symbol (a zoom to the symbol alone), else 0
  // The box zoomed to: x max, x min, y max, y min, z max, z min.
  double window[6] = {0, 0, 0, 0, 0, 0};
};
extern Link_Zoom_Record Link_Zoom;

int Link_Zoom_State();
// No zoom to a link's symbol, no zoomed symbol, no followed link.
void Reset_Link_Zoom();
