// Keyboard and wheel handlers of the drawing window, shared with the main
// window: characters and special keys go into the key ring, the navigation
// keys pan when the drawing is idle, the wheel zooms.
#include <string>

#include "base/tracing.h"
#include "console/macro_keys.h"
#include "display/view_commands.h"
#include "geometry/view_navigation.h"
#include "graphics/arrow_key_navigation.h"
#include "graphics/input_state.h"
#include "console/function_key_table.h"
#include "graphics/rubber_band.h"
#include "graphics/window_messages.h"
#include "gui/frame_services.h"
#include "gui/help.h"
#include "platform/window/window.h"
#include "shell/function_keys.h"

namespace {

constexpr int kWholeDrawingZoom = 5;
constexpr int kLastSystemFunctionKey = 10;  // F2..F10 also come as system keys
constexpr int kSkippedFunctionKey = 6;

struct WheelCodes {
  int up, down;
};
constexpr int kWheelBothModifiers = 99;
constexpr WheelCodes kWheelCtrl{11, 12}, kWheelShift{13, 14}, kWheelPlain{2, 3};

// The pan codes of the arrow keys on an idle drawing.
int arrowPanCode(int key) {
  switch (key) {
    case pl::key::left: return 111;
    case pl::key::up: return 113;
    case pl::key::right: return 112;
    case pl::key::down: return 114;
    default: return 0;
  }
}

// The key-ring code of function key Fn: F2..F5 give 2..5, F7..F12 give 6..11;
// 0 for F1, F6 and other keys.
int functionKeyCode(int key, int lastKey) {
  const int n = key - pl::key::f1 + 1;
  if (n < 2 || n > lastKey || n == kSkippedFunctionKey) return 0;
  return n < kSkippedFunctionKey ? n : n - 1;
}

// A function key without a macro of its own, pressed while a point input
// waits, stays in the ring: the point-input loop takes it as an inline view
// step.
bool leftToPointInput(int code) {
  if (Input_State.waitingForLocator == 0) return false;
  std::string name(256, ' ');
  Function_Key_Macro(yv::function_keys::keyOfRingCode(code + Input_State.modifier), name);
  return name.find_first_not_of(' ') == std::string::npos;
}

void queueFunctionKey(int code) {
  put_key(yv::kSpecialKeyMarker);
  put_key(code + Input_State.modifier);
  if (leftToPointInput(code)) return;
  int key = -1, status = 0;
  Run_Macro_Key(key, status);
  gxCursorToNormal();
}

}  // namespace

pl::LResult xdrv_key_down(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  const int key = static_cast<int>(wp);
  if (key == pl::key::f1) {
    gxHelpF1();
    return 0;
  }
  if (key == pl::key::escape) ctracePrintf("xdrv:case VK_ESCAPE:\n");
  if (const int code = yv::arrowNavigationCode(key); code != 0) {
    View_Navigation_Key(code);
    return 0;
  }
  if (key >= pl::key::pageUp && key <= pl::key::down) {
    Input_State.modifier = yv::kModifierNavigation;
    put_key(yv::kSpecialKeyMarker);
    put_key(key + yv::kNavigationKeyOffset);
    return 0;
  }
  if (key == pl::key::shift) Input_State.modifier = yv::kModifierShift;
  if (key == pl::key::control) Input_State.modifier = yv::kModifierCtrl;
  return pl::defaultWindowProc(w, message, wp, lp);
}

pl::LResult xdrv_key_up(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  const int key = static_cast<int>(wp);
  if (yv::panAllowed()) {
    if (key == pl::key::home) {
      Zoom_With_Mode(kWholeDrawingZoom);
      return 0;
    }
    if (const int code = arrowPanCode(key); code != 0) {
      Zoom_With_Code(code);
      return 0;
    }
  }
  if (key == pl::key::shift || key == pl::key::control) Input_State.modifier = yv::kModifierNone;
  if (const int code = functionKeyCode(key, 12); code != 0) {
    queueFunctionKey(code);
    return 0;
  }
  return pl::defaultWindowProc(w, message, wp, lp);
}

pl::LResult xdrv_sys_key_down(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  const int key = static_cast<int>(wp);
  if (key == pl::key::alt) Input_State.modifier = yv::kModifierAlt;
  if (key == pl::key::tab) Input_State.modifier = yv::kModifierNone;
  return pl::defaultWindowProc(w, message, wp, lp);
}

pl::LResult xdrv_sys_key_up(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  const int key = static_cast<int>(wp);
  if (key == pl::key::alt) {
    Input_State.modifier = yv::kModifierNone;
    return pl::defaultWindowProc(w, message, wp, lp);
  }
  if (const int code = functionKeyCode(key, kLastSystemFunctionKey); code != 0) {
    queueFunctionKey(code);
    return 0;
  }
  return pl::defaultWindowProc(w, message, wp, lp);
}

pl::LResult xdrv_char(pl::Window, std::uint32_t, pl::WParam wp, pl::LParam lp) {
  const int c = static_cast<int>(wp);
  if (c < 1 || c > 127) return 0;
  const int repeat = pl::loWord(static_cast<std::uintptr_t>(lp));
  for (int i = 0; i < repeat; ++i) put_key(c);
  return 0;
}

pl::LResult xdrv_mouse_wheel(pl::Window, std::uint32_t, pl::WParam wp, pl::LParam) {
  const int delta = pl::signedHi(wp);
  const unsigned keys = pl::loWord(wp);
  const bool shift = (keys & pl::mk::shift) != 0, ctrl = (keys & pl::mk::control) != 0;
  const WheelCodes codes = ctrl ? kWheelCtrl : shift ? kWheelShift : kWheelPlain;
  const int code = shift && ctrl ? kWheelBothModifiers : delta > 0 ? codes.up : codes.down;
  int on = 1, off = 0;
  set_main_window_hold(on);
  set_cursor_hold(on);
  Wheel_Zoom(code);
  set_cursor_hold(off);
  set_main_window_hold(off);
  rubber_band_follow();
  return 0;
}

void set_display_hold(int& flag) { set_main_window_hold(flag); }
int display_hold() { return Input_State.mainWindowHold; }
int cursor_held() { return Input_State.cursorLocked; }
void clear_drag_cursor() { Input_State.cursorLocked = 0; }
