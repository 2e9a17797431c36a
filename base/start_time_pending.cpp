#include "base/pending.h"
#include "base/system_services.h"

namespace {
long g_start = 0;
}

// The elapsed-time services count from the process start; the time is kept.
void Set_Start_Time(long hundredths) {
  YV_PENDING();
  g_start = hundredths;
}
long startTime() { return g_start; }

// The parts-library work file is not made yet, so it leaves no work files.
void Delete_Pta_Temp_Files() { YV_PENDING(); }
