#include "base/engine_reset.h"
#include "base/pending.h"
#include "kirn/machine.h"

YV_ENGINE_RECORD(Kirn_Machine_Record, Kirn_Machine);

// The machine is not built yet: a run ends at once.
void Run_Kirn_Code() { YV_PENDING(); }

void Kirn_Fault(const char*, int, int) { YV_PENDING(); }
