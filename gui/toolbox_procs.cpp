// Procedures of the toolbox windows, the status box, the toolbox buttons and
// the palette's bitmap buttons: toolbox events, the own caption strip with
// its close box, dragging by an outline, the button hints on the status line.
#include <algorithm>
#include <cstdint>
#include <string>

#include "base/engine_reset.h"
#include "gui/command_path.h"
#include "gui/control_ids.h"
#include "gui/dlg_events.h"
#include "gui/gui_cursors.h"
#include "gui/gui_fonts.h"
#include "gui/outline_tracker.h"
#include "gui/status_box.h"
#include "gui/status_panes.h"
#include "gui/toolbox_buttons.h"
#include "gui/toolbox_tips.h"
#include "gui/toolkit_handles.h"
#include "gui/toolkit_procs.h"
#include "gui/window_proc_common.h"
#include "platform/controls/controls.h"
#include "platform/controls/tooltip.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/draw.h"
#include "platform/window/resources.h"
#include "platform/window/window.h"
#include "shell/menu_routing.h"
#include "shell/toolbox_services.h"

namespace {

constexpr int kDockStatusBoxCommand = 1001;
constexpr int kAllButtonsCommand = 1002;
constexpr int kRepeatCommandClass = 2;
constexpr std::uintptr_t kHoverTimer = 2000;
constexpr unsigned kHoverMs = 500;
constexpr const char* kCloseBoxBitmap = "close";
constexpr const char* kToolboxButtonClass = "ToolBoxButtonClass";

// Flags carried from a press or double click to the release that ends it.
struct ToolboxDrag {
  bool closeBoxPressed = false;
  bool doubleClicked = false;
};
// One state serves all toolbox windows, so a flag left set would affect the next press on another
// toolbox too.
ToolboxDrag g_drag;

// The button whose help was shown last, and the timer that notices when the pointer has left the
// toolbox buttons.
struct ButtonHover {
  pl::Window lastButton = pl::kNoWindow;
  std::uintptr_t timer = 0;  // 0 while the hover timer does not run
};
ButtonHover g_hover;

int xOf(pl::LParam lp) { return pl::loWord(static_cast<std::uintptr_t>(lp)); }
int yOf(pl::LParam lp) { return pl::hiWord(static_cast<std::uintptr_t>(lp)); }

int indexOf(pl::Window w) { return yv::toolkitWindowIndex(w); }

// A toolbox draws its own caption strip when it floats and the toolboxes
// are not locked.
bool ownStrip(pl::Window w) { return tbIsFloatingWindow(indexOf(w)) && !tbLocked(); }

// The bounds are exclusive: with a caption height of 16, x and y from 3 to 17 count as inside,
// while the bitmap painted at 2 covers 2 to 17.
bool insideCloseBox(int x, int y) {
  const int s = tbCaptionHeight();
  return x > 2 && x < s + 2 && y > 2 && y < s + 2;
}

void paintStrip(pl::Window w, pl::Hdc dc) {
  const int s = tbCaptionHeight();
  if (s <= 0) return;
  if (pl::SurfacePtr close = pl::loadBitmap(kCloseBoxBitmap)) {
    pl::Hbitmap b = pl::bitmapFromSurface(close);
    pl::Hdc memory = pl::createCompatibleDc(dc);
    pl::Hgdiobj old = pl::selectObject(memory, b);
    pl::stretchBlt(dc, 2, 2, s, s, memory, 0, 0, close->width(), close->height(),
                   pl::rop3::SrcCopy);
    // The old object goes back before the deletions, since GDI does not delete a bitmap still
    // selected into a device context.
    pl::selectObject(memory, old);
    pl::deleteDc(memory);
    pl::deleteObject(b);
  }
  // With a caption height of 16 and a client width of 200, the close box ends before 18 and the
  // caption runs from 19 up to 198.
  const int right = pl::clientRect(w).width() - 2;
  pl::fillRect(dc, pl::Rect{s + 3, 2, right, s + 2},
               pl::getSysColourBrush(pl::SysColour::ActiveCaption));
  tbPaintCaption(indexOf(w), s + 3, right);
}

// The system commands toolboxes and the status box share; true when taken.
bool toolboxSystemCommand(pl::WParam wp) {
  // These close for every system command, including those that are then left to default handling.
  guiCloseDropDowns();
  tbCloseFlyout();
  const int id = static_cast<int>(wp & 0xFFFF);
  if (id == kDockStatusBoxCommand) guiDockStatusBox();
  return id == kDockStatusBoxCommand || id == kAllButtonsCommand;
}

// A command takes one of three ways, tried in this order: a dialog control's event, the queue
// while another command is busy, or the command path, where word 0 gets the command id and word 1
// the button's handle. The status mode and the path are reset before the choice.
void toolboxCommand(pl::Window w, pl::WParam wp, pl::LParam lp) {
  guiSetStatusMode(2);
  tcResetPath();
  const int id = pl::loWord(wp);
  if (gxControlValue(id) >= 0) {
    // A control of a dialog row on the toolbox (the picture strip's buttons).
    dlgControlEvent(static_cast<GxHandle>(lp), static_cast<std::int16_t>(pl::hiWord(wp)), 0);
    return;
  }
  if (tcIsBusy()) {
    // A queued command returns before the event state and path words are written, so the running
    // command does not find them changed.
    yv::queueCommand(wp, yv::toHandle(w));
    return;
  }
  gxEventState.code = id;
  yv::setPathWord(0, id);
  // The button that sent the command, else the one pressed last.
  const GxHandle button = lp != 0 ? static_cast<GxHandle>(lp) : gxLastPressedButton();
  yv::setPathWord(1, static_cast<int>(button));
  if (tbCommandClass(id) == kRepeatCommandClass) tcArmRepeat();
}

// Reports a left press, then decides whether it also arms the close box or starts dragging the
// outline. Without an own strip it stays a plain press.
void toolboxLeftDown(pl::Window w, pl::LParam lp) {
  gxEventState.code = G_LEFT_DOWN;
  gxEventState.x = xOf(lp);
  gxEventState.y = yOf(lp);
  if (!ownStrip(w) || g_drag.doubleClicked) return;
  if (insideCloseBox(xOf(lp), yOf(lp))) {
    g_drag.closeBoxPressed = true;
    // The press reported above is withdrawn: a press in the close box counts only at the release,
    // which reports G_CLOSE.
    gxEventState.code = G_NONE;
    return;
  }
  // The tracker needs a rectangle to fill, but at the press it is not used; the one that counts is
  // read at the release.
  Gx_Rect outline;
  gxTrackOutline(outline, yv::toHandle(w), pl::msg::leftDown, static_cast<std::uintptr_t>(lp));
}

// True when the release was handled here (else default handling).
bool toolboxLeftUp(pl::Window w, pl::LParam lp) {
  // Windows sends a double click as press, release, double click, release. The last release
  // arrives here with the flag set: it clears the flag and drops any outline, so the toolbox is
  // neither moved nor closed.
  if (g_drag.doubleClicked) {
    g_drag.doubleClicked = false;
    gxCancelOutline();
    return false;
  }
  if (!ownStrip(w)) return true;
  if (g_drag.closeBoxPressed) {
    // A press in the close box closes the toolbox wherever the button is
    // let go.
    g_drag.closeBoxPressed = false;
    gxEventState.code = G_CLOSE;
    return true;
  }
  // A release over the close box after a drag that began elsewhere still
  // ends the drag, so the capture and the outline never stay behind.
  if (insideCloseBox(xOf(lp), yOf(lp)) && !gxOutlineDragging()) return true;
  if (!gxOutlineDragging()) return true;
  Gx_Rect r;
  gxTrackOutline(r, yv::toHandle(w), pl::msg::leftUp, static_cast<std::uintptr_t>(lp));
  // The window itself moves only now, to the outline's last place; the tracker gives edges, while
  // moveWindow wants a width and height.
  pl::moveWindow(w, r.left, r.top, r.right - r.left, r.bottom - r.top, true);
  return true;
}

bool isStaticControl(pl::Window control) {
  const std::string name = pl::classNameOf(control);
  return name == "static" || name == "StaticClass";
}

// Looks twice a second at what lies under the pointer. Going from one toolbox button to another
// keeps the timer running; anywhere else the status mode goes back to 2 and the timer ends.
void hoverTick(pl::Window, std::uint32_t, std::uintptr_t id, std::uint32_t) {
  pl::Window under = pl::windowFromPoint(pl::cursorPosition());
  if (under != pl::kNoWindow && pl::classNameOf(under) == kToolboxButtonClass) return;
  guiSetStatusMode(2);
  pl::killTimer(pl::kNoWindow, id);
  g_hover.timer = 0;
  // Forgetting the button lets its help be shown again when the pointer comes back to it.
  g_hover.lastButton = pl::kNoWindow;
}

void buttonHint(pl::Window button) {
  // Set even for the same button, because toolboxCommand puts the mode to 2 on a click while the
  // pointer stays where it is.
  guiSetStatusMode(1);
  if (button == g_hover.lastButton) return;
  g_hover.lastButton = button;
  tbShowButtonHelp(yv::toHandle(button));
  // The id that setTimer returns is kept, since a timer without a window need not get the id asked
  // for. A running timer is reused, so there is never a second one.
  if (g_hover.timer == 0)
    g_hover.timer = pl::setTimer(pl::kNoWindow, kHoverTimer, kHoverMs, hoverTick);
}

}  // namespace

