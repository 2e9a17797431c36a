// The drawing window's procedure: mouse messages become locator events,
// a held button pans the view, paints expose the drawing and the timers run
// their jobs.
#include "attributes/session_flags.h"
#include "bridge/panels.h"
#include "base/tracing.h"
#include "console/drawing_settings.h"
#include "console/macro_state.h"
#include "console/point_input_loop.h"
#include "console/point_input_loop_run.h"
#include "console/point_input_loop_state.h"
#include "display/link_blink.h"
#include "display/regeneration.h"
#include "display/snap_menu.h"
#include "display/view_commands.h"
#include "geometry/view_points.h"
#include "graphics/cursor_readout.h"
#include "graphics/device_internal.h"
#include "graphics/expose.h"
#include "graphics/input_state.h"
#include "graphics/redraw_timing.h"
#include "graphics/rubber_band.h"
#include "graphics/screen_fonts.h"
#include "graphics/viewports.h"
#include "graphics/window_messages.h"
#include "gui/kirn_procedures.h"
#include "gui/command_path.h"
#include "gui/frame_services.h"
#include "gui/gui_cursors.h"
#include "links/hot_link_mode.h"
#include "links/link_targets.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw.h"
#include "platform/window/cursor.h"
#include "platform/window/window.h"
#include "shell/engine_start.h"
#include "shell/start_drawings.h"

