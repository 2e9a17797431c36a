#include "base/pending.h"
#include "base/pending_calls.h"
#include "links/hot_link_mode.h"

// Pending: hot-link mode is not built yet; it is never on.
int Link_Mode_Ready() {
  YV_PENDING();
  return 0;
}

// Pending: hot links are not followed yet; they are never busy.
int Hot_Link_Busy() {
  YV_PENDING();
  return 0;
}

// Pending: presentations are not built yet; none is shown.
int Link_Or_Show_Mode() {
  YV_PENDING();
  return 0;
}

// Pending: links are not followed yet.
void Run_Current_Link_Action() { YV_PENDING(); }
void Set_Link_Box(int, const double*) { YV_PENDING(); }
int Input_Prompt_Active() {
  YV_PENDING();
  return 0;
}
int List_Dialog_Active() {
  YV_PENDING();
  return 0;
}
