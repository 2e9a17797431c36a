#pragma once
// HIDELINE.XYZ, the line file of the hidden-line view (unit 16): a head
// line, three lines per drawn segment relative to the reference point, and
// the end line.
namespace yv::hidden {
inline constexpr int kLineFileUnit = 16;
}

struct Hidden_Line_File_Record {
  int open = 0;
  double x0 = 0, y0 = 0;  // the model origin in view coordinates
};
extern Hidden_Line_File_Record Hidden_Line_File;

// "**** LINXYZ  9999 COORDS" and the reference point.
void Write_Line_File_Head();
// "(3i6)": pen index, 0, style code.
void Write_Line_File_Segment_Head(int pen, int styleCode);
// One list-directed line: x - x0, y - y0, 0.0.
void Write_Line_File_Point(double x, double y);
// "**** END".
void Write_Line_File_End();
