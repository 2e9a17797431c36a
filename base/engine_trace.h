#pragma once
// The engine trace ftrace.txt: lines written while that trace is on.
#include <string_view>

// Reads the engine-trace level of the main INI file ([miscellaneous] ftrace)
// and, when it is not 0, opens ftrace.txt on yv::kEngineTraceUnit in the
// directory for writable files (the work directory while none is set).
void Init_Ftrace();

// One line of text (its first length characters).
void Trace_Text(std::string_view text, int length);
// A label (up to 38 characters) and a text wrapped over lines of 72 columns.
void Trace_Text_Pair(std::string_view label, int labelLength, std::string_view text,
                     int textLength);

namespace yv {
// The unit of the engine's trace file.
constexpr int kEngineTraceUnit = 23;
// The engine-trace level Init_Ftrace read.
int ftraceLevel();
}  // namespace yv
