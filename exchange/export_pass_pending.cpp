#include "base/pending.h"
#include "exchange/export_pass.h"

// Pending: the export never draws through the display.
int Export_Drawing_Active() {
  YV_PENDING();
  return 0;
}
void Export_Drawing_Pass() { YV_PENDING(); }
