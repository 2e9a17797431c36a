/*
 * Answers capability queries for device contexts and keeps the system colours with their brushes.
 * A query goes first to the context's own device geometry, if it has one, and what that does not
 * cover is answered with the display's values. The display figures are atomics, while the colours
 * and the brushes made from them share one mutex, so a colour and its brush are updated under the
 * same lock.
 */
#include "platform/gdi/caps.h"

#include <array>
#include <atomic>
#include <cmath>
#include <mutex>

#include "platform/gdi/dc_state.h"

namespace pl {

namespace {

std::atomic<int> displayWidth{1280}, displayHeight{1024}, displayPpi{96};

std::mutex colourMutex;
// A plain light grey scheme.
std::array<Colour, sysColourCount> sysColours = {
    rgb(200, 200, 200), rgb(0, 128, 128),   rgb(0, 0, 128),     rgb(128, 128, 128),
    rgb(212, 208, 200), rgb(255, 255, 255), rgb(0, 0, 0),       rgb(0, 0, 0),
    rgb(0, 0, 0),       rgb(255, 255, 255), rgb(212, 208, 200), rgb(212, 208, 200),
    rgb(128, 128, 128), rgb(0, 0, 128),     rgb(255, 255, 255), rgb(212, 208, 200),
    rgb(128, 128, 128), rgb(128, 128, 128), rgb(0, 0, 0),       rgb(212, 208, 200),
    rgb(255, 255, 255), rgb(64, 64, 64),    rgb(212, 208, 200), rgb(0, 0, 0),
    rgb(255, 255, 225),
};
// An entry stays 0 until its brush is first asked for.
std::array<Hbrush, sysColourCount> sysBrushes{};

}  // namespace

void setDisplayGeometry(int width, int height, int pixelsPerInch) {
  // A value of zero or less leaves the present one alone, so (0, 0, 120) changes the resolution
  // only. This also keeps displayPpi above 0, which the divisions in getDeviceCaps depend on.
  if (width > 0) displayWidth = width;
  if (height > 0) displayHeight = height;
  if (pixelsPerInch > 0) displayPpi = pixelsPerInch;
}

namespace {

// Millimetres of a pixel count, rounded.
int millimetres(int pixels, int ppi) { return ppi > 0 ? (pixels * 254 + ppi * 5) / (ppi * 10) : 0; }

int deviceCap(const DeviceGeometry& g, DeviceCap cap) {
  switch (cap) {
    case DeviceCap::HorzRes: return g.width;
    case DeviceCap::VertRes: return g.height;
    case DeviceCap::HorzSize: return millimetres(g.width, g.pixelsPerInchX);
    case DeviceCap::VertSize: return millimetres(g.height, g.pixelsPerInchY);
    case DeviceCap::LogPixelsX: return g.pixelsPerInchX;
    case DeviceCap::LogPixelsY: return g.pixelsPerInchY;
    // The axes are swapped on purpose: a pixel is narrower the higher the horizontal resolution.
    // At 600 x 300 per inch the aspect is 300 wide to 600 high, and the diagonal is 671.
    case DeviceCap::AspectX: return g.pixelsPerInchY;
    case DeviceCap::AspectY: return g.pixelsPerInchX;
    case DeviceCap::AspectXY:
      return static_cast<int>(std::lround(std::hypot(g.pixelsPerInchX, g.pixelsPerInchY)));
    case DeviceCap::Technology: return g.technology;
    case DeviceCap::PhysicalWidth: return g.physicalWidth;
    case DeviceCap::PhysicalHeight: return g.physicalHeight;
    case DeviceCap::PhysicalOffsetX: return g.offsetX;
    case DeviceCap::PhysicalOffsetY: return g.offsetY;
    case DeviceCap::RasterCaps:
      return rasterCaps::Bitblt | rasterCaps::StretchBlt | rasterCaps::DibToDevice;
    default: return -1;  // the display's answer
  }
}

}  // namespace

int getDeviceCaps(Hdc dc, DeviceCap cap) {
  auto d = detail::findDc(dc);
  if (!d) return 0;
  if (d->device) {
    const int v = deviceCap(*d->device, cap);
    if (v != -1) return v;
  }
  // Read once, so that one answer uses the same resolution throughout even if the geometry is set
  // meanwhile.
  const int w = displayWidth, h = displayHeight, ppi = displayPpi;
  switch (cap) {
    case DeviceCap::HorzRes: return w;
    case DeviceCap::VertRes: return h;
    // An inch is 254 tenths of a millimetre, and ppi * 5 is half the divisor, for rounding: 1280
    // pixels at 96 give 325600 / 960 = 339.
    case DeviceCap::HorzSize: return (w * 254 + ppi * 5) / (ppi * 10);
    case DeviceCap::VertSize: return (h * 254 + ppi * 5) / (ppi * 10);
    case DeviceCap::BitsPixel: return d->mono() ? 1 : 32;
    case DeviceCap::Planes: return 1;
    case DeviceCap::NumColours: return d->mono() ? 2 : -1;
    case DeviceCap::SizePalette: return 0;
    case DeviceCap::LogPixelsX:
    case DeviceCap::LogPixelsY: return ppi;
    case DeviceCap::AspectX:
    case DeviceCap::AspectY: return 36;
    // The diagonal of 36 by 36, rounded.
    case DeviceCap::AspectXY: return 51;
    case DeviceCap::Technology: return 1;
    case DeviceCap::RasterCaps:
      return rasterCaps::Bitblt | rasterCaps::StretchBlt | rasterCaps::DibToDevice;
    case DeviceCap::PhysicalWidth: return w;
    case DeviceCap::PhysicalHeight: return h;
    case DeviceCap::PhysicalOffsetX:
    case DeviceCap::PhysicalOffsetY: return 0;
  }
  return 0;
}

Colour getSysColour(SysColour which) {
  const int i = static_cast<int>(which);
  if (i < 0 || i >= sysColourCount) return 0;
  std::lock_guard lock(colourMutex);
  return sysColours[i];
}

void setSysColour(SysColour which, Colour c) {
  const int i = static_cast<int>(which);
  if (i < 0 || i >= sysColourCount) return;
  std::lock_guard lock(colourMutex);
  // Only the three colour bytes are kept.
  sysColours[i] = c & 0xFFFFFF;
  // The existing brush is recoloured in place, so handles already given out stay valid and paint
  // with the new colour.
  if (sysBrushes[i]) {
    if (auto* b = detail::as<detail::BrushObj>(detail::findObject(sysBrushes[i])))
      b->info.colour = sysColours[i];
  }
}

Hbrush getSysColourBrush(SysColour which) {
  const int i = static_cast<int>(which);
  if (i < 0 || i >= sysColourCount) return 0;
  // The lock is held while the brush is created and looked up, so neither call may come back into
  // these colour functions: the mutex is not recursive. Holding it also keeps two first requests
  // from making two brushes.
  std::lock_guard lock(colourMutex);
  if (!sysBrushes[i]) {
    sysBrushes[i] = createSolidBrush(sysColours[i]);
    detail::findObject(sysBrushes[i])->stock = true;
  }
  return sysBrushes[i];
}

}  // namespace pl
