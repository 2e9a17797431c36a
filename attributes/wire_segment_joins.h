#pragma once
// The wires of a schematic from its straight pieces: the pieces become rows
// of Wire_Segment_Table, terminals and junctions stretch them, touching
// pieces and pieces joined by verticals become one wire, and each wire gets
// one place for its number.
#include <vector>

namespace yv::schematic {

// A line of the selection: its ends and its line number.
struct Wire_Line {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int line = 0;
};
// A terminal or junction symbol at its insertion point (whole units).
struct Wire_Stop {
  int x = 0, y = 0;
  bool junction = false;
};
// Where a wire number goes and which number it is.
struct Wire_Number_Place {
  double x = 0, y = 0;
  int number = 0;
};

inline constexpr int kVertical = 2, kHorizontal = 3, kMerged = 4;
inline constexpr int kFromLeftRail = -999999, kJoinedToLeftRail = -999998;

// Fills Wire_Segment_Table with the wires of the lines; false (the table
// emptied) when the pieces and their splits do not fit in it.
bool Build_Wire_Segments(const std::vector<Wire_Line>& lines, const std::vector<Wire_Stop>& stops);
// The number places of the table's wires, numbered from first: the wires
// from the left rail share the first number, written on every second one;
// every other wire takes the next.
std::vector<Wire_Number_Place> Wire_Number_Places(int first);

}  // namespace yv::schematic
