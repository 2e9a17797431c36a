#include "base/pending.h"
#include "console/macro_codes.h"
#include "console/macro_state.h"

namespace {
constexpr int kFirstToolBarCode = 500, kLastToolBarCode = 503;
}

// The tool-bar choices of a recording are not applied yet: they are passed
// over so that the menu codes after them still replay.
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
  }
}
