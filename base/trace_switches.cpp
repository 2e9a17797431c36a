#include "base/trace_switches.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Trace_Switches_Record, Trace_Switches);

void Set_Print_Trace_To_File(int value) { Trace_Switches.diversion = value; }

int Print_Trace_To_File() { return Trace_Switches.diversion; }

int Print_Trace_Off() { return Trace_Switches.printTrace == 0 ? 1 : 0; }
