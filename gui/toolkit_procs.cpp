// Procedures of the toolkit's dialog, graphic-area, icon and widget classes.
#include "gui/toolkit_procs.h"

#include <map>
#include <string>

#include "gui/command_path.h"
#include "gui/control_ids.h"
#include "gui/gui_cursors.h"
#include "gui/outline_tracker.h"
#include "gui/status_panes.h"
#include "gui/toolkit_handles.h"
#include "platform/window/window.h"
#include "shell/toolbox_services.h"

namespace {

std::map<std::string, pl::WindowProc>& systemProcs() {
  static std::map<std::string, pl::WindowProc> procs;
  return procs;
}

void enter(pl::Window w) {
  gxEventState.window = yv::toHandle(w);
  gxEventState.code = G_NONE;
}

void paintAndValidate(pl::Window w) {
  pl::PaintInfo info = pl::beginPaint(w);
  pl::endPaint(w, info);
}

// The handling the toolkit's own classes share; true when it took the message.
bool common(pl::Window w, std::uint32_t message, pl::LResult& result) {
  switch (message) {
    case pl::msg::close:
    case pl::msg::destroy:
      gxEventState.code = G_CLOSE;
      result = 0;
      return true;
    case pl::msg::paint:
      paintAndValidate(w);
      result = 0;
      return true;
    case pl::msg::setCursor:
      if (tcIsBusy()) {
        guiSetBusyCursor(1);
        result = 1;
        return true;
      }
      return false;
    default:
      return false;
  }
}

// Set cursor of the widget classes: the busy cursor while a command runs.
bool widgetBusyCursor(std::uint32_t message) {
  if (message != pl::msg::setCursor || !tcIsBusy()) return false;
  guiSetBusyCursor(1);
  return true;
}

}  // namespace

namespace yv {

void setSystemProc(std::string_view widgetClass, pl::WindowProc proc) {
  systemProcs()[std::string(widgetClass)] = proc;
}

pl::LResult handOnToSystem(const char* widgetClass, pl::Window w, std::uint32_t message,
                           pl::WParam wp, pl::LParam lp) {
  auto it = systemProcs().find(widgetClass);
  if (it == systemProcs().end() || !it->second) return pl::defaultWindowProc(w, message, wp, lp);
  return pl::callWindowProc(it->second, w, message, wp, lp);
}

pl::LResult dialogBoxProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  enter(w);
  pl::LResult result = 0;
  if (common(w, message, result)) return result;
  if (message == pl::msg::activate) {
    paintAndValidate(w);
    return 0;
  }
  if (message == pl::msg::command) {
    guiSetStatusMode(2);
    tcResetPath();
    return 0;
  }
  return pl::defaultWindowProc(w, message, wp, lp);
}

pl::LResult graphicAreaProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  enter(w);
  if (message == pl::msg::paint) {
    paintAndValidate(w);
    return 0;
  }
  if (widgetBusyCursor(message)) return 1;
  return pl::defaultWindowProc(w, message, wp, lp);
}

pl::LResult iconProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  if (widgetBusyCursor(message)) return 1;
  return pl::defaultWindowProc(w, message, wp, lp);
}

#define YV_WIDGET_PROC(function, className)                                                  \
  pl::LResult function(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) { \
    if (widgetBusyCursor(message)) return 1;                                                 \
    return handOnToSystem(className, w, message, wp, lp);                                    \
  }

YV_WIDGET_PROC(listBoxProc, "ListBoxClass")
YV_WIDGET_PROC(comboBoxProc, "ComboBoxClass")
YV_WIDGET_PROC(editBoxProc, "EditBoxClass")
YV_WIDGET_PROC(pushButtonProc, "PushButtonClass")
YV_WIDGET_PROC(ownerButtonProc, "OwnerButtonClass")
YV_WIDGET_PROC(ownerMenuProc, "OwnerMenuClass")
#undef YV_WIDGET_PROC

pl::LResult staticProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  return handOnToSystem("StaticClass", w, message, wp, lp);
}

// A palette button is dragged by its outline and dropped where the outline
// is let go; the toolbox layer takes the drop.
pl::LResult bitmapButtonProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  Gx_Rect r;
  switch (message) {
    case pl::msg::mouseMove:
      gxTrackOutline(r, toHandle(w), message, static_cast<std::uintptr_t>(lp));
      break;
    case pl::msg::leftDown:
      gxTrackOutline(r, toHandle(w), message, static_cast<std::uintptr_t>(lp));
      break;
    case pl::msg::leftUp:
      if (gxOutlineDragging()) {
        gxTrackOutline(r, toHandle(w), message, static_cast<std::uintptr_t>(lp));
        tbDropButton(toHandle(w), r.left, r.top, r.right, r.bottom);
      }
      break;
    default:
      break;
  }
  return handOnToSystem("BitmapClass", w, message, wp, lp);
}

}  // namespace yv
