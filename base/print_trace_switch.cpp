#include "base/print_trace_switch.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Print_Trace_Switch_Record, Print_Trace_Switch);

void Set_Print_Trace_To_File(int value) { Print_Trace_Switch.diversion = value; }

int Print_Trace_To_File() { return Print_Trace_Switch.diversion; }
