// The backing store, the saved image, the screen-save states and the
// repaint of the drawing window.
#include "graphics/expose.h"

#include "attributes/viewport_layouts.h"
#include "base/engine_reset.h"
#include "bridge/panels.h"
#include "base/tracing.h"
#include "console/drawing_settings.h"
#include "console/output_areas.h"
#include "display/view_commands.h"
#include "graphics/axes_icon.h"
#include "graphics/backing_store.h"
#include "graphics/device_internal.h"
#include "graphics/device_output.h"
#include "graphics/device_primitives.h"
#include "graphics/viewports.h"
#include "graphics/device_services.h"
#include "graphics/dialog_display.h"
#include "graphics/input_state.h"
#include "graphics/rubber_band.h"
#include "graphics/screen_fonts.h"
#include "graphics/small_services.h"
#include "graphics/toolbox_hiding.h"
#include "graphics/world_coordinates.h"
#include "gui/expose_flag.h"
#include "links/hot_link_mode.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc.h"
#include "platform/window/window.h"

// expose_drawing looks at imageState alone to decide between copying and redrawing. imageSaved
// matters to putBack and to code -18, which both prefer the saved image over the backing store.
YV_ENGINE_RECORD(Screen_Save_Record, Screen_Save);

namespace {

using namespace yv::screen;
constexpr int kHotLinkSymbols = 64;
constexpr int kLinkShowing = 98;

Screen_Save_Record& ss() { return Screen_Save; }

// Forgets a drawn echo without drawing: the copy overwrote it.
void forgetEcho() {
  Rubber_Band_State.drawnBits = 0;
  Rubber_Band_State.echoOn = 0;
}

// Viewport 1's rectangle between the window and a memory context.
void copyDrawingArea(std::uint32_t from, std::uint32_t to) {
  const Viewport_Entry& v = Viewport_Table.entry[yv::kDrawingArea];
  pl::bitBlt(to, v.left, v.top, v.width, v.height, from, v.left, v.top, pl::rop3::SrcCopy);
}

// A failed selection is traced and reported as false; the restore functions then leave the window
// as it is.
bool selectBitmap(std::uint32_t dc, std::uint32_t bitmap) {
  if (dc == 0 || bitmap == 0 || pl::selectObject(dc, bitmap) == 0) {
    ctracePrintf("997 err\n");
    return false;
  }
  return true;
}

bool backingStoreOff() { return Device_State.backingStoreOff != 0; }

// The marks are not changed here, so the caller decides whether the same image can be put back
// again.
void putBack() {
  int flag = 0;
  if (ss().imageSaved != 0)
    restore_image(flag);
  else if (ss().imageState != kNothingSaved)
    restore_screen(flag);
}

}  // namespace

// When the store is off or its copy is on show, flag is not written, so callers set it beforehand.
void save_screen(int& flag) {
  if (backingStoreOff() || ss().imageState == kBackingShown) return;
  flag = Device_State.backingExists;
  if (Device_State.backingExists != 0) {
    // The echo is ended and queued lines are flushed first, so that the copy holds the finished
    // drawing.
    end_rubber_band();
    flush_polyline();
    copyDrawingArea(Device_State.windowDc, Device_State.backingDc);
  }
  ss().imageState = kSaved;
}

// Makes the same copy as save_screen but leaves the marks alone; the result tells whether a copy
// was made.
int blit_backing_store(int) {
  const int on = !backingStoreOff() && Device_State.backingExists != 0 ? 1 : 0;
  if (on != 0) {
    end_rubber_band();
    flush_polyline();
    copyDrawingArea(Device_State.windowDc, Device_State.backingDc);
  }
  return on;
}

void restore_screen(int& flag) {
  flag = Device_State.backingExists;
  if (Device_State.backingExists == 0) return;
  forgetEcho();
  if (!selectBitmap(Device_State.backingDc, Device_State.backingBitmap)) return;
  copyDrawingArea(Device_State.backingDc, Device_State.windowDc);
}

void save_image(int& flag) {
  if (backingStoreOff() || ss().imageState == kImageShown) return;
  flag = Device_State.savedExists;
  if (Device_State.savedExists == 0) return;
  forgetEcho();
  flush_polyline();
  copyDrawingArea(Device_State.windowDc, Device_State.savedDc);
  ss().imageSaved = 1;
}

void restore_image(int& flag) {
  flag = Device_State.savedExists;
  if (Device_State.savedExists == 0) return;
  forgetEcho();
  if (!selectBitmap(Device_State.savedDc, Device_State.savedBitmap)) return;
  copyDrawingArea(Device_State.savedDc, Device_State.windowDc);
}

