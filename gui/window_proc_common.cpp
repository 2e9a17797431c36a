// The entry, close, busy-cursor and dialog-key handling the toolkit's window
// procedures share.
#include "gui/window_proc_common.h"

#include "gui/command_path.h"
#include "gui/dlg_keyboard.h"
#include "gui/dlg_table.h"
#include "gui/gui_cursors.h"
#include "gui/help.h"
#include "gui/toolkit_handles.h"
#include "platform/window/window.h"

namespace {

// The keys every widget of a dialog shares; true when the key was taken.
bool dialogKey(pl::Window w, int key) {
  const GxHandle h = yv::toHandle(w);
  switch (key) {
    case pl::key::tab:
      dlgTabFocus(h, pl::isKeyDown(pl::key::shift) ? kDlgBackward : 1);
      return true;
    case pl::key::enter: dlgEnterKey(h); return true;
    case pl::key::escape: dlgPressCancel(dlgCurrentRow(), 1); return true;
    case pl::key::f1: gxHelpF1(); return true;
    default: return false;
  }
}

}  // namespace

namespace yv {

void enterToolkitWindow(pl::Window w) {
  gxEventState.window = toHandle(w);
  gxEventState.code = G_NONE;
}

bool enterAndReportClose(pl::Window w, std::uint32_t message) {
  enterToolkitWindow(w);
  if (message != pl::msg::close && message != pl::msg::destroy) return false;
  gxEventState.code = G_CLOSE;
  return true;
}

int toolkitWindowIndex(pl::Window w) { return gxFindWindow(toHandle(w)); }

bool showBusyCursor() {
  if (!tcIsBusy()) return false;
  guiSetBusyCursor(1);
  return true;
}

std::optional<pl::LResult> sharedWidgetMessage(pl::Window w, std::uint32_t message, pl::WParam wp) {
  switch (message) {
    case pl::msg::setCursor:
      if (showBusyCursor()) return 1;
      break;
    case pl::msg::keyDown:
      if (dialogKey(w, static_cast<int>(wp))) return 0;
      break;
    case pl::msg::sysCharacter:
      if (dlgMnemonic(dlgCurrentRow(), toHandle(w), static_cast<int>(wp)) != 0) return 0;
      break;
    default: break;
  }
  return std::nullopt;
}

}  // namespace yv