namespace {

constexpr int kNormalCursor = 0;
constexpr int kPanCursor = 2;
constexpr int kFirstSpecialCursor = 1, kLastSpecialCursor = 5;
constexpr int kMinimumPaintSide = 2;

enum Timer : int {
  kNoJob = 1,
  kViewStep = 2,
  kStartUp = 3,
  kSoundLink = 4,
  kSplash = 5,
  kDelay = 6
};

Input_State_Record& st() { return Input_State; }

bool cursorIsArrow() {
  const int kind = yv::drawingCursorKind();
  return kind < kFirstSpecialCursor || kind > kLastSpecialCursor;
}

bool promptWaiting() { return yv::macroWord(yv::kMacroInputWait) != 0; }
bool echoOn() { return Rubber_Band_State.echoOn != 0; }

void takePosition(pl::LParam lp) {
  Device_State.pointerX = pl::signedLo(static_cast<std::uintptr_t>(lp));
  Device_State.pointerY = pl::signedHi(static_cast<std::uintptr_t>(lp));
}

void queue(int code) { queue_locator_event(code, Device_State.pointerX, Device_State.pointerY); }

// Window device point of a client position.
void devicePoint(int x, int y, int& dx, int& dy) {
  const Viewport_Entry& v = yv::device::currentViewport();
  dx = v.left + x;
  dy = v.top + v.height - y - 1;
}

bool inPanBounds(int x, int y) { return x > 0 && x < yv::kPanBound && y > 0 && y < yv::kPanBound; }

// The right drags this window posted itself and has not yet carried out,
// and where the last one ended: the message is taken only from the window.
struct Posted_Right_Drag {
  pl::Window window = pl::kNoWindow;
  int count = 0;
  int endX = 0, endY = 0;
};
Posted_Right_Drag g_posted;

void postRightDrag(pl::Window w) {
  if (g_posted.window != w) g_posted = Posted_Right_Drag{w};
  devicePoint(Device_State.pointerX, Device_State.pointerY, g_posted.endX, g_posted.endY);
  if (pl::postMessage(w, yv::kRightDragMessage, yv::kRightDragWord, yv::kRightDragWord))
    ++g_posted.count;
}

// Whether a right-drag message is one the window posted (and counts it off).
bool takePostedRightDrag(pl::Window w) {
  if (g_posted.window != w || g_posted.count == 0) return false;
  --g_posted.count;
  return true;
}

void restartStopwatch() {
  int start = 0, elapsed = 0;
  Button_Stopwatch(start, elapsed);
}

// A tenth of a second passed since the last release, and more than the
// last redraw took.
bool pauseLongEnough() {
  int read = 1, elapsed = 0;
  Button_Stopwatch(read, elapsed);
  return elapsed > yv::kPanDelay && last_redraw_time() < elapsed;
}

void endLeftPan(pl::Window w, bool finalStep) {
  Input_State_Record& s = st();
  if (s.panActive == 0) return;
  s.panned = 1;
  if (finalStep) {
    devicePoint(Device_State.pointerX, Device_State.pointerY, s.panEndX, s.panEndY);
    if (inPanBounds(s.panEndX, s.panEndY))
      Drag_Pan(1, s.panStartX, s.panStartY, s.panEndX, s.panEndY);
  }
  s.panActive = 0;
  gxSetCursorKind(kNormalCursor);
  if (pl::captureWindow() == w) pl::releaseCapture();
}

void postChordAsMiddle(pl::Window w, pl::WParam wp, pl::LParam lp) {
  pl::postMessage(w, pl::msg::middleDown, wp, lp);
  pl::postMessage(w, pl::msg::middleUp, wp, lp);
  pl::postMessage(w, pl::msg::mouseMove, wp, lp);
}

// While the rubber band follows the pointer no move reaches the point-input
// loop, which moves its echo marks (the highlight cross with the echo
// callbacks, the drag image of a captured picture) and shows the pointer's
// coordinates: here they follow the pointer instead.
void pointerEcho() {
  const Viewport_Entry& v = yv::device::currentViewport();
  const int dx = yv::device::deviceXIn(v, Device_State.pointerX);
  const int dy = yv::device::deviceYIn(v, Device_State.pointerY);
  double x = dx, y = dy, z = 0.0;
  Device_To_Model_Point(x, y, z);
  Echo_Marks_Follow_Pointer(dx, dy, x, y, z);
  const bool loopWaits = Point_Loop_State.echoHold != 0 && Input_State.waitingForLocator != 0;
  if (loopWaits && Cursor_Readout_State.off == 0) Show_Cursor_Coordinates(x, y, z);
}

void mouseMove(pl::LParam lp) {
  Input_State_Record& s = st();
  takePosition(lp);
  const int x = Device_State.pointerX, y = Device_State.pointerY;
  if (x != s.reportedX || y != s.reportedY) {
    if (x != s.beforeX || y != s.beforeY) {
      s.beforeX = s.reportedX;
      s.beforeY = s.reportedY;
      if (s.panActive != 0) {
        devicePoint(x, y, s.panEndX, s.panEndY);
        if (inPanBounds(s.panEndX, s.panEndY))
          Drag_Pan(0, s.panStartX, s.panStartY, s.panEndX, s.panEndY);
      }
      // A drag echo of the echo mode stops the band at every move: the
      // point-input loop draws it and starts the band again.
      if (echoOn() && !Drag_Echo_Drawn()) {
        rubber_band_follow();
        pointerEcho();
      } else {
        queue(0);
      }
    }
    s.reportedX = x;
    s.reportedY = y;
  }
  s.rawX = x;
  s.rawY = y;
}

void leftDown(pl::Window w, pl::LParam lp) {
  Input_State_Record& s = st();
  s.leftHeld = 1;
  takePosition(lp);
  if (s.dragMode != 0) {
    queue(yv::kDragPressBase + 1);
    return;
  }
  if (s.leftPanOff == 0 && yv::panAllowed() && pauseLongEnough()) {
    pl::setCapture(w);
    devicePoint(Device_State.pointerX, Device_State.pointerY, s.panStartX, s.panStartY);
    gxSetCursorKind(kPanCursor);
    s.panActive = 1;
  }
  if (Screen_Setup.twoButtons != 0)
    s.chord = s.rightHeld != 0 ? yv::kChordBoth : yv::kChordLeftDown;
  else if (yv::inputWanted())
    queue(Screen_Setup.leftCode);
}

void rightDown(pl::Window w, pl::LParam lp) {
  Input_State_Record& s = st();
  // Ignored during a left pan; with two buttons the press makes a chord and
  // drops the pan instead.
  if (s.panActive != 0 && Screen_Setup.twoButtons == 0) return;
  s.rightHeld = 1;
  takePosition(lp);
  if (s.dragMode != 0) {
    queue(yv::kDragPressBase + 4);
    return;
  }
  if (Screen_Setup.twoButtons != 0) {
    if (s.leftHeld != 0) {
      if (s.panActive != 0) {
        s.panActive = 0;
        gxSetCursorKind(kNormalCursor);
        if (pl::captureWindow() == w) pl::releaseCapture();
      }
      s.chord = yv::kChordBoth;
    } else {
      s.chord = yv::kChordRightDown;
    }
  } else {
    if (yv::inputWanted()) queue(Screen_Setup.rightCode);
    s.chord = yv::kChordRightDown;
  }
  if (s.chord == yv::kChordRightDown && s.rightDragOff == 0 && s.rightDragOffInCommand == 0 &&
      yv::panAllowed() && pauseLongEnough()) {
    devicePoint(Device_State.pointerX, Device_State.pointerY, s.rightDragX, s.rightDragY);
    s.rightDragPending = 1;
  }
}

void middleDown(pl::LParam lp) {
  Input_State_Record& s = st();
  if (s.panActive != 0) return;
  s.middleHeld = 1;
  takePosition(lp);
  if (s.dragMode != 0) {
    queue(yv::kDragPressBase + 2);
    return;
  }
  queue(Screen_Setup.middleCode);
  s.chord = yv::kChordBoth;
}

void middleUp(pl::LParam lp) {
  Input_State_Record& s = st();
  if (s.panActive != 0) return;
  s.middleHeld = 0;
  restartStopwatch();
  takePosition(lp);
  if (s.dragMode != 0) {
    queue(yv::kDragReleaseBase + 2);
    queue(0);
    return;
  }
  if (echoOn()) queue(0);
  s.chord = yv::kChordMiddleReleased;
}

void rightUp(pl::Window w, pl::WParam wp, pl::LParam lp) {
  Input_State_Record& s = st();
  takePosition(lp);
  endLeftPan(w, true);
  s.rightHeld = 0;
  if (s.rightDragPending != 0) {
    postRightDrag(w);
    s.rightDragPending = 0;
  }
  restartStopwatch();
  if (s.dragMode != 0) {
    queue(yv::kDragReleaseBase + 4);
    queue(0);
    return;
  }
  if (Screen_Setup.twoButtons != 0) {
    if (s.chord == yv::kChordRightDown) {
      if (yv::inputWanted()) queue(Screen_Setup.rightCode);
      s.chord = yv::kChordRightReleased;
    } else if (s.chord == yv::kChordBoth) {
      s.chord = yv::kChordRightReleased;
      postChordAsMiddle(w, wp, lp);
    }
    if (echoOn()) queue(0);
    return;
  }
  middleUp(lp);
}

void leftUp(pl::Window w, pl::WParam wp, pl::LParam lp) {
  Input_State_Record& s = st();
  s.leftHeld = 0;
  s.panned = 0;
  takePosition(lp);
  endLeftPan(w, true);
  restartStopwatch();
  if (s.dragMode != 0) {
    queue(yv::kDragReleaseBase + 1);
    queue(0);
    return;
  }
  if (Screen_Setup.twoButtons != 0) {
    if (s.chord == yv::kChordLeftDown) {
      if (s.panned == 0) queue(Screen_Setup.leftCode);
      s.chord = yv::kChordLeftReleased;
      queue(0);
    } else if (s.chord == yv::kChordBoth) {
      s.chord = yv::kChordLeftReleased;
      postChordAsMiddle(w, wp, lp);
    } else {
      queue(0);
    }
    return;
  }
  rightUp(w, wp, lp);
}

// A resize or a layout switch gave the drawing window another size: the
// viewports and their clips are laid out again on it and all of it is
// painted, so the drawing area fills what the bars leave.
void followNewSize(pl::Window w) {
  Device_State_Record& d = Device_State;
  if (d.initialised == 0) return;
  d.drawingWidth = d.clientWidth;
  d.resizeHeight = d.clientHeight;
  set_base_layout(1);
  if (Viewport_Table.layoutMode > 1) set_viewport_layout(Viewport_Table.layoutMode);
  pl::invalidateRect(w, nullptr, true);
}

void paint(pl::Window w) {
  const std::uint32_t dc = Device_State.windowDc;
  if (dc != 0) pl::selectClipRgn(dc, Viewport_Table.clipRegion[yv::kWholeWindow]);
  pl::PaintInfo info = pl::beginPaint(w);
  const bool area = info.paint.right > info.paint.left && info.paint.bottom > info.paint.top;
  if (area && gxEngineUp() && Device_State.clientWidth > kMinimumPaintSide &&
      Device_State.clientHeight > kMinimumPaintSide)
    expose_drawing();
  pl::endPaint(w, info);
  const int current = Viewport_Table.clipNumber;
  if (dc != 0 && current >= 0 && current < yv::kDeviceViewportCount)
    pl::selectClipRgn(dc, Viewport_Table.clipRegion[current]);
}

void eraseBackground(pl::WParam wp) {
  const std::int64_t colour = st().backgroundColour;
  const pl::Colour c = colour < 0 ? pl::rgb(0, 0, 0) : static_cast<pl::Colour>(colour);
  const auto dc = static_cast<std::uint32_t>(wp);
  const std::uint32_t brush = pl::createSolidBrush(c);
  const pl::Rect r{0, 0, Device_State.clientWidth, Device_State.clientHeight};
  pl::fillRect(dc, r, brush);
  if (!pl::deleteObject(brush)) ctracePrintf("988 err\n");
}

void timer(pl::Window w, pl::WParam id) {
  switch (static_cast<int>(id)) {
    case kViewStep:
      // Timer 2 drives the link blink while it runs, else the view control.
      if (Regeneration_State.blinkOn != 0)
        Transition_Image_Step(yv::link_blink::kTick);
      else
        View_Timer_Tick(0);
      return;
    case kStartUp: {
      pl::killTimer(w, id);
      int hotLink = 0;
      Load_Start_Drawings(hotLink);
      if (hotLink != 0) gxPostHotLinkCommand();
      return;
    }
    case kSoundLink:
      pl::killTimer(w, id);
      Play_Next_Listed_Sound();
      return;
    case kSplash: {
      pl::killTimer(w, id);
      int shown = 0;
      Show_Splash_Screen(shown);
      return;
    }
    case kDelay: pl::killTimer(w, id); return;
    default: return;
  }
}

// The right drag the window posted itself, or a program's request to run a
// KIRN procedure (the procedure number and its argument). Any other pair is
// refused: the words are numbers, never addresses. A right drag that ended
// where it started (a click) first enquires at the pointer; then the
// right-drag choice runs. The same words from any other sender are ignored.
void rightDragMessage(pl::Window w, pl::WParam wp, pl::LParam lp) {
  Input_State_Record& s = st();
  if (wp == static_cast<pl::WParam>(yv::kRightDragWord) && lp == yv::kRightDragWord) {
    if (!takePostedRightDrag(w)) return;
    s.rightDragPending = 1;
    s.rightDragEndX = g_posted.endX;
    s.rightDragEndY = g_posted.endY;
    if (g_posted.endX == s.rightDragX && g_posted.endY == s.rightDragY)
      Enquire_At_Position(s.rightDragX, s.rightDragY);
    Right_Drag_Action(s.rightDragX, s.rightDragY);
    s.rightDragPending = 0;
    yv::endEchoForRightDrag();
    return;
  }
  int procedure = static_cast<int>(wp), argument = static_cast<int>(lp);
  if (yv::takeProgramRequest(procedure, argument)) Run_Kirn_Proc(procedure, argument);
}

}  // namespace

