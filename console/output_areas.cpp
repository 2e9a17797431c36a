// Output areas: the area word, the switch of the display device, pen and
// view to the area a caller selects, clearing, and the cursor echo.
#include "console/output_areas.h"

#include <cstdlib>

#include "attributes/session_flags.h"
#include "base/engine_reset.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "display/capture_buffer.h"
#include "display/display_state.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "display/viewports.h"
#include "display/zoom_area_state.h"
#include "graphics/device_records.h"
#include "graphics/expose.h"
#include "graphics/input_state.h"
#include "graphics/kernel_device.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"
#include "graphics/rubber_band.h"
#include "graphics/colour_list.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"
#include "links/hot_link_mode.h"
#include "links/slideshow_state.h"
#include "output/print_view.h"
#include "shell/cursor_services.h"

using namespace yv;

YV_ENGINE_RECORD(Output_Area_State_Record, Output_Area_State);

namespace {

Output_Area_State_Record& st() { return Output_Area_State; }

// Before the display device is up (and in tests without one) the area
// words still change, but nothing reaches the device.
bool deviceUp() { return Device_State.initialised != 0; }

void devicePenColour(int n) {
  if (deviceUp()) kernelDevice().penColour(n);
}

// The area's font and clip region on the device.
void selectDeviceArea(int area) {
  if (deviceUp() && area >= 0 && area < kDeviceViewportCount)
    select_output_viewport_unless_clipped(area);
}

bool isViewport(int area) { return area >= area::kFirstViewport; }

// Plain device areas (4 to 11, or negative) start with a plain pen.
void selectPlainArea(int e) {
  Set_Area_Pen_Mode(0);
  Set_Area_Line_Width(1);
  devicePenColour(0);
  selectDeviceArea(e);
  st().currentArea = e;
}

// With a layout, area 1 means the current viewport (viewport 1 when none).
void selectLayoutViewport(int e) {
  if (e == area::kDrawingArea)
    e = isViewport(st().currentArea) ? st().currentArea : area::kFirstViewport;
  st().viewportMode = 1;
  if (e != st().currentArea) {
    selectDeviceArea(e);
    Select_Viewport_Area(e);
    st().currentArea = e;
  }
}

void selectSingleView(int e) {
  if (st().viewportMode != 0 && e == area::kDrawingArea) {
    Select_Viewport_Area(area::kFullView);
    st().viewportMode = 0;
  }
  selectDeviceArea(e);
  st().currentArea = e;
}

bool drawingSuppressedByMode() {
  return Pen_State.highlightMode != 0 || Pen_Moves_State.modeSuppressed != 0;
}

bool echoQuiet() { return Slideshow_Player_Active() != 0 || st().inlineViewStep != 0; }

}  // namespace

int Nonzero_Or_One(int v) { return v == 0 ? 1 : v; }

void Select_Output_Area(int area) {
  const bool alias = area == area::kDrawingAreaAlias1 || area == area::kDrawingAreaAlias2;
  // 2 and 3 stay in the area word, since the command keys and the clipped
  // drawing tell them apart, but are selected as the drawing area.
  st().requestedArea = area;
  // During the off-screen step of the redraw only area 11 is taken, and the
  // drawing area when it is asked for as 2 or 3.
  if (!alias && area != area::kSpecial && Display_State.offscreenDrawing != 0) return;
  if (View_Mode.angle != 0.0) View_Mode.mode = view_mode::kRotated;
  const int requested = alias ? area::kDrawingArea : area;
  if (st().currentArea == requested) return;
  if (requested != area::kOffscreen && requested != area::kDrawingArea) {
    Update_View_Mode();
    if (requested < area::kFirstViewport) devicePenColour(0);
  }
  const int colour = Device_Pen.colourNumber;
  const int e = Nonzero_Or_One(requested);
  if (e != area::kDrawingArea && !isViewport(e))
    selectPlainArea(e);
  else if (Viewport_Layout.count >= 2)
    selectLayoutViewport(e);
  else
    selectSingleView(e);
  const int now = st().currentArea;
  Viewport_Output_State.currentWindow = now;
  // A new window gets the pen colour again.
  if (now >= area::kSpecial && colour != kColourUnset) devicePenColour(colour);
}

int Get_Output_Area() { return st().requestedArea; }

void Get_Output_Area_Rect(int& x1, int& y1, int& x2, int& y2) {
  int width = 0, height = 0;
  get_viewport_rect(Nonzero_Or_One(st().currentArea), x1, y1, width, height);
  x2 = x1 + width;
  y2 = y1 + height;
}

void Clear_Output_Area(int area) {
  if (Print_View_Common.printerOutput != 0) return;
  if (area == area::kOffscreen) {
    st().savedXMax = 0;
    st().savedXMin = Drawing_Area_Geometry.width;
    st().savedYMax = 0;
    st().savedYMin = Drawing_Area_Geometry.height;
  } else {
    if (Zoom_Area_State.zoomOneViewport != 0 && Zoom_Area_State.savedArea != area) return;
    if (area == area::kDrawingArea &&
        (Display_State.offscreenDrawing != 0 || st().backgroundDrawing != 0))
      return;
  }
  if (!deviceUp()) return;
  if (area == area::kWholeWindow) set_screen_save(area::kScreenSaveBeforeClear);
  clear_viewport(area);
}

void Set_Area_Pen_Mode(int mode) {
  if (Display_State.recording != 0) Record_Display_Item(area::kPenModeItem, mode, 0.0, 0.0);
  int style = area::kDotted;
  if (Pen_Moves_State.modeSuppressed == 0) {
    if (mode == area::kSettingsPenMode)
      mode = Session_Flags.dottedPenModeOption != 0 ? area::kDotted : area::kSolid;
    style = Pen_State.highlightMode != 0 ? area::kSolid : mode;
  }
  if (deviceUp()) set_device_dash_style(style);
}

void Set_Area_Line_Width(int width) {
  if (!deviceUp()) return;
  if (drawingSuppressedByMode()) {
    kernelDevice().penWidth(1);
    return;
  }
  // Captured drawing keeps the width the drag image was started with.
  if (st().captureFlag != 0 && Capture_Buffer.count >= 0) return;
  kernelDevice().penWidth(width);
}

void Rubber_Band_On(int kind) {
  if (echoQuiet() || !deviceUp()) return;
  set_rubber_band_kind_value(kind);
}

void Rubber_Band_Off() {
  if (deviceUp()) end_rubber_band();
}

void Resume_Cursor_Echo() {
  if (echoQuiet()) return;
  if (Link_Mode_Ready() != 0) st().cursorKind = area::kLinkCursor;
  if (st().cursorKind != 0)
    Set_Cursor_Shape(st().cursorKind);
  else
    Rubber_Band_On(std::abs(st().pickMode));
}

// The drawing window needs no refresh after a cursor change or before a
// pick, and no synchronisation of its output: both stay as hooks.
void Cursor_Refresh_Hook() {}
void Display_Sync_Hook() {}

void Flush_Input_Events() {
  if (Is_Slideshow_Running() == 0) Flush_Input_Events_Always();
}

// The locator and key rings are the pending input of this device: they are
// kept, only the message waiting now is handled.
void Flush_Input_Events_Always() {
  int noWait = 1;
  pump_message(noWait);
}

void Init_Output_Areas() {
  macroWord(kMacroScreenInputReady) = 1;
  // An empty message window: nothing is collected from before the start.
  Close_Message_Window();
  st().requestedArea = area::kDrawingArea;
  st().currentArea = 0;
  Select_Output_Area(area::kDrawingArea);
}
