/*
 * Divides the upper part of the colour list into equal ramps and fills each with shades of one
 * pen, the darkest at its lowest entry. set_colour_ramps records the layout in Colour_Ramps and
 * hands each slice to fill_colour_ramp, which writes its entries through set_pen_rgb_bytes. The
 * mode kept there is read again by end_colour_ramps.
 */
#include "graphics/colour_ramps.h"

#include <cmath>
#include <string>

#include "base/tracing.h"
#include "files/pen_colour_table.h"
#include "graphics/colour_list.h"
#include "graphics/device_internal.h"
#include "graphics/device_primitives.h"
#include "graphics/offscreen_images.h"
#include "graphics/viewports.h"
#include "gui/text_window.h"
#include "platform/gdi/dc.h"
#include "solids/ramp_pens.h"

namespace {

// The darkest shade's share, kept as the single-precision value widened.
constexpr double kDarkest = static_cast<double>(0.15f);
constexpr int kWideMode = 1;

bool areaWidened() {
  return Viewport_Table.entry[yv::kDrawingArea].height != Device_State.clientHeight;
}

// Background colour and clearing brush on the window, then viewport 1's
// rectangle filled with it.
void clearDrawingArea(const char* brushTrace) {
  const std::uint32_t dc = Device_State.windowDc;
  pl::setBkColour(dc, yv::device::entryColour(0));
  // The raster operation applies to the fill too, so a mode such as XOR left on the context would
  // mix the brush with the old pixels.
  pl::setRop2(dc, pl::Rop2::CopyPen);
  pl::setBkMode(dc, pl::BkMode::Transparent);
  Device_Pen.bkDc = 0;  // the background cache no longer holds
  if (pl::selectObject(dc, Screen_Setup.clearingBrush) == 0) ctracePrintf("%s", brushTrace);
  const Viewport_Entry& v = Viewport_Table.entry[yv::kDrawingArea];
  const pl::Hgdiobj pen = pl::selectObject(dc, pl::getStockObject(pl::StockObject::NullPen));
  XDrawRectangle(dc, 0, 0, v.left, v.top, v.width, v.height);
  if (pen != 0) pl::selectObject(dc, pen);
}

int rampPen(int ramp) { return ramp >= 1 && ramp <= yv::kMaxRamps ? Ramp_Pen_Table.pen[ramp] : 0; }

}  // namespace

void set_colour_ramps(int n, int mode, int& entriesPerRamp) {
  if (n == yv::kRampsOff) {
    Colour_Ramps.on = 0;
    return;
  }
  // With 256 usable colours the room is 188, entries 65 to 252, which ends exactly at the last pen
  // number N - 4.
  const int room = Colour_List.usable - yv::kRampSpareColours;
  if (n < 1 || n > room) {
    // No caller asks for such a count; refused rather than divided by.
    entriesPerRamp = 0;
    guiTextWindowAdd(("Cannot build " + std::to_string(n) + " colour ramps in " +
                      std::to_string(room < 0 ? 0 : room) + " colours")
                         .c_str());
    ctracePrintf("set_colour_ramps> refused %d ramps\n", n);
    return;
  }
  Colour_Ramps.on = 1;
  Colour_Ramps.count = n;
  Colour_Ramps.mode = mode;
  if (mode == kWideMode && areaWidened()) {
    set_viewport(yv::kDrawingArea, 0, 0, Device_State.clientWidth, Device_State.clientHeight);
    flush_polyline();
    clearDrawingArea("804 err\n");
    Device_State.screenSaved = 0;
  }
  // The division drops the remainder, whose entries stay unused: 3 ramps in 188 entries get 62
  // each, 65 .. 126, 127 .. 188 and 189 .. 250.
  const int e = std::min(room / n, yv::kMaxRampEntries);
  Colour_Ramps.entriesPerRamp = e;
  entriesPerRamp = e;
  for (int k = 0; k < n; ++k)
    fill_colour_ramp(yv::kFirstRampColour + k * e, yv::kFirstRampColour - 1 + (k + 1) * e, k + 1);
  flush_polyline();
}

void fill_colour_ramp(int first, int last, int ramp) {
  // As many ramps as there is room for gives one entry each, where the span below would be 0; such
  // an entry keeps the colour it had.
  if (first >= last) return;
  const int pen = rampPen(ramp);
  const int code = pen >= 1 && pen <= yv::kPenCount ? Pen_Colour_Table.colour[pen - 1] : 0;
  const int r = code / 10000, g = (code - r * 10000) / 100, b = code % 100;
  const double cr = r * 255 / 99.0, cg = g * 255 / 99.0, cb = b * 255 / 99.0;
  const double span = last - first;
  // This offset makes f 0.15 at first and 1 at last. Code 995000 splits into 99, 50 and 0, scaled
  // to 255, 128.8 and 0, so its darkest shade is 38, 19, 0.
  const double t = (kDarkest * last - first) / span;
  for (int i = last; i >= first; --i) {
    const double f = (1 - kDarkest) * i / span + t;
    set_pen_rgb_bytes(i, static_cast<int>(std::lround(cr * f)),
                      static_cast<int>(std::lround(cg * f)), static_cast<int>(std::lround(cb * f)));
  }
  flush_polyline();
}

void end_colour_ramps(int flag, int) {
  // Clearing the mode makes the next test return, so a nonzero flag leaves viewport and window as
  // they are.
  if (flag != 0) Colour_Ramps.mode = 0;
  if (Colour_Ramps.mode != kWideMode || !areaWidened()) return;
  clearDrawingArea("806 err\n");
  set_viewport(yv::kDrawingArea, 0, Device_State.drawingTop, Device_State.drawingWidth,
               Device_State.clientHeight);
  flush_polyline();
}
