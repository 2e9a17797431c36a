#pragma once
// The print-trace diversion switch: while it is set, print-trace lines go to
// the engine trace file instead of the prompt line (no wait for a click).

struct Print_Trace_Switch_Record {
  int diversion = 0;
};
extern Print_Trace_Switch_Record Print_Trace_Switch;

void Set_Print_Trace_To_File(int value);
int Print_Trace_To_File();
