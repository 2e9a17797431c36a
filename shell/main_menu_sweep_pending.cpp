#include "base/pending.h"
#include "base/pending_calls.h"
#include "shell/main_menu_sweep.h"

// The sweep is not built yet: its call is noted only.
void Main_Menu_Sweep(int mode) {
  YV_PENDING();
  yv::notePendingCall("Main_Menu_Sweep", {mode});
}
