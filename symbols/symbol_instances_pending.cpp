#include "base/pending.h"
#include "base/pending_calls.h"
#include "symbols/symbol_instances.h"

// Reference symbols are not read yet: an instance draws nothing.
void Draw_Symbol_Instance(int n, int style, int& interrupt, int& out, int& status) {
  YV_PENDING();
  yv::notePendingCall("Draw_Symbol_Instance", {n, style});
  interrupt = 0;
  out = 0;
  status = 0;
}
