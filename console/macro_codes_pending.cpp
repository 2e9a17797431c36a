#include "base/pending.h"
#include "console/macro_codes.h"
#include "console/macro_state.h"
#include "gui/status_line1.h"

namespace {
constexpr int kFirstToolBarCode = 500, kLastToolBarCode = 503;
}

// The pen and line-width choices of a recording (500, 503) are applied as
// the pickers apply them; the unit and stamp choices (501, 502) are not
// applied yet. All are passed over so that the menu codes after them replay.
void Next_Mex_Code(int& code) {
  YV_PENDING();
  for (;;) {
    int value = 0, kind = 0, flag = 0, end = 0;
    Read_Mex_Key(code, value, kind, flag, end);
    if (end != 0) {
      code = 0;
      return;
    }
    if (code < kFirstToolBarCode || code > kLastToolBarCode) return;
    guiReplayToolbarChoice(code, value);
  }
}
