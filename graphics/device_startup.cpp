// Start-up and close-down of the display device.
#include "graphics/device_startup.h"

#include <algorithm>

#include "base/engine_reset.h"
#include "base/memory.h"
#include "bridge/message_box.h"
#include "base/tracing.h"
#include "graphics/colour_list.h"
#include "graphics/device_close_hooks.h"
#include "graphics/device_internal.h"
#include "graphics/device_primitives.h"
#include "graphics/screen_fonts.h"
#include "gui/toolkit_startup.h"
#include "platform/fonts/font.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw.h"
#include "platform/window/metrics.h"
#include "platform/window/window.h"

namespace {

struct DisplayColours {
  int bits = 0, planes = 0, numColours = 0;
};
// In force while its bits are not 0; the other two fields do not decide.
DisplayColours g_override;
// Stands for the client area while Device_State.window is 0. The surface outlives closeg, which
// deletes just its context, so a later inityv finds it at the same size.
pl::SurfacePtr g_memoryWindow;
pl::Hdc g_memoryWindowDc = 0;

constexpr int kLowDepth = 2;
constexpr int kWideText = 640;
constexpr int kLargeChar = 16;
constexpr int kFixedLineHeight = 21;
constexpr int kLayoutMode = 1;
constexpr int kManyColours = 20;

DisplayColours displayColours() {
  if (g_override.bits != 0) return g_override;
  const pl::Hdc dc = Device_State.windowDc;
  return {pl::getDeviceCaps(dc, pl::DeviceCap::BitsPixel),
          pl::getDeviceCaps(dc, pl::DeviceCap::Planes),
          pl::getDeviceCaps(dc, pl::DeviceCap::NumColours)};
}

// Sets the window context and client size from the real window or from the memory window, and
// points the output at that context. The other contexts, the colour counts and the bitmaps are all
// made from windowDc, so this has to run before them.
void fetchWindowContext() {
  Device_State_Record& d = Device_State;
  if (d.window != 0) {
    const pl::Window w{d.window};
    d.windowDc = pl::getDC(w);
    const pl::Rect r = pl::clientRect(w);
    d.clientWidth = r.width();
    d.clientHeight = r.height();
  } else {
    // Without a size from useMemoryDrawingWindow the memory window takes half the screen's width
    // and height.
    if (!g_memoryWindow)
      yv::useMemoryDrawingWindow(pl::systemMetric(pl::Metric::screenWidth) / 2,
                                 pl::systemMetric(pl::Metric::screenHeight) / 2);
    if (g_memoryWindowDc == 0) g_memoryWindowDc = pl::createSurfaceDc(g_memoryWindow);
    d.windowDc = g_memoryWindowDc;
    d.clientWidth = g_memoryWindow->width();
    d.clientHeight = g_memoryWindow->height();
  }
  d.outputDc = d.windowDc;
}

// An off-screen bitmap of screen size in its memory context, cleared with
// the clearing brush. A bitmap that cannot be had is shown with the error
// box: Retry tries again, Cancel ends the program.
void makeScreenBitmap(std::uint32_t dc, std::uint32_t& bitmap, std::uint32_t& previous,
                      int& exists) {
  const Device_State_Record& d = Device_State;
  for (;;) {
    // Sized to the screen rather than the client area, so the bitmap still covers the window after
    // it grows. It is matched to the window's context, not to the memory context that receives it.
    bitmap = pl::createCompatibleBitmap(d.windowDc, d.screenWidth, d.screenHeight);
    if (bitmap != 0) break;
    yv::showBox(
        "Couldn't allocate background bitmap.  (You may need to increase your Virtual Memory "
        "setting "
        "for Windows).",
        "Memory Allocation Error", yv::box::SystemModal | yv::box::IconStop);
    scErrorBox();
  }
  exists = 1;
  // The bitmap that was selected before is kept, because closeg must put it back before it can
  // delete this one.
  previous = pl::selectObject(dc, bitmap);
  pl::selectObject(dc, Screen_Setup.clearingBrush);
  pl::patBlt(dc, 0, 0, d.clientWidth, d.clientHeight, pl::rop3::PatCopy);
}

// Sets the handle to 0 whether or not the deletion succeeds, so a second call on it does nothing.
// A failure is traced when a text is given and is otherwise silent.
void deleteTraced(std::uint32_t& object, const char* trace) {
  if (object != 0 && !pl::deleteObject(object) && trace != nullptr) ctracePrintf("%s", trace);
  object = 0;
}

}  // namespace

