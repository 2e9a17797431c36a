// Mapping modes: how a context's logical coordinates become device pixels.
// The text mode maps one logical unit to one pixel; the isotropic mode maps
// a window extent (logical) onto a viewport extent (pixels) with units of the
// same size on both axes; the anisotropic mode scales each axis by itself.
// Drawing calls take device coordinates on every context; the mapping
// converts for the caller (logicalToDevice, deviceToLogical) and gives the
// caret of a window with its own context its size and place in logical units.
#pragma once

#include <span>

#include "platform/gdi/objects.h"

namespace pl {

enum class MapMode { Text = 1, Isotropic = 7, Anisotropic = 8 };

struct PointF {
  double x = 0, y = 0;
};

// Each returns the previous value (an invalid context: the default). Setting
// the text mode resets both extents to (1, 1). Extents of zero are refused.
MapMode setMapMode(Hdc dc, MapMode mode);
MapMode mapMode(Hdc dc);
// Extents take effect in the isotropic and anisotropic modes only; in the
// isotropic mode the viewport extent is narrowed on the axis where a logical
// unit would be larger, so that units are equally large on both axes (the
// device's pixel aspect counted), with the signs kept.
bool setWindowExt(Hdc dc, int width, int height, Size* previous = nullptr);
bool setViewportExt(Hdc dc, int width, int height, Size* previous = nullptr);
Size windowExt(Hdc dc);
Size viewportExt(Hdc dc);
bool setWindowOrg(Hdc dc, int x, int y, Point* previous = nullptr);
bool setViewportOrg(Hdc dc, int x, int y, Point* previous = nullptr);
Point windowOrg(Hdc dc);
Point viewportOrg(Hdc dc);

// Pixels per logical unit on each axis (negative where the axis turns).
PointF mappingScale(Hdc dc);
// device = (logical - window origin) x scale + viewport origin, rounded half
// away from zero; the reverse for deviceToLogical.
bool logicalToDevice(Hdc dc, std::span<Point> points);
bool deviceToLogical(Hdc dc, std::span<Point> points);
PointF logicalToDevice(Hdc dc, PointF logical);
// A logical length (a width or a height) in pixels, at least zero.
Size logicalSizeToDevice(Hdc dc, Size logical);

}  // namespace pl
