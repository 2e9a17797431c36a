// The zooms and pans of the drawing window's gestures and the inline view
// keys: the wheel, the arrow and Home keys, and the left-button drag. Each
// is noted in the view command log, so the gestures can be followed.
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "console/locator_point.h"
#include "console/output_areas.h"
#include "display/display_state.h"
#include "display/menu_view_commands.h"
#include "display/view_command_log.h"
#include "display/view_commands.h"
#include "display/viewport_layout.h"
#include "display/zoom_area_state.h"
#include "display/zoom_pan.h"
#include "graphics/device_output.h"
#include "graphics/point_wrappers.h"
#include "graphics/redraw_timing.h"
#include "graphics/rubber_band.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"
#include "links/hot_link_mode.h"
#include "shell/engine_start.h"

namespace {

using namespace yv::zoom;

constexpr int kInlineFirst = 10, kInlineLast = 14, kNoEchoFrom = 100;
constexpr int kWholeDrawing = 5;
constexpr int kOverlayStep = 9;

void zoom(int code, int sub) { Zoom_Command(code, sub); }

// The two transition effects, cleared while a gesture zooms.
class Transitions_Off {
 public:
  Transitions_Off() : saved_(Presentation_State) {
    Presentation_State.transitionOverride = Presentation_State.lastLinkTransition = 0;
  }
  ~Transitions_Off() {
    Presentation_State.transitionOverride = saved_.transitionOverride;
    Presentation_State.lastLinkTransition = saved_.lastLinkTransition;
  }
  Transitions_Off(const Transitions_Off&) = delete;
  Transitions_Off& operator=(const Transitions_Off&) = delete;

 private:
  Presentation_State_Record saved_;
};

// The redraw of a step resumes the cursor echo; a step taken while no echo
// was shown (the program idle) leaves none, so the next key or drag is taken
// as a view step again.
class Echo_As_Before {
 public:
  Echo_As_Before() : wasOn_(Rubber_Band_State.echoOn != 0) {}
  ~Echo_As_Before() {
    if (!wasOn_ && Rubber_Band_State.echoOn != 0) Rubber_Band_Off();
  }
  Echo_As_Before(const Echo_As_Before&) = delete;
  Echo_As_Before& operator=(const Echo_As_Before&) = delete;

 private:
  bool wasOn_;
};

void centreOfArea(int& x, int& y) {
  int w = 0, h = 0;
  Get_View_Rect(w, h);
  x = w / 2;
  y = h / 2;
}

}  // namespace

void Zoom_With_Mode(int mode) {
  const yv::View_Command_Note note("zoom mode", {mode});
  const Echo_As_Before echo;
  const Zoom_Area_State_Record savedArea = Zoom_Area_State;
  Zoom_Area_State.zoomOneViewport = 1;
  Zoom_Area_State.savedArea = Get_Output_Area();
  Rubber_Band_Off();
  {
    Transitions_Off off;
    Zoom_State.inlineStep = 1;
    if (mode >= kWheelIn && mode <= 4) zoom(-1, mode);
    if (mode == kWholeDrawing) {
      Zoom_State.inlineStep = 0;
      zoom(-1, 0);
    }
    Zoom_State.inlineStep = 0;
  }
  Select_Output_Area(Zoom_Area_State.savedArea);
  Resume_Cursor_Echo();
  Zoom_Area_State = savedArea;
}

void Zoom_With_Code(int code) {
  const yv::View_Command_Note note("zoom code", {code});
  const Echo_As_Before echo;
  const int c = code % 100;
  const int area = Get_Output_Area();
  if (code < kNoEchoFrom) Rubber_Band_Off();
  Transitions_Off off;
  Zoom_State.inlineStep = 1;
  if (c >= kInlineFirst && c <= kInlineLast) zoom(-1, c + 1);
  Zoom_State.inlineStep = 0;
  if (code < kNoEchoFrom) {
    Select_Output_Area(area);
    Resume_Cursor_Echo();
  }
}

void Wheel_Zoom(int code) {
  const yv::View_Command_Note note("wheel", {code});
  Zoom_State_Record& z = Zoom_State;
  if (z.wheelStep != 0 || Hot_Link_Busy() != 0) return;
  const Echo_As_Before echo;
  if (code == kWheelFit) {
    zoom(-1, 0);
    return;
  }
  z.wheelStep = 1;
  const double zoomFactor = Misc_Options.InlineZoomFactor, panFactor = Misc_Options.InlinePanFactor;
  const int area = Get_Output_Area();
  double last[3];
  yv::lastPoint(last[0], last[1], last[2]);
  Rubber_Band_Off();
  if (code == kWheelIn || code == kWheelOut) {
    if (code == kWheelOut) {
      int cx = 0, cy = 0;
      centreOfArea(cx, cy);
      move_pointer_to(cx, cy);
      flushg();
      double x = 0, y = 0;
      Device_To_World(cx, cy, x, y);
      yv::keepLastPoint(x, y, 0.0);
    }
    z.wheelAnchor = 1;
    // One notch is half a zoom step.
    Misc_Options.InlineZoomFactor = std::sqrt(zoomFactor);
    Zoom_With_Mode(code);
  } else {
    Misc_Options.InlinePanFactor = panFactor / 2;
    Zoom_With_Code(code);
  }
  Misc_Options.InlineZoomFactor = zoomFactor;
  Misc_Options.InlinePanFactor = panFactor;
  Select_Output_Area(area);
  int px = 0, py = 0;
  get_pointer_position(px, py);
  set_rubber_band_start(px, py);
  Resume_Cursor_Echo();
  yv::keepLastPoint(last[0], last[1], last[2]);
  if (Get_Pick_Mode() != 0) Rubber_Band_From(last[0], last[1], last[2]);
  z.wheelStep = z.wheelAnchor = 0;
}

void Drag_Pan(int final, int& x0, int& y0, int x1, int y1) {
  const yv::View_Command_Note note("pan", {final, x0, y0, x1, y1});
  if (Viewport_Layout.count > 1 || (x0 == x1 && y0 == y1)) return;
  const Echo_As_Before echo;
  // A step too small for the time the last redraw took waits for more.
  if (final == 0 && 10 * (std::abs(x1 - x0) + std::abs(y1 - y0)) < last_redraw_time()) return;
  double wx0 = 0, wy0 = 0, wx1 = 0, wy1 = 0;
  Device_To_World(x0, y0, wx0, wy0);
  Device_To_World(x1, y1, wx1, wy1);
  x0 = x1;
  y0 = y1;
  View_Transform.xOrigin += wx0 - wx1;
  View_Transform.yOrigin += wy0 - wy1;
  if (View_Mode.mode != yv::view_mode::kRotated) Update_View_Mode();
  Compute_View_Window();
  Redraw_With_Overlay(kOverlayStep);
}
