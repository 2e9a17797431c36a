#include "base/engine_reset.h"
#include "base/pending.h"
#include "base/pending_calls.h"
#include "solids/hidden_line.h"

#include "gui/picture_strip.h"

// Pending: there is no hidden-line store yet.
int Hidden_Line_Output_Ready() {
  YV_PENDING();
  return 0;
}
void Take_Facet_Change_Flag(int& changed) {
  YV_PENDING();
  changed = 0;
}
// The picture is not drawn yet; the strip that goes with it comes up, so the
// view is left with its OK button as it will be.
void Hidden_Line_Removal(int code, int mode, const std::string&, int& stop) {
  YV_PENDING();
  yv::notePendingCall("Hidden_Line_Removal", {code, mode});
  stop = 0;
  yvWindowStrip();
}

// Set by the hidden-line view while it builds facets; that view is not
// built yet, so it stays at its start value.
int Hidden_Line_Switch = 0;
YV_ENGINE_RESET_HOOK([] { Hidden_Line_Switch = 0; });
