// The clip region a viewport symbol draws its drawing inside, on the
// temporary clip of the device.
#include <vector>

#include "graphics/device_internal.h"
#include "graphics/viewports.h"

void Set_Clip_Rectangle(int x1, int y1, int x2, int y2) { set_clip_rect(x1, y1, x2, y2); }

void Set_Clip_Polygon(const int* points, int n) {
  if (points == nullptr || n < 1) {
    set_clip_polygon(nullptr, 0);
    return;
  }
  // The caller mirrored y in the output area; on the screen the area lies
  // at its viewport's corner of the window.
  int left = 0, top = 0;
  if (!yv::device::printing()) {
    const Viewport_Entry& v = yv::device::currentViewport();
    left = v.left, top = v.top;
  }
  std::vector<int> shifted(static_cast<std::size_t>(2 * n));
  for (int i = 0; i < n; ++i) {
    shifted[2 * i] = points[2 * i] + left;
    shifted[2 * i + 1] = points[2 * i + 1] + top;
  }
  set_clip_polygon(shifted.data(), n);
}

void Clear_Clip_Region() { clear_clip(); }
