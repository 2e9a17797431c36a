/*
 * Converts between logical and device coordinates from values kept in the context's attributes: an
 * origin and an extent for the window, and the same for the viewport. A change of mode, or of an
 * extent in a scaled mode, passes through keepAspect, so in the isotropic mode the stored viewport
 * extent is already the narrowed one. mappingScale works out the scale afresh from the extents on
 * each call, and the conversions build on it. An unknown context yields a default, false or the
 * point unchanged.
 */
#include "platform/gdi/mapping.h"

#include <cmath>
#include <cstdlib>

#include "platform/gdi/caps.h"
#include "platform/gdi/dc_state.h"

namespace pl {

using namespace detail;

namespace {

bool scaled(const Attributes& a) { return a.mapMode != MapMode::Text; }

int signOf(int v) { return v < 0 ? -1 : 1; }

// The isotropic mode: the axis on which a logical unit would cover more
// physical length gets its viewport extent narrowed to match the other.
void keepAspect(Hdc dc, Attributes& a) {
  // With square pixels, a window of 100 x 100 and a viewport of -200 x 100 give ux = 2 and uy = 1,
  // so the viewport width becomes -(100 * 1 / 1) = -100. The extent asked for is not kept
  // anywhere: later calls start from the narrowed one.
  if (a.mapMode != MapMode::Isotropic) return;
  const double aspectX = getDeviceCaps(dc, DeviceCap::AspectX);
  const double aspectY = getDeviceCaps(dc, DeviceCap::AspectY);
  // Physical length of one logical unit on each axis (in aspect units).
  const double ux = std::abs(double(a.viewportExt.width) / a.windowExt.width) * aspectX;
  const double uy = std::abs(double(a.viewportExt.height) / a.windowExt.height) * aspectY;
  if (ux > uy) {
    const double w = std::abs(double(a.windowExt.width)) * uy / aspectX;
    a.viewportExt.width = signOf(a.viewportExt.width) * static_cast<int>(std::lround(w));
  } else if (uy > ux) {
    const double h = std::abs(double(a.windowExt.height)) * ux / aspectY;
    a.viewportExt.height = signOf(a.viewportExt.height) * static_cast<int>(std::lround(h));
  }
}

template <class T, class F>
T withState(Hdc dc, T fallback, F&& f) {
  auto d = findDc(dc);
  return d ? f(*d) : fallback;
}

}  // namespace

MapMode setMapMode(Hdc dc, MapMode mode) {
  return withState(dc, MapMode::Text, [&](DcState& d) {
    const MapMode old = d.a.mapMode;
    d.a.mapMode = mode;
    // mappingScale does not look at the mode, so the text mode gets its scale of 1 from these
    // extents. The origins are left alone and still shift points.
    if (mode == MapMode::Text) d.a.windowExt = d.a.viewportExt = Size{1, 1};
    keepAspect(dc, d.a);
    return old;
  });
}

MapMode mapMode(Hdc dc) {
  return withState(dc, MapMode::Text, [](DcState& d) { return d.a.mapMode; });
}

namespace {

// One of the two extents: kept in the scaled modes only, never zero.
bool setExtent(Hdc dc, Size Attributes::*extent, Size value, Size* previous) {
  return withState(dc, false, [&](DcState& d) {
    if (previous) *previous = d.a.*extent;
    // The text mode reports success and stores nothing, even for a zero extent. By now previous
    // has been filled in, so it is also set when a zero is refused below.
    if (!scaled(d.a)) return true;
    if (value.width == 0 || value.height == 0) return false;
    d.a.*extent = value;
    keepAspect(dc, d.a);
    return true;
  });
}

}  // namespace

bool setWindowExt(Hdc dc, int width, int height, Size* previous) {
  return setExtent(dc, &Attributes::windowExt, {width, height}, previous);
}

// In the isotropic mode the window extent should be set first. With square pixels and a 1 x 1
// window, a viewport of 200 x 100 is cut to 100 x 100, and a window of 200 x 100 set afterwards
// cuts it to 100 x 50; with the viewport set last it stays 200 x 100.
bool setViewportExt(Hdc dc, int width, int height, Size* previous) {
  return setExtent(dc, &Attributes::viewportExt, {width, height}, previous);
}

Size windowExt(Hdc dc) {
  return withState(dc, Size{1, 1}, [](DcState& d) { return d.a.windowExt; });
}

Size viewportExt(Hdc dc) {
  return withState(dc, Size{1, 1}, [](DcState& d) { return d.a.viewportExt; });
}

bool setWindowOrg(Hdc dc, int x, int y, Point* previous) {
  return withState(dc, false, [&](DcState& d) {
    if (previous) *previous = d.a.windowOrg;
    d.a.windowOrg = {x, y};
    return true;
  });
}

bool setViewportOrg(Hdc dc, int x, int y, Point* previous) {
  return withState(dc, false, [&](DcState& d) {
    if (previous) *previous = d.a.viewportOrg;
    d.a.viewportOrg = {x, y};
    return true;
  });
}

Point windowOrg(Hdc dc) {
  return withState(dc, Point{}, [](DcState& d) { return d.a.windowOrg; });
}

Point viewportOrg(Hdc dc) {
  return withState(dc, Point{}, [](DcState& d) { return d.a.viewportOrg; });
}

PointF mappingScale(Hdc dc) {
  return withState(dc, PointF{1, 1}, [](DcState& d) {
    const Attributes& a = d.a;
    return PointF{double(a.viewportExt.width) / a.windowExt.width,
                  double(a.viewportExt.height) / a.windowExt.height};
  });
}

PointF logicalToDevice(Hdc dc, PointF p) {
  return withState(dc, p, [&](DcState& d) {
    const PointF k = mappingScale(dc);
    const Attributes& a = d.a;
    // With window origin 10, scale 2 and viewport origin 5, logical 60 becomes (60 - 10) * 2 + 5 =
    // 105.
    return PointF{(p.x - a.windowOrg.x) * k.x + a.viewportOrg.x,
                  (p.y - a.windowOrg.y) * k.y + a.viewportOrg.y};
  });
}

bool logicalToDevice(Hdc dc, std::span<Point> points) {
  if (!findDc(dc)) return false;
  for (Point& p : points) {
    const PointF q = logicalToDevice(dc, PointF{double(p.x), double(p.y)});
    // Rounding comes last, after the origins are applied, so the fraction of the scaled offset is
    // not lost earlier.
    p = {static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.y))};
  }
  return true;
}

bool deviceToLogical(Hdc dc, std::span<Point> points) {
  return withState(dc, false, [&](DcState& d) {
    const PointF k = mappingScale(dc);
    const Attributes& a = d.a;
    for (Point& p : points)
      p = {static_cast<int>(std::lround((p.x - a.viewportOrg.x) / k.x + a.windowOrg.x)),
           static_cast<int>(std::lround((p.y - a.viewportOrg.y) / k.y + a.windowOrg.y))};
    return true;
  });
}

Size logicalSizeToDevice(Hdc dc, Size s) {
  // Origins play no part in a length. An unknown context has scale 1, so the size comes back with
  // its signs dropped.
  const PointF k = mappingScale(dc);
  return {static_cast<int>(std::lround(std::abs(s.width * k.x))),
          static_cast<int>(std::lround(std::abs(s.height * k.y)))};
}

}  // namespace pl
