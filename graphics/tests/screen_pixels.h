#pragma once
// For tests: the drawing window's and the off-screen picture's pixels of a
// memory display, written and read directly, and the window compared with
// a reference picture.
#include <cstdint>
#include <string>

#include "graphics/device_internal.h"
#include "graphics/device_records.h"
#include "platform/gdi/objects.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace yv::test {

// Paints every pixel of the window (or the off-screen picture) with the
// colour the function gives for its client position.
template <typename Colour>
void paintWindow(Colour colour) {
  pl::Surface& s = *yv::device::memoryWindowSurface();
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) s.row(y)[x] = colour(x, y);
}
template <typename Colour>
void paintOffscreen(Colour colour) {
  const pl::SurfacePtr s = pl::bitmapSurface(Device_State.backingBitmap);
  if (!s) return;
  for (int y = 0; y < s->height(); ++y)
    for (int x = 0; x < s->width(); ++x) s->row(y)[x] = colour(x, y);
}
inline std::uint32_t windowPixel(int x, int y) {
  return yv::device::memoryWindowSurface()->pixel(x, y);
}
inline std::uint32_t offscreenPixel(int x, int y) {
  const pl::SurfacePtr s = pl::bitmapSurface(Device_State.backingBitmap);
  return s ? s->pixel(x, y) : 0;
}
inline pl::Surface windowShot() { return *yv::device::memoryWindowSurface(); }
// Empty when the shot matches the reference PNG (YV_UPDATE_REFERENCES=1
// writes it anew).
inline std::string differenceFromReference(const pl::Surface& shot, const std::string& path) {
  return pl::test::differenceFromReference(shot, path);
}

}  // namespace yv::test

namespace yv::test {
// What the program's drawing window shows (client area), empty without one.
inline pl::Surface drawingWindowShot() {
  const pl::Window w{Device_State.window};
  if (w == pl::kNoWindow || !pl::isWindow(w)) return {};
  return pl::test::windowPixels(w);
}
}  // namespace yv::test
