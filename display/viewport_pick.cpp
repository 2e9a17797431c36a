// Asking the user which viewport of the layout to work in.
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "display/display_state.h"
#include "display/menu_view_commands.h"
#include "display/view_commands.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "display/viewports.h"
#include "display/zoom_area_state.h"
#include "geometry/view_records.h"
#include "graphics/point_wrappers.h"
#include "graphics/rubber_band.h"
#include "gui/toolbar.h"
#include "links/hot_link_mode.h"

namespace {

constexpr int kGoOn = 1, kCancelled = 4;
constexpr int kWhichViewportMessage = 199;

void makeWindowCurrent(int window) {
  Select_Output_Area(window);
  View3D_State.workingViewport = yv::viewportOfWindow(window);
}

// Shows the question; false when the user cancelled it.
bool askWhichViewport() {
  if (get_toolbar_mode() > 0 && Is_Slideshow_Running() == 0) {
    Close_Message_Window();
    Open_Message_Window();
    Window_Message(kWhichViewportMessage);
    Clear_Prompt_Line();
    int cancelled = 0;
    Show_Messages_Ask_Escape(cancelled);
    return cancelled == 0;
  }
  Clear_Prompt_Line();
  Prompt_Message(kWhichViewportMessage);
  return true;
}

}  // namespace

void Pick_Viewport(int& status) {
  status = kGoOn;
  auto& out = Viewport_Output_State;
  if (out.pendingWindow != 0) {
    // Taken even while the off-screen step of a redraw runs.
    const int offscreen = Display_State.offscreenDrawing;
    Display_State.offscreenDrawing = 0;
    makeWindowCurrent(out.pendingWindow);
    Display_State.offscreenDrawing = offscreen;
    out.pendingWindow = 0;
    return;
  }
  // While one viewport is zoomed alone the zoom keeps its viewport.
  if (Link_Mode_Ready() != 0 || Viewport_Layout.count < 2 || View_Step_Active() != 0 ||
      Zoom_Area_State.zoomOneViewport != 0)
    return;
  Rubber_Band_Off();
  Display_State.offscreenDrawing = 0;
  if (!askWhichViewport()) {
    status = kCancelled;
    return;
  }
  int cursor = 0, crosshair = 0;
  get_cursor_type(cursor);
  set_cursor_type(crosshair);
  double x = 0.0, y = 0.0, z = 0.0;
  Get_Point_And_Key(x, y, z, status);
  int back = get_toolbar_mode() > 0 ? 1 : cursor;
  set_cursor_type(back);
  if (status >= 2) return;
  // The point input made the viewport under the pointer the current window.
  makeWindowCurrent(out.currentWindow);
}
