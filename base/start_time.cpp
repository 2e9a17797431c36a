#include "base/system_services.h"

namespace {
long g_start = 0;
}

// The engine start's clock reading, kept for the elapsed-time services.
void Set_Start_Time(long hundredths) { g_start = hundredths; }
long startTime() { return g_start; }