namespace yv {

// Cases that return have taken the message; those that break leave it to the default window
// procedure.
pl::LResult toolboxProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  if (enterAndReportClose(w, message)) return 0;
  switch (message) {
    case pl::msg::activate:
    case pl::msg::paint: {
      // The begin and end calls are needed even when no strip is drawn: they validate the window,
      // which would otherwise go on being asked to paint.
      pl::PaintInfo info = pl::beginPaint(w);
      if (ownStrip(w)) paintStrip(w, info.dc);
      pl::endPaint(w, info);
      return 0;
    }
    case pl::msg::setCursor:
      if (showBusyCursor()) return 1;
      break;
    case pl::msg::drawItem: {
      const auto* item = reinterpret_cast<const pl::DrawItem*>(lp);
      if (item && item->controlType != pl::odt::comboBox) gxDrawToolboxButton(toHandle(w), *item);
      return 1;
    }
    case pl::msg::measureItem:
      if (auto* item = reinterpret_cast<pl::MeasureItem*>(lp)) item->itemHeight = guiTextHeight();
      return 1;
    case pl::msg::command: toolboxCommand(w, wp, lp); return 0;
    case pl::msg::sysCommand:
      if (toolboxSystemCommand(wp)) return 0;
      break;
    case pl::msg::mouseMove:
      // While the close box is held down the outline must not start to follow the pointer.
      if (g_drag.closeBoxPressed || tbLocked()) return 0;
      if (ownStrip(w)) {
        Gx_Rect r;
        gxTrackOutline(r, toHandle(w), message, static_cast<std::uintptr_t>(lp));
      }
      return 0;
    case pl::msg::leftDown: toolboxLeftDown(w, lp); return 0;
    case pl::msg::leftUp:
      if (toolboxLeftUp(w, lp)) return 0;
      break;
    case pl::msg::leftDouble:
      // Only a mark for the release that follows, which toolboxLeftUp then passes to default
      // handling.
      if (ownStrip(w)) g_drag.doubleClicked = true;
      return 0;
    default: break;
  }
  return pl::defaultWindowProc(w, message, wp, lp);
}

