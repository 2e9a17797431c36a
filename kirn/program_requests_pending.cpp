#include "base/pending.h"
#include "kirn/program_requests.h"

// Pending: no program is ever loaded, so no request runs.
int Kirn_Slot_Loaded(int) {
  YV_PENDING();
  return 0;
}
void Run_Kirn_Slot(int, int) { YV_PENDING(); }
