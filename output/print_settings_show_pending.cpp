#include "base/pending.h"
#include "base/pending_calls.h"
#include "output/print_settings_show.h"

// The direct print with the stored settings belongs to the print command,
// which is not built yet: the call is noted and the user told.
void Show_Print_Settings(int go) {
  YV_PENDING();
  yv::notePendingCommand("Show_Print_Settings", {go});
}
