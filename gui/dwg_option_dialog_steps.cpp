/*
 * Runs the event loop the option dialogs share. Each pass waits for an event, brings a clicked
 * check box's record up to date and then leaves the loop, calls onEvent or tries accept. The
 * dialog is destroyed only after the loop, so both callbacks can still read its controls.
 */
#include "gui/dwg_option_dialog_steps.h"

#include "exchange/dwg_dialog_settings.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dwg_option_dialogs.h"
#include "gui/toolkit_handles.h"
#include "platform/controls/button.h"
#include "platform/window/window.h"

namespace yv::dwg_options {

int nextEvent(int row) {
  int value = 0, notification = 0;
  const int id = yv::dialogWaitEvent(row, value, notification, kCancelId);
  if (dlgKindOfId(row, id) == kDlgCheckBox) {
    const GxHandle box = yv::dialogWidgetWindow(row, kDlgCheckBox, id);
    // The window holds the new state after a click, while checked reads the dialog's record, so
    // the state is copied across.
    const pl::LResult state = pl::sendMessage(yv::toWindow(box), pl::bm::getCheck, 0, 0);
    dlgSetCheck(row, id, state == pl::bst::checked ? 1 : 0);
  }
  return id;
}

bool isCancel(int id) { return id == kCancelId || id == kDlgCancelId; }

bool runUntilAccepted(int row, const std::function<void(int id)>& onEvent,
                      const std::function<bool()>& accept) {
  // No dialog exists for a negative row, so there is nothing to wait for or destroy.
  if (row < 0) return false;
  bool accepted = false;
  for (;;) {
    const int id = nextEvent(row);
    if (isCancel(id)) break;
    if (id != kOkId) {
      onEvent(id);
    } else if (accept()) {
      accepted = true;
      break;
    }
  }
  dlgDestroy(row);
  return accepted;
}

int optionsAnswer(bool accepted) {
  if (accepted) return 0;
  dwg_show_msg(kCancelledMessage, 0);
  return -1;
}

}  // namespace yv::dwg_options
