// The redraws around the regeneration: the viewport frames, the saved
// picture shifted after a pan, the overlay redraw with the appear
// transitions of a presentation step, and the link blink's picture toggle.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "console/output_areas.h"
#include "database/int_stacks.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "display/current_overlay.h"
#include "display/display_state.h"
#include "display/drawing_state_saves.h"
#include "display/entity_drawing.h"
#include "display/link_blink.h"
#include "display/regeneration.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "display/viewports.h"
#include "display/zoom_area_state.h"
#include "graphics/device_output.h"
#include "graphics/device_primitives.h"
#include "graphics/view_window.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"
#include "links/bitmap_symbols.h"
#include "links/hot_link_mode.h"
#include "links/screen_transitions.h"
#include "symbols/symbol_drawing.h"

using namespace yv::regen;

namespace {

constexpr int kBlinkEffect = 6;
constexpr int kBlinkStop = -1, kBlinkRestart = -10;
constexpr int kFramesWithTransitions = 5;
constexpr int kPaceMode = 2;

// Kinds of Redraw_With_Overlay that present without a screen transition.
bool suppressesTransition(int kind) { return kind == 1 || kind == 8 || kind == 9; }

void noTransitionOnce() {
  Presentation_State.lastLinkTransition = 0;
  Presentation_State.transitionOverride = yv::transition::kNoTransition;
}

void clearAppearWords() {
  Regeneration_State_Record& st = Regeneration_State;
  st.appearPass = st.transitionWanted = st.secondPass = 0;
}

// The transition pass: n frames of the moving symbols, each shown after its
// delay, then the final picture.
void playAppearTransitions() {
  Regeneration_State_Record& st = Regeneration_State;
  st.appearPass = 2;
  flushg();
  Select_Output_Area(kDrawingArea);
  int count = 0, delay = 0;
  yv::appearFrames(count, delay);
  const int s0 = Drawing_Counts.first(yv::kSymbolClass);
  const int s1 = Drawing_Counts.highest(yv::kSymbolClass);
  st.frameCount = count;
  for (int i = 1; i <= count; ++i) {
    st.transitionFrame = i;
    if (i >= 2) Show_With_Transition(0);
    const std::int64_t start = yv::transitionMilliseconds();
    Refresh_Bitmap_Symbols(s0, s1);
    int interrupt = 0;
    Draw_Symbol_Range(s0, s1, interrupt);
    flushg();
    std::int64_t now = start;
    int done = 0;
    Wait_Until_Elapsed(start, now, kPaceMode, delay, done);
  }
  Show_Offscreen_Image(0);
  flushg();
}

}  // namespace

void yv::appearFrames(int& count, int& delay) {
  const Regeneration_State_Record& st = Regeneration_State;
  count = st.transitionsOff != 0 ? 1 : kFramesWithTransitions;
  switch (Transition_Speed(st.presentationSpeed)) {
    case 1: delay = 100; break;
    case 2: delay = 400; break;
    default: delay = 200; break;
  }
}

bool yv::savedPictureShift(const double* before, const double* after, int width, int height,
                           int& dx, int& dy) {
  dx = dy = 0;
  const double oldWidth = before[1] - before[0], oldHeight = before[3] - before[2];
  const double newWidth = after[1] - after[0], newHeight = after[3] - after[2];
  if (!(oldWidth > 0.0) || !(oldHeight > 0.0) || !(newWidth > 0.0) || !(newHeight > 0.0) ||
      width < 1 || height < 1)
    return false;
  const double pixelWidth = newWidth / width, pixelHeight = newHeight / height;
  const long widthPixels = std::lround(width * newWidth / oldWidth);
  if (widthPixels != width) return false;
  dx = static_cast<int>(std::lround((before[0] - after[0]) / pixelWidth));
  dy = static_cast<int>(std::lround((before[2] - after[2]) / pixelHeight));
  return true;
}

void Draw_Viewport_Frames() {
  if (Count_Active_Viewports() < 2) return;
  const int count = std::min(Viewport_Layout.count, 4);
  for (int v = 1; v <= count; ++v) draw_viewport_frame(v + yv::kViewportWindowBase);
}

void Shift_Saved_Picture() {
  Regeneration_State_Record& st = Regeneration_State;
  Compute_View_Window();
  double now[4] = {};
  Get_View_Window_Corners(now[0], now[1], now[2], now[3]);
  flushg();
  Rubber_Band_Off();
  int target = kDrawingArea;
  if (Count_Active_Viewports() > 1)
    target = std::max(yv::viewportZoomedAlone() + yv::kViewportWindowBase, kFirstViewportArea);
  clear_viewport(target);
  const int w = Drawing_Area_Geometry.width, h = Drawing_Area_Geometry.height;
  int dx = 0, dy = 0;
  if (st.windowSaved == 0 || !yv::savedPictureShift(st.lastWindow, now, w, h, dx, dy)) return;
  // A negative offset takes the picture from further into the saved one.
  copy_screen_area(0, w - std::abs(dx), h - std::abs(dy), kOffscreenArea, std::max(-dx, 0),
                   std::max(-dy, 0), target, std::max(dx, 0), std::max(dy, 0));
}

void Redraw_With_Overlay(int kind) {
  Regeneration_State_Record& st = Regeneration_State;
  if (suppressesTransition(kind)) noTransitionOnce();
  st.appearPass = 1;
  st.transitionWanted = st.secondPass = 0;
  flushg();
  Rubber_Band_Off();
  const bool blinkStopped = st.blinkReady != 0;
  if (blinkStopped) {
    Transition_Image_Step(kBlinkStop);
    st.blinkReady = 0;
    flushg();
  }
  Push_Int(st.overlayKind);
  st.overlayKind = 0;
  Redraw_Picture();
  Pop_Int(st.overlayKind);
  if (blinkStopped && Pointer_In_View() != 0) Transition_Image_Step(kBlinkRestart);
  Resume_Cursor_Echo();
  if (kind != 1) Show_Current_Overlay(1);
  if (st.transitionWanted != 0 && st.linkZoom == 0 && Redraw_Link_State.displayState == 0 &&
      Presentation_State.transitionOverride == 0)
    playAppearTransitions();
  clearAppearWords();
}

void Toggle_Transition_Image() {
  Regeneration_State_Record& st = Regeneration_State;
  if (st.blinkReady == 0) return;
  Show_With_Transition(kBlinkEffect);
  st.blinkShown = st.blinkShown != 0 ? 0 : 1;
}