namespace yv {

// Takes effect when fetchWindowContext next runs, in inityv; 0 selects the memory window.
void noteDrawingWindow(std::uint32_t window) { Device_State.window = window; }

void useMemoryDrawingWindow(int width, int height) {
  Device_State.window = 0;
  // Once a context exists on the surface, the surface is resized in place; a new one would leave
  // g_memoryWindowDc drawing on the old. The client size in Device_State follows at the next
  // fetchWindowContext.
  if (g_memoryWindow && g_memoryWindowDc != 0) {
    g_memoryWindow->resize(std::max(width, 1), std::max(height, 1));
    return;
  }
  g_memoryWindow = pl::makeSurface(std::max(width, 1), std::max(height, 1));
}

// A width or height of 0 or less makes inityv ask the system for the screen size instead.
void noteScreenSize(int width, int height) {
  Device_State.screenWidth = width;
  Device_State.screenHeight = height;
}

void overrideDisplayColours(int bitsPerPixel, int planes, int numColours) {
  g_override = {bitsPerPixel, planes, numColours};
}

void refreshDeviceColours() {
  const DisplayColours c = displayColours();
  // Depth is bits times planes, so 8 bits on 1 plane give 8; inityv refuses a depth of 2 or less.
  Device_State.colourDepth = c.bits * c.planes;
  int listSize = 0, usable = 0;
  colourListSizes(c.bits, c.planes, c.numColours, listSize, usable);
  Colour_List.listSize = listSize;
  Colour_List.deviceColours = c.numColours;
  // A negative count also means many colours: device capabilities report -1 for displays deeper
  // than 8 bits per pixel.
  Colour_List.manyColours = c.numColours >= kManyColours || c.numColours < 0 ? 1 : 0;
  Colour_List.usable = usable;
}

// On screens wider than 640 the result never falls below 21: a height of 12 gives 21, 16 gives 16
// + 5 = 21 and 20 gives 25. At 640 or less, 12 gives 15.
int textLineHeight(int screenWidth, int charHeight) {
  if (screenWidth > kWideText) return charHeight >= kLargeChar ? charHeight + 5 : kFixedLineHeight;
  return charHeight + 3;
}

namespace device {
pl::SurfacePtr memoryWindowSurface() { return g_memoryWindow; }
}  // namespace device

}  // namespace yv

// The steps build on each other: contexts first, then the colour counts, the colour list, the
// brushes made from its entries, and the bitmaps cleared with such a brush. The layout must be set
// before the text lines are counted.
void inityv(int flag) {
  Device_State_Record& d = Device_State;
  if (!drawingPalette.entries.empty()) Device_Pen.penColour = yv::device::entryColour(2);
  for (std::uint32_t& region : Viewport_Table.clipRegion) deleteTraced(region, nullptr);

  fetchWindowContext();
  if (d.screenWidth <= 0 || d.screenHeight <= 0)
    yv::noteScreenSize(pl::systemMetric(pl::Metric::screenWidth),
                       pl::systemMetric(pl::Metric::screenHeight));
  d.backingDc = pl::createCompatibleDc(d.windowDc);
  d.savedDc = pl::createCompatibleDc(d.windowDc);
  d.spareDc = pl::createCompatibleDc(d.windowDc);

  yv::refreshDeviceColours();
  Colour_List.base.assign(static_cast<std::size_t>(Colour_List.listSize), Palette_Entry{});
  // Also forgets the pen and context last selected, so the next selection is not compared with
  // values from an earlier run.
  Device_Pen = Device_Pen_Record{};
  select_device_pen(d.windowDc, pl::rgb(0, 0, 0), 1, 0);
  d.contextsReady = 1;

  set_drawing_colours();
  d.resizeHeight = d.clientHeight;
  create_screen_fonts();
  pl::setTextAlign(d.windowDc, pl::align::Left | pl::align::Baseline);
  d.startFlag = flag;
  d.drawingTop = 0;
  d.drawingWidth = d.clientWidth;

  // A display of two colour bits or fewer cannot show the drawing: Retry
  // looks at the display again, Cancel ends the program.
  while (d.colourDepth <= kLowDepth) {
    yv::showBox("Insufficient colour planes to run Yorvane", "", yv::box::IconInformation);
    scErrorBox();
    yv::refreshDeviceColours();
  }
  build_colour_list();
  Device_Pen.penColour = yv::device::entryColour(2);
  // A brush left from before is deleted first. The new one takes its colour from entry 0, so the
  // colour list must be built by now, and makeScreenBitmap needs the brush just below.
  if (Screen_Setup.clearingBrush != 0) pl::deleteObject(Screen_Setup.clearingBrush);
  Screen_Setup.clearingBrush = pl::createSolidBrush(yv::device::entryColour(0));
  yv::device::makeFrameBrushes();

  makeScreenBitmap(d.backingDc, d.backingBitmap, d.backingPrevious, d.backingExists);
  makeScreenBitmap(d.savedDc, d.savedBitmap, d.savedPrevious, d.savedExists);

  d.lineLimit = yv::kPolylineLimit;
  d.lineCount = 0;
  Viewport_Table.current = yv::kDrawingArea;
  Viewport_Table.penViewport = yv::kDrawingArea;
  set_base_layout(kLayoutMode);
  load_cursors();
  d.initialised = 1;

  d.lineHeight = yv::textLineHeight(d.screenWidth, d.charHeight);
  // One line fewer than fits: a drawing area 800 high with lines of 21 gives 38 - 1 = 37. A line
  // height of 0 gives no lines instead of a division by zero.
  d.textLines =
      d.lineHeight > 0 ? Viewport_Table.entry[yv::kDrawingArea].height / d.lineHeight - 1 : 0;
  flush_polyline();
  d.upForRedraws = 1;
  gxInitPenNumberTexts();
  gxApplyStatusBoxSetting();
  gxInitStatusTexts();
  ctracePrintf("End inityv\n");
}