// While a stored picture is on show, only 11 and kForget have an effect. 11 turns the shown mark
// back into the matching saved mark: the backing store becomes kSaved, the image becomes
// imageSaved = 1. Otherwise 1 and 11 take a fresh backing copy, kForget drops both marks, and
// other types drop the backing mark unless the saved image is held.
void screen_state(int type) {
  Screen_Save_Record& s = ss();
  if (type != kForget && (s.imageState == kBackingShown || s.imageState == kImageShown)) {
    if (type != 11) return;
    if (s.imageState == kBackingShown) {
      s.imageState = kSaved;
      s.imageSaved = 0;
    } else {
      s.imageState = kNothingSaved;
      s.imageSaved = 1;
    }
    return;
  }
  if (type == 1 || type == 11) {
    int flag = 0;
    // In layout mode 1 no copy is taken and imageState keeps its value.
    if (Viewport_Table.layoutMode != 1) save_screen(flag);
    s.imageSaved = 0;
  } else if (type == kForget) {
    s.imageState = kNothingSaved;
    s.imageSaved = 0;
  } else if (s.imageSaved == 0) {
    s.imageState = kNothingSaved;
  }
}

void screen_save_notice(int code) { screen_state(code); }

void set_screen_save(int code) {
  Screen_Save_Record& s = ss();
  switch (code) {
    case 0:
      s.exposePending = 0;
      screen_state(1);
      // Set after the call, because screen_state(1) can clear it.
      s.imageSaved = 1;
      return;
    case -2:
      // A redraw still due is done before the copy, so that the stored picture is current.
      if (s.exposePending != 0) expose_drawing();
      screen_state(1);
      s.exposePending = 0;
      return;
    case -6:
    case -66:
      s.exposePending = 0;
      s.imageState = kNothingSaved;
      s.imageSaved = 0;
      return;
    case -7: {
      expose_drawing();
      s.exposePending = 0;
      int flag = 0;
      save_image(flag);
      screen_state(1);
      // screen_state(1) can clear the mark that save_image made, so it is set again.
      s.imageSaved = 1;
      return;
    }
    case -8:
      putBack();
      s.exposePending = 0;
      s.imageState = kNothingSaved;
      s.imageSaved = 0;
      return;
    case -9:
      // Unlike -8, the marks stay, and the same picture can be put back once more.
      putBack();
      s.exposePending = 0;
      return;
    // Puts a picture back and marks it as shown. From then on, saves of that kind and most state
    // changes are refused until 11 or kForget.
    case -18: {
      int flag = 0;
      if (s.imageSaved != 0) {
        restore_image(flag);
        s.imageState = kImageShown;
      } else if (s.imageState != kNothingSaved) {
        restore_screen(flag);
        s.imageState = kBackingShown;
      }
      s.exposePending = 0;
      s.imageSaved = 0;
      return;
    }
    default:
      expose_drawing();
      screen_state(1);
      s.exposePending = 0;
      return;
  }
}

// Repaints by the cheapest means available: a stored picture is copied back if the state allows
// it, otherwise the engine redraws. Every path returns 0, so the result says nothing about which
// one was taken.
int expose_drawing() {
  Screen_Save_Record& s = ss();
  Device_State_Record& d = Device_State;
  if (toolbox_hiding_active() == yv::hiding::kStepRunning || d.exposeRunning != 0) return 0;
  if (d.windowDc == 0) return 0;
  int flag = 0;
  // Tested before the general case, because kImageShown is also nonzero and would otherwise bring
  // back the backing store.
  if (s.imageState == kImageShown) {
    restore_image(flag);
    return 0;
  }
  if (s.imageState != kNothingSaved || yv::device::printing()) {
    restore_screen(flag);
    return 0;
  }
  // Set before the next exit, so a redraw skipped there stays due and set_screen_save(-2) can make
  // it up.
  s.exposePending = 1;
  if (toolbox_hiding_active() == 1 && Viewport_Table.layoutMode > 1) return 0;

  // Stops a nested repaint; each exit below must lower it again, or later repaints would return at
  // once.
  d.exposeRunning = 1;
  const int paintFlag = gxExposeFlag();
  gxSetExposeFlag(0);
  const int viewport = Viewport_Table.current;
  const int kind = Rubber_Band_State.kind, mode = Rubber_Band_State.cursorMode;
  const pl::Window w{d.window};
  if (w != pl::kNoWindow && pl::isWindow(w)) {
    const pl::Rect r = pl::clientRect(w);
    d.clientWidth = r.right - r.left;
    d.clientHeight = r.bottom - r.top;
  }
  flush_polyline();
  if (d.contextsReady == 0) {
    d.exposeRunning = 0;
    gxSetExposeFlag(paintFlag);
    return 0;
  }
  const bool banding = Rubber_Band_State.echoOn != 0;
  if (banding) {
    // The flag is down for this call, so in_expose() reports 0 while the echo is ended, and goes
    // up again before the redraw.
    d.exposeRunning = 0;
    end_rubber_band();
    d.exposeRunning = 1;
  }
  set_base_layout(Viewport_Table.layoutMode);
  select_output_viewport(yv::kWholeWindow);
  if (d.initialised != 0) {
    const int panels = Panel_Drawing_Flag;
    // Panel drawing is off during the engine's redraw and gets its old value back before the
    // panels are drawn.
    Panel_Drawing_Flag = 0;
    gxSetExposeFlag(1);
    expose_redraw();
    Panel_Drawing_Flag = panels;
    // The panels over the drawing are drawn again on what was repainted.
    Redraw_Panels();
  }
  select_output_viewport(viewport);
  // The repaint has overwritten the echo, so it is forgotten before the rubber band is started
  // again.
  Rubber_Band_State.drawnBits = 0;
  Rubber_Band_State.echoOn = 0;
  d.exposeRunning = 0;
  if (banding) {
    Rubber_Band_State.cursorMode = mode;
    set_rubber_band_kind_value(kind);
    // Only what is queued already: a repaint never waits for the user.
    int noWait = 1;
    pump_message(noWait);
    // Messages handled by the pump may have changed the kind, so the earlier one is set again.
    set_rubber_band_kind_value(kind);
  }
  Rubber_Band_State.kind = kind;
  Rubber_Band_State.cursorMode = mode;
  gxSetExposeFlag(1);
  show_drawing_cursor(0);
  s.exposePending = 0;
  flush_polyline();
  return 0;
}

