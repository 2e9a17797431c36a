// The viewport table, viewport selection, layouts and the pointer's viewport.
#include "graphics/viewports.h"

#include "bridge/panels.h"
#include "base/tracing.h"
#include "graphics/colour_list.h"
#include "graphics/device_internal.h"
#include "graphics/device_primitives.h"
#include "graphics/device_services.h"
#include "platform/gdi/draw.h"

namespace {

constexpr int kPlaceholder = 2;  // unused layout viewports are 2 by 2 pixels
// The share of the height that the wide upper viewport takes in layout 5.
constexpr double kStripShare = 0.6;

bool valid(int n) { return n >= 0 && n < yv::kDeviceViewportCount; }

// The highest viewport number a layout shows.
int layoutLimit(int mode) {
  // Two viewports end at 13 and three at 14. Layouts 7 and 8 let every table number through, and
  // the other modes stop at 11, below the first layout viewport.
  switch (mode) {
    case 2:
    case 3: return 13;
    case 4:
    case 5:
    case 6: return 14;
    case 7:
    case 8: return yv::kDeviceViewportCount - 1;
    default: return 11;
  }
}

struct Box {
  int left, top, width, height;
};

}  // namespace

void set_viewport(int number, int left, int top, int width, int height) {
  if (!valid(number)) return;
  Viewport_Entry& e = Viewport_Table.entry[number];
  e = Viewport_Entry{left, top, width, height, 0, 0, 1, 1};
  // The clip rectangle is relative to the viewport and starts at 0, 0, while the region made below
  // is in client pixels.
  int* clip = Viewport_Table.clipRect[number];
  clip[0] = 0, clip[1] = 0, clip[2] = width, clip[3] = height;
  std::uint32_t& region = Viewport_Table.clipRegion[number];
  // The table owns one region for each viewport, so the old one is deleted before its handle is
  // overwritten.
  if (region != 0 && !pl::deleteObject(region)) ctracePrintf("807 err\n");
  region = pl::createRectRgn(left, top, left + width, top + height);
  // Without an output context the table is still filled in, so viewports can be set before there
  // is anything to draw on.
  if (Device_State.outputDc != 0) {
    set_device_background(Device_State.outputDc, yv::device::entryColour(0), Device_Pen.rop, 2);
    select_device_pen(Device_State.outputDc, yv::device::entryColour(1), -1, -1);
  }
}

// Makes n the target of the drawing that follows. The font is chosen before the early return, so
// it is set even when n is already current or output goes to a printer.
void select_output_viewport(int n) {
  const std::uint32_t window = Device_State.windowDc;
  const bool small = n == yv::kTextViewport;
  if (window != 0 &&
      pl::selectObject(window, small ? Screen_Setup.smallFont : Screen_Setup.largeFont) == 0)
    ctracePrintf(small ? "998 err\n" : "999 err\n");
  if (yv::device::printing() || n == 9 || n == yv::kWholeClient || n == Viewport_Table.current)
    return;
  // This has to run before the current viewport and output context change, so that anything it
  // still draws goes to the old ones.
  flush_polyline();
  int current = n;
  // Numbers the layout does not show fall back to the drawing area: in layout 2 the limit is 13,
  // so 14 selects the drawing area.
  if (n == yv::kDrawingAreaAlias || n == yv::kDrawingAreaCopy ||
      n > layoutLimit(Viewport_Table.layoutMode) || !valid(n))
    current = yv::kDrawingArea;
  Viewport_Table.current = current;
  Viewport_Table.penViewport =
      n == yv::kTextViewport || n == yv::kBackingStore ? current : yv::kDrawingArea;
  Device_State.outputDc = n == yv::kBackingStore ? Device_State.backingDc : window;
  Device_Pen.penColour = yv::device::entryColour(2);
  Device_Pen.colourNumber = yv::kColourUnset;
  apply_device_pen();
  // While a panel draws outside an expose, the selection ends here: the viewport, context and pen
  // have changed, but the clip stays as it was.
  if (Panel_Drawing_Flag != 0 && Device_State.exposeRunning == 0) return;
  // The number is recorded even while a temporary clip is active, because clear_clip and
  // draw_frame_dev use it to bring back the viewport's own clip.
  Viewport_Table.clipNumber = current;
  if (Viewport_Table.tempClipActive == 0 && window != 0)
    pl::selectClipRgn(window, Viewport_Table.clipRegion[current]);
}

void select_output_viewport_unless_clipped(int n) {
  if (Viewport_Table.tempClipActive == 0) select_output_viewport(n);
}

