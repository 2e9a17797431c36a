#pragma once
// The switches of the engine's two debugging traces: the ftrace lines
// written to ftrace.txt and the print-trace lines shown on the message line.
namespace yv {
// The numbered unit of the trace file ftrace.txt.
constexpr int kEngineTraceUnit = 23;
}  // namespace yv

struct Trace_Switches_Record {
  // [miscellaneous] ftrace: the file is opened when it is not 0, lines are
  // written while it is above 0.
  int ftraceLevel = 0;
  // [miscellaneous] ptrace: print-trace lines are shown while it is not 0.
  int printTrace = 0;
  // While set, print-trace lines go to the trace file instead (no wait).
  int diversion = 0;
  // The unit of the trace file; a caller may save, set and restore it.
  int unit = yv::kEngineTraceUnit;
  // A flag word of file and 3D code, cleared when the traces start.
  int flagWord = 0;
};
extern Trace_Switches_Record Trace_Switches;

void Set_Print_Trace_To_File(int value);
int Print_Trace_To_File();
// 1 while the print-trace switch is 0.
int Print_Trace_Off();
