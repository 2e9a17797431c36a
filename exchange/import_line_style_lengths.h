#pragma once
// The pattern lengths of the program's line styles 1 to 17 while the table
// pass of an import runs: taken from the line-style length table before the
// pass and written back after it.

struct Dxf_Line_Style_Lengths_Record {
  static constexpr int kStyles = 17;
  double length[kStyles + 1] = {};  // 1-based
};
extern Dxf_Line_Style_Lengths_Record Dxf_Line_Style_Lengths;

// Copies the 17 lengths of the line-style length table into the work list.
void dxfTakeLineStyleLengths();
// Writes the work list back into the table and its second copy, and
// re-stores line types 1 to 8 with their pattern lengths from it.
void dxfPutLineStyleLengths();