void set_viewport_layout(int mode) {
  // Mode 0 keeps the layout mode and lays the viewports out again from the current window sizes.
  if (mode != 0) Viewport_Table.layoutMode = mode;
  const int W = Device_State.drawingWidth, H = Device_State.clientHeight,
            T = Device_State.drawingTop;
  const int P = static_cast<int>(H * kStripShare);
  const Box unused{0, 0, kPlaceholder, kPlaceholder};
  Box b[4] = {unused, unused, unused, unused};
  switch (Viewport_Table.layoutMode) {
    // The last viewport in a row or column takes what the division leaves over, so no pixel is
    // lost: a width of 801 splits into 400 and 401.
    case 2: b[0] = {0, T, W / 2, H}, b[1] = {W / 2, T, W - W / 2, H}; break;
    case 3: b[0] = {0, T, W, H / 2}, b[1] = {0, T + H / 2, W, H - H / 2}; break;
    case 4:
      // The two small viewports are squares of half the height at the left, and the main one takes
      // the rest. For 800 by 600 that is two of 300 by 300 and one of 500 by 600.
      b[0] = {H / 2, T, W - H / 2, H}, b[1] = {0, T, H / 2, H / 2},
      b[2] = {0, T + H / 2, H / 2, H - H / 2};
      break;
    case 5:
      b[0] = {0, T, W, P}, b[1] = {0, T + P, W / 2, H - P}, b[2] = {W / 2, T + P, W - W / 2, H - P};
      break;
    case 6:
      // A width of 800 gives 266, 266 and 268.
      b[0] = {0, T, W / 3, H}, b[1] = {W / 3, T, W / 3, H},
      b[2] = {2 * (W / 3), T, W - 2 * (W / 3), H};
      break;
    case 7:
      // As in layout 4, but with three small viewports of a third of the height. A height of 500
      // gives 166, 166 and 168.
      b[0] = {H / 3, T, W - H / 3, H}, b[1] = {0, T, H / 3, H / 3},
      b[2] = {0, T + H / 3, H / 3, H / 3};
      b[3] = {0, T + 2 * (H / 3), H / 3, H - 2 * (H / 3)};
      break;
    case 8:
      b[0] = {0, T, W / 2, H / 2}, b[1] = {W / 2, T, W - W / 2, H / 2},
      b[2] = {0, T + H / 2, W / 2, H - H / 2};
      b[3] = {W / 2, T + H / 2, W - W / 2, H - H / 2};
      break;
    default: break;  // no layout viewports: all four are placeholders
  }
  // All four are set for every mode, so a viewport the new layout does not use shrinks to its
  // placeholder instead of keeping its old rectangle, where pick_viewport could still find it.
  for (int k = 0; k < 4; ++k)
    set_viewport(yv::kFirstLayoutViewport + k, b[k].left, b[k].top, b[k].width, b[k].height);
}

void viewport_rect(int number, int& x, int& y, int& width, int& height) {
  if (!valid(number)) number = yv::kDrawingArea;
  const Viewport_Entry& v = Viewport_Table.entry[number];
  const Viewport_Entry& one = Viewport_Table.entry[yv::kDrawingArea];
  x = v.left - one.left;
  // Client y grows downwards, so this is the distance from the lower edge of the drawing area up
  // to that of the viewport. With a drawing area at top 20 and 600 high, a viewport at top 20 and
  // 300 high gives 300, and one at top 320 gives 0.
  y = one.top + one.height - v.top - v.height;
  width = v.width;
  height = v.height;
}

void get_viewport_rect(int number, int& x, int& y, int& width, int& height) {
  viewport_rect(number, x, y, width, height);
  // The margins come off the left and the bottom, and the right and top edges stay. A width of 400
  // at x = 0 with a margin of 30 becomes 370 at x = 30.
  x += Viewport_Table.marginX;
  width -= Viewport_Table.marginX;
  y += Viewport_Table.marginY;
  height -= Viewport_Table.marginY;
}

void set_window_margins(int mx, int my) {
  Viewport_Table.marginX = mx;
  Viewport_Table.marginY = my;
}

void get_window_margins(int& mx, int& my) {
  mx = Viewport_Table.marginX;
  my = Viewport_Table.marginY;
}

void get_window_size_less_margins(int& width, int& height) {
  width = Device_State.clientWidth - Viewport_Table.marginX;
  height = Device_State.clientHeight - Viewport_Table.marginY;
}

void get_screen_size(int& width, int& height) {
  width = Device_State.screenWidth;
  height = Device_State.screenHeight;
}

void get_display_mode(int& mode) {
  flush_polyline();
  mode = Viewport_Table.layoutMode;
}

void pick_viewport(int& x, int& y, int& number) {
  // Messages are handled before the pointer is read, so a position they update is the one used.
  handle_message_no_wait();
  const int px = Device_State.pointerX, py = Device_State.pointerY;
  number = yv::kFirstLayoutViewport;
  // The search goes on past the four layout viewports to the end of the table, and the lowest
  // matching number wins. With no match, 12 stays selected and the returned position can lie
  // outside it.
  for (int n = yv::kFirstLayoutViewport; n < yv::kDeviceViewportCount; ++n) {
    if (yv::device::viewportRect(n).contains(px, py)) {
      number = n;
      break;
    }
  }
  const Viewport_Entry& v = Viewport_Table.entry[number];
  x = yv::device::deviceXIn(v, px);
  y = yv::device::deviceYIn(v, py);
  apply_device_pen();
}