void invalidate_drawing() {
  const pl::Window w{Device_State.window};
  if (w != pl::kNoWindow && pl::isWindow(w)) pl::invalidateRect(w, nullptr, true);
}

int in_expose() { return Device_State.exposeRunning; }

void expose_after_reset() {
  // Without this, expose_drawing could copy back a picture from before the reset instead of
  // redrawing.
  screen_state(kForget);
  expose_drawing();
}

int read_screen_layout() {
  const Device_State_Record& d = Device_State;
  const Viewport_Entry& area = Viewport_Table.entry[yv::kDrawingArea];
  // An area without a size yet falls back to the client size; centres are halved as integers, so
  // 801 gives 400.
  const int width = area.width > 0 ? area.width : d.clientWidth;
  const int height = area.height > 0 ? area.height : d.clientHeight;
  Drawing_Area_Geometry.width = width;
  Drawing_Area_Geometry.height = height;
  Drawing_Area_Geometry.pivotX = width / 2;
  Drawing_Area_Geometry.pivotY = height / 2;
  Current_Viewport_Rect.width = width;
  Current_Viewport_Rect.height = height;
  Current_Viewport_Rect.centreX = width / 2;
  Current_Viewport_Rect.centreY = height / 2;
  return 0;
}

int expose_redraw() {
  if (Screen_Save.pageCleared != 0) {
    int icon = 1;
    Draw_Axes_Icon(icon);
    return 0;
  }
  if (Is_Drawing_Empty() != 0) return 0;
  if (toolbox_hiding_active() != 0) {
    Stretch_Redraw();
    return 0;
  }
  if (get_import_mode() != 0) return 0;
  mask_fp_exceptions();
  Redraw_Link_State_Record& link = Redraw_Link_State;
  // skipOnce lets a single redraw through whatever the display state. Otherwise 98 skips this
  // redraw and resets to 0, while higher values keep skipping.
  if (link.skipOnce != 0) {
    link.skipOnce = 0;
  } else if (link.displayState >= kLinkShowing) {
    if (link.displayState == kLinkShowing) link.displayState = 0;
    return 0;
  }
  if (link.redrawGuard != 0) return 0;
  Presentation_State.transitionOverride = 1;
  Presentation_State.lastLinkTransition = 0;
  // Remembered because selecting the layout can change the output area; it is selected again
  // afterwards.
  const int area = Get_Output_Area();
  read_screen_layout();
  Select_Viewport_Layout(Viewport_Table.layoutMode);
  Select_Output_Area(area);
  Cancel_View_Timer(0);
  if (Link_Mode_Ready() != 0) {
    int result = 0;
    Mark_Symbols_Of_Kind(kHotLinkSymbols, result);
  }
  return 0;
}

namespace yv {
// exposePending and pageCleared are kept, so a redraw that was due remains due.
void forgetSavedImages() {
  Screen_Save.imageState = screen::kNothingSaved;
  Screen_Save.imageSaved = 0;
}
}  // namespace yv
