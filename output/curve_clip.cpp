// The clip of a bitmap entity to a closed curve of the drawing.
#include <vector>

#include "base/engine_reset.h"
#include "base/tracing.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"
#include "output/bitmap_entities.h"
#include "symbols/viewport_polygon.h"

namespace {
bool g_clipped = false;
YV_ENGINE_RESET_HOOK([] { g_clipped = false; });

// The device transform of the frame onto the rectangle, one axis: both
// are linear in world units, so device points map the same way.
struct Axis_Map {
  double scale = 1.0, shift = 0.0;
  int apply(int v) const { return static_cast<int>(v * scale + shift + (v < 0 ? -0.5 : 0.5)); }
};
Axis_Map axisMap(double from0, double fromSize, double to0, double toSize) {
  if (fromSize == 0.0 || (from0 == to0 && fromSize == toSize)) return {};
  const double scale = toSize / fromSize;
  return {scale, to0 - from0 * scale};
}
}  // namespace

void imgSetCurveClip(int flags, int curve, double x, double y, double width, double height,
                     double frameX, double frameY, double frameWidth, double frameHeight) {
  using namespace yv::bitmap_entity;
  if ((flags & kClipToCurve) == 0) return;
  if (curve <= 0) {
    ctracePrintf("ERROR:???:lclip_poly==%ld\n", static_cast<long>(curve));
    return;
  }
  const int viewHeight = Current_Viewport_Rect.height;
  std::vector<int> points = yv::viewport::curvePolygon(curve, viewHeight);
  // The frame's and the rectangle's corners on the device, y mirrored as
  // the polygon's points are.
  int fx0 = 0, fy0 = 0, fx1 = 0, fy1 = 0, rx0 = 0, ry0 = 0, rx1 = 0, ry1 = 0;
  World_To_Device(frameX, frameY, fx0, fy0);
  World_To_Device(frameX + frameWidth, frameY + frameHeight, fx1, fy1);
  World_To_Device(x, y, rx0, ry0);
  World_To_Device(x + width, y + height, rx1, ry1);
  const Axis_Map mx = axisMap(fx0, fx1 - fx0, rx0, rx1 - rx0);
  const Axis_Map my = axisMap(viewHeight - fy0, fy0 - fy1, viewHeight - ry0, ry0 - ry1);
  for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
    points[i] = mx.apply(points[i]);
    points[i + 1] = my.apply(points[i + 1]);
  }
  yv::viewport::closePolygon(points);
  // A polygon of fewer than three distinct corners makes no region.
  if (points.size() / 2 < 4) {
    ctracePrintf("ERR:db2075\n");
    return;
  }
  Set_Clip_Polygon(points.data(), static_cast<int>(points.size() / 2));
  g_clipped = true;
}

void imgRestoreClip() {
  if (!g_clipped) return;
  Clear_Clip_Region();
  g_clipped = false;
}
