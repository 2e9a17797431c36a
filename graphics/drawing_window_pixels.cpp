/*
 * Gives tests the pixels and size of the backing bitmap's surface.
 */
#include "graphics/drawing_window_pixels.h"

#include "graphics/device_records.h"
#include "platform/gdi/objects.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

std::vector<std::uint32_t> yv::test::offscreenPixels(int& width, int& height) {
  // Zeroed first, so without a surface the caller gets 0 by 0.
  width = height = 0;
  const pl::SurfacePtr s = pl::bitmapSurface(Device_State.backingBitmap);
  if (!s) return {};
  width = s->width();
  height = s->height();
  return s->pixels();
}
