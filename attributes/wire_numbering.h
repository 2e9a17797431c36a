#pragma once
// Wire and terminal numbers of wiring schematics: one number above each
// wire of a selection, and "(k)" beside each selected terminal.
#include <array>

namespace yv::schematic {
inline constexpr int kSegmentCapacity = 2000;
inline constexpr int kTerminalCapacity = 1000;
}  // namespace yv::schematic

// One straight wire piece: kind, minus level, from, to, state, text range.
struct Wire_Segment_Row {
  int kind = 0, level = 0, from = 0, to = 0, state = 0, textFrom = 0, textTo = 0;
};
struct Wire_Segment_Table_Record {
  int count = 0;
  std::array<Wire_Segment_Row, yv::schematic::kSegmentCapacity> rows{};
};
extern Wire_Segment_Table_Record Wire_Segment_Table;

// The first wire and terminal numbers offered next.
struct Schematic_Numbering_Record {
  double firstWire = 100;
  double firstTerminal = 1;
};
extern Schematic_Numbering_Record Schematic_Numbering;

void Wire_Numbers_Command();
void Terminal_Numbers_Command();
void Swap_Segment_Rows(int i, int j);
