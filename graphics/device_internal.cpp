#include "graphics/device_internal.h"

#include <algorithm>

#include "graphics/rubber_band.h"
#include "output/print_view.h"

namespace yv::device {

bool printing() { return Print_View_Common.printerOutput != 0; }

bool suppressedOnScreen() { return Device_State.drawingSuppressed != 0 && !printing(); }

pl::Colour colourWord(const Palette_Entry& e) { return pl::rgb(e.red, e.green, e.blue); }

pl::Colour entryColour(int i) {
  const auto& list = drawingPalette.entries;
  if (i < 0 || i >= static_cast<int>(list.size())) return pl::rgb(0, 0, 0);
  return colourWord(list[static_cast<std::size_t>(i)]);
}

namespace {
int clampedViewport(int n) { return n >= 0 && n < kDeviceViewportCount ? n : kDrawingArea; }
}  // namespace

Viewport_Entry& penEntry() {
  return Viewport_Table.entry[clampedViewport(Viewport_Table.penViewport)];
}

Viewport_Entry& currentViewport() {
  return Viewport_Table.entry[clampedViewport(Viewport_Table.current)];
}

namespace {
// A pen moved to a world point far off the window comes with a saturated
// device coordinate; the client coordinate is kept far outside every window
// but well inside int, so the polyline code can still take differences.
constexpr long long kFarPixel = 1 << 28;
int farClamped(long long v) { return static_cast<int>(std::clamp(v, -kFarPixel, kFarPixel)); }
}  // namespace

int outputX(int x) { return farClamped(static_cast<long long>(currentViewport().left) + x); }

int outputY(int y) {
  const Viewport_Entry& v = currentViewport();
  return farClamped(static_cast<long long>(v.top) + v.height - y - 1);
}

int deviceXIn(const Viewport_Entry& v, int clientX) { return clientX - v.left; }

int deviceYIn(const Viewport_Entry& v, int clientY) { return v.top + v.height - 1 - clientY; }

Palette_Entry decimalColour(int code) {
  if (code < 0) code = 0;
  const int r = code / 10000 % 100, g = code / 100 % 100, b = code % 100;
  return {static_cast<unsigned char>(r * 255 / 99), static_cast<unsigned char>(g * 255 / 99),
          static_cast<unsigned char>(b * 255 / 99)};
}

pl::Rect viewportRect(int n) {
  const Viewport_Entry& v = Viewport_Table.entry[clampedViewport(n)];
  return {v.left, v.top, v.left + v.width, v.top + v.height};
}

void eraseVisibleEcho() {
  if (Rubber_Band_State.drawnBits != 0) rubber_band(1);
}

}  // namespace yv::device
