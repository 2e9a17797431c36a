// A common dialog's hook sees each message before the dialog does
// (internal).
#pragma once

#include "platform/dialogs/dialog.h"

namespace pl::dialogs {

// The hook's answer for a message (0: not handled, go on); ctl::initDialog
// goes to the hook after the dialog's own set-up instead.
inline LResult hookFirst(const DialogProc& hook, Window dlg, std::uint32_t m, WParam wp,
                         LParam lp) {
  return hook && m != ctl::initDialog ? hook(dlg, m, wp, lp) : 0;
}

}  // namespace pl::dialogs
