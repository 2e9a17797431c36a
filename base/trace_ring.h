#pragma once
// The ring of recent call sites of a KIRN run, and the report a fault writes
// of it: the dump file and the trace window, with procedure names from the
// program's .MAP file.
#include <deque>
#include <string>
#include <string_view>

struct Trace_Ring_Record {
  std::deque<int> entries;  // instruction numbers, oldest first
  std::string dumpFile;     // ST.DUM in the program's folder
  std::string mapFile;      // the program name with ".MAP" appended
};
extern Trace_Ring_Record Trace_Ring;

namespace yv {
// The ring keeps the newest entries only.
inline constexpr std::size_t kTraceRingEntries = 99;
// A .MAP file is read as far as this many procedure lines.
inline constexpr int kMapEntryLimit = 100000;
}  // namespace yv

// Empties the ring and names the files of its report.
void Trace_Ring_Reset(std::string_view dumpFile, std::string_view mapFile);
void Trace_Ring_Push(int instruction);
// Drops the newest entry (nothing when the ring is empty).
void Trace_Ring_Pop();
// One line "%d %d %s" per entry, newest first: the instruction, its position
// within its procedure in tenths and the procedure's name; to the dump file
// (rewritten) and to the trace window.
void Trace_Ring_Report();
// The procedure holding the instruction (from the .MAP file's kind-0 lines:
// "(undefined)" before the first) and the position within it in tenths.
void Map_Lookup(int instruction, std::string& name, int& position);