namespace yv {

bool panAllowed() {
  const Input_State_Record& s = Input_State;
  return !echoOn() && s.rightDragPending == 0 && s.gestureLock == 0 && Panel_Drawing_Flag == 0 &&
         cursorIsArrow() && Session_Flags.offeringCandidates == 0 && !promptWaiting() &&
         Link_Mode_Ready() == 0 && Is_Drawing_Empty() == 0;
}

bool inputWanted() {
  const Input_State_Record& s = Input_State;
  return echoOn() || !cursorIsArrow() || s.rightDragPending != 0 || s.gestureLock != 0 ||
         Panel_Drawing_Flag != 0 || Session_Flags.offeringCandidates != 0 || promptWaiting() ||
         Link_Mode_Ready() != 0;
}

}  // namespace yv

pl::LResult yv2dwindow_proc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  switch (message) {
    case pl::msg::size:
      Device_State.clientWidth = pl::signedLo(static_cast<std::uintptr_t>(lp));
      Device_State.clientHeight = pl::signedHi(static_cast<std::uintptr_t>(lp));
      yv::forgetSavedImages();
      followNewSize(w);
      return 0;
    case pl::msg::paint:
    case pl::msg::activate: paint(w); return 0;
    case pl::msg::eraseBackground: eraseBackground(wp); return 1;
    case pl::msg::setCursor:
      if (st().cursorLocked == 0) {
        int busy = 0;
        yvBusyCursorFlag(busy);
        if (busy != 0)
          guiSetBusyCursor(1);
        else if (cursorIsArrow() && Screen_Setup.currentCursor != 0)
          pl::setCursor(pl::Cursor{Screen_Setup.currentCursor});
      }
      return 0;
    case pl::msg::close:
    case pl::msg::destroy: return 0;
    case pl::msg::keyDown: return xdrv_key_down(w, message, wp, lp);
    case pl::msg::keyUp: return xdrv_key_up(w, message, wp, lp);
    case pl::msg::sysKeyDown: return xdrv_sys_key_down(w, message, wp, lp);
    case pl::msg::sysKeyUp: return xdrv_sys_key_up(w, message, wp, lp);
    case pl::msg::character: return xdrv_char(w, message, wp, lp);
    case pl::msg::timer: timer(w, wp); return 0;
    case pl::msg::mouseMove: mouseMove(lp); return 0;
    case pl::msg::leftDown: leftDown(w, lp); return 0;
    case pl::msg::rightDown: rightDown(w, lp); return 0;
    case pl::msg::middleDown: middleDown(lp); return 0;
    case pl::msg::leftUp: leftUp(w, wp, lp); return 0;
    case pl::msg::rightUp: rightUp(w, wp, lp); return 0;
    case pl::msg::middleUp: middleUp(lp); return 0;
    case yv::kRightDragMessage: rightDragMessage(w, wp, lp); return 0;
    default: break;
  }
  return pl::defaultWindowProc(w, message, wp, lp);
}