pl::LResult statusBoxProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  if (enterAndReportClose(w, message)) return 0;
  switch (message) {
    case pl::msg::paint: {
      pl::PaintInfo info = pl::beginPaint(w);
      pl::endPaint(w, info);
      // The contents are drawn after the paint has ended, and guiPaintStatusBox is not handed
      // info.dc. Other windows of this procedure are only validated.
      if (indexOf(w) == guiStatusBoxWindow()) guiPaintStatusBox();
      return 0;
    }
    case pl::msg::setCursor:
      if (showBusyCursor()) return 1;
      break;
    case pl::msg::sysCommand:
      if (toolboxSystemCommand(wp)) return 0;
      break;
    case pl::msg::controlColour: {
      if (!isStaticControl(pl::Window{static_cast<std::uint32_t>(lp)})) break;
      // The status box's labels stand on its own face: transparent text over
      // the grey brush.
      const pl::Hdc dc = static_cast<pl::Hdc>(wp);
      pl::setBkMode(dc, pl::BkMode::Transparent);
      pl::Hbrush grey = pl::getStockObject(pl::StockObject::LightGrayBrush);
      if (!grey) {
        pl::setBkColour(dc, pl::rgb(0xC0, 0xC0, 0xC0));
        return 0;
      }
      // The system fills the label's background with the brush returned here, so it must match the
      // face the text stands on.
      return static_cast<pl::LResult>(grey);
    }
    case pl::msg::leftDouble:
      if (indexOf(w) == guiStatusBoxWindow()) guiFloatStatusBox();
      return 0;
    default: break;
  }
  return pl::defaultWindowProc(w, message, wp, lp);
}

// Adds the status line hint and the tooltip to a system button. Whatever is not answered here goes
// on to the button's system procedure, which still has to do the pressing and drawing.
pl::LResult toolboxButtonProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  switch (message) {
    case pl::msg::setCursor:
      if (showBusyCursor()) return 1;
      buttonHint(w);
      break;
    case pl::msg::mouseMove:
    case pl::msg::leftDown:
    case pl::msg::rightDown:
    case pl::msg::middleDown: relayButtonTip(w, message, wp, lp); break;
    // The second press of a quick pair is swallowed, so the system button does not see it.
    case pl::msg::leftDouble: return 0;
    case pl::ctl::notify: {
      // The tooltip asks for the button's text: its command's name.
      auto* q = reinterpret_cast<pl::ToolTipText*>(lp);
      if (q && q->header.code == pl::ttn::getText) {
        q->text = tbButtonTipText(toHandle(w));
        return 0;
      }
      break;
    }
    // The tip is removed while the button's handle is still valid, as the tooltip knows the button
    // by that handle.
    case pl::msg::destroy: removeButtonTip(w); break;
    default: break;
  }
  return handOnToSystem(kToolboxButtonClass, w, message, wp, lp);
}

}  // namespace yv

namespace yv::test {
void resetToolboxProcs() {
  gxCancelOutline();
  // The timer is stopped before the state is cleared, because clearing it loses the id.
  if (g_hover.timer != 0) pl::killTimer(pl::kNoWindow, g_hover.timer);
  g_drag = ToolboxDrag{};
  g_hover = ButtonHover{};
}
YV_ENGINE_RESET_HOOK(resetToolboxProcs);
}  // namespace yv::test