void closeg() {
  Device_State_Record& d = Device_State;
  ctracePrintf("In closeg\n");
  // Runs even when the device is not up; everything after the test below runs once per start,
  // since initialised is cleared at the end.
  yv::releaseOtherBuffers();
  if (d.initialised == 0) return;

  // An object still selected in a context cannot be deleted, so a stock pen takes the place of the
  // device's pen first. The fonts, bitmaps and brushes below are released by the same pattern.
  const pl::Hgdiobj oldPen =
      pl::selectObject(d.windowDc, pl::getStockObject(pl::StockObject::WhitePen));
  if (oldPen != 0 && !pl::deleteObject(oldPen))
    ctracePrintf("closeg> deleteobject(oldpen) failed\n");
  for (int n = 1; n < yv::kDeviceViewportCount; ++n)
    deleteTraced(Viewport_Table.clipRegion[n], "closeg> deleteobject(hclipregions)failed!\n");
  const pl::Hgdiobj stockFont = pl::getStockObject(pl::StockObject::DeviceDefaultFont);
  pl::selectObject(d.windowDc, stockFont);
  pl::selectObject(d.backingDc, stockFont);
  Screen_Setup_Record& s = Screen_Setup;
  // Both names can hold the same font; clearing one keeps it from being deleted twice.
  if (s.smallFont == s.largeFont) s.smallFont = 0;
  deleteTraced(s.largeFont, nullptr);
  deleteTraced(s.tinyFont, nullptr);
  deleteTraced(s.smallFont, nullptr);
  drawingPalette.entries.clear();
  drawingPalette.usable = 0;

  if (d.backingPrevious != 0) pl::selectObject(d.backingDc, d.backingPrevious);
  if (d.savedPrevious != 0) pl::selectObject(d.savedDc, d.savedPrevious);
  deleteTraced(d.backingBitmap, nullptr);
  deleteTraced(d.savedBitmap, nullptr);
  d.backingExists = d.savedExists = 0;
  const pl::Hgdiobj nullBrush = pl::getStockObject(pl::StockObject::NullBrush);
  pl::selectObject(d.backingDc, nullBrush);
  pl::selectObject(d.windowDc, nullBrush);
  deleteTraced(s.clearingBrush, nullptr);
  for (std::uint32_t& brush : s.frameBrush) deleteTraced(brush, nullptr);
  // A context obtained from a window is released, while the one created on the memory surface is
  // deleted. Clearing g_memoryWindowDc makes the next start create a new one.
  if (d.window != 0) {
    pl::releaseDC(pl::Window{d.window}, d.windowDc);
  } else {
    pl::deleteDc(g_memoryWindowDc);
    g_memoryWindowDc = 0;
  }
  pl::deleteDc(d.backingDc);
  pl::deleteDc(d.savedDc);
  pl::deleteDc(d.spareDc);
  // outputDc is cleared with the rest because it is set to the window's context at start-up and
  // would go stale with it.
  d.windowDc = d.outputDc = d.backingDc = d.savedDc = d.spareDc = 0;
  Colour_List.base.clear();
  d.initialised = d.contextsReady = d.upForRedraws = 0;
  Device_Pen = Device_Pen_Record{};
  ctracePrintf("End yorvane\n");
}

// The device's contexts, bitmaps and fonts are given back before its records
// go back to their start values, so a device started again (another test, a
// new run) starts from nothing instead of from stale handles.
void releaseDevice() {
  // A device that never came up is left alone, including the releaseOtherBuffers call that closeg
  // makes before its own test.
  if (Device_State.initialised != 0) closeg();
}
YV_ENGINE_RELEASE_HOOK(releaseDevice);
