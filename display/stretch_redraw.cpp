#include "display/stretch_redraw.h"

#include <algorithm>
#include <cmath>

#include "display/display_state.h"
#include "display/regeneration.h"
#include "display/view_command_log.h"
#include "display/view_commands.h"
#include "display/viewports.h"
#include "graphics/device_output.h"
#include "graphics/device_primitives.h"
#include "graphics/view_window.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"

using namespace yv::regen;

namespace {

int pixels(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

bool yv::stretchedPictureRects(const double* before, const double* after, int width, int height,
                               Pixel_Rect& from, Pixel_Rect& to) {
  const double oldWidth = before[1] - before[0], oldHeight = before[3] - before[2];
  const double newWidth = after[1] - after[0], newHeight = after[3] - after[2];
  if (!(oldWidth > 0.0) || !(oldHeight > 0.0) || !(newWidth > 0.0) || !(newHeight > 0.0) ||
      width < 1 || height < 1)
    return false;
  const double x0 = std::max(before[0], after[0]), x1 = std::min(before[1], after[1]);
  const double y0 = std::max(before[2], after[2]), y1 = std::min(before[3], after[3]);
  if (!(x1 > x0) || !(y1 > y0)) return false;
  const double oldX = width / oldWidth, oldY = height / oldHeight;
  const double newX = width / newWidth, newY = height / newHeight;
  from = {pixels((x0 - before[0]) * oldX), pixels((y0 - before[2]) * oldY),
          pixels((x1 - x0) * oldX), pixels((y1 - y0) * oldY)};
  to = {pixels((x0 - after[0]) * newX), pixels((y0 - after[2]) * newY), pixels((x1 - x0) * newX),
        pixels((y1 - y0) * newY)};
  // The device's stretch takes no source from the area's top row (a source
  // top below 1 becomes 1): a part reaching it loses that row, which keeps
  // the rest where it belongs instead of shifting it down by one.
  const int topRows = from.y + from.h - (height - 1);
  if (topRows > 0) {
    const int cut = pixels(topRows * (to.h / static_cast<double>(from.h)));
    from.h -= topRows;
    to.h -= cut;
  }
  return from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0;
}

void Stretch_Redraw() {
  const yv::View_Command_Note note("stretch redraw", {});
  Regeneration_State_Record& st = Regeneration_State;
  Compute_View_Window();
  double now[4] = {};
  Get_View_Window_Corners(now[0], now[1], now[2], now[3]);
  flushg();
  const int w = Drawing_Area_Geometry.width, h = Drawing_Area_Geometry.height;
  yv::Pixel_Rect from, to;
  // Without a saved picture of this window there is nothing to stretch; the
  // picture is drawn when the toolboxes come back.
  if (st.windowSaved == 0 || !yv::stretchedPictureRects(st.lastWindow, now, w, h, from, to)) return;
  clear_viewport(kDrawingArea);
  stretch_copy_area(0, kOffscreenArea, from.x, from.y, from.w, from.h, kDrawingArea, to.x, to.y,
                    to.w, to.h);
  flushg();
}
