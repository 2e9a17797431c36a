#pragma once
// The engine's view for the pointing tests on the display device: one pixel
// per world unit with world (0, 0) at device (10, 10) of every viewport, one
// or four viewports, and counts of coloured pixels in the window.
#include <functional>

#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "graphics/tests/device_fixture.h"
#include "graphics/view_window.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"

namespace devicetest {

inline void plainPointingView(int width, int height) {
  Drawing_Area_Geometry = {width, height, width / 2, height / 2, 1.0};
  Init_View_State();
  Viewport_Layout.count = 1;
  Viewport_Output_State = {1, 1, 0};
  View_Window_State = {};
  View_Window_State.deviceXMax = width;
  View_Window_State.deviceYMax = height;
  Compute_View_Window();
}

// Layout 8: viewports 12 to 15 in four quarters, all on.
inline void fourViewports() {
  set_viewport_layout(8);
  Viewport_Layout.count = 4;
  for (int k = 1; k <= 4; ++k) Viewport_Layout.onFlags[k] = 1;
  Viewport_Output_State = {1, 4, 0};
}

// Window pixels in a client rectangle that pass the test.
inline int pixelsWhere(const std::function<bool(unsigned)>& test, int x0 = 0, int y0 = 0,
                       int x1 = -1, int y1 = -1) {
  pl::Surface& s = *yv::device::memoryWindowSurface();
  if (x1 < 0) x1 = s.width() - 1;
  if (y1 < 0) y1 = s.height() - 1;
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += test(s.pixel(x, y)) ? 1 : 0;
  return n;
}

inline int red(unsigned p) { return (p >> 16) & 0xFF; }
inline int green(unsigned p) { return (p >> 8) & 0xFF; }
inline int blue(unsigned p) { return p & 0xFF; }
inline bool isRed(unsigned p) { return red(p) > 128 && green(p) < 64 && blue(p) < 64; }
inline bool isGreen(unsigned p) { return green(p) > 128 && red(p) < 64 && blue(p) < 64; }
inline bool isBlue(unsigned p) { return blue(p) > 128 && red(p) < 64 && green(p) < 64; }
inline bool isLit(unsigned p) { return p != 0; }

}  // namespace devicetest
