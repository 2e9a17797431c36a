#pragma once
// SVG output of a print job: while it is on, the device primitives write SVG
// elements to the stream instead of drawing.
#include <cstdio>

struct Svg_Output_Record {
  int on = 0;
  std::FILE* stream = nullptr;
};
extern Svg_Output_Record Svg_Output;

// SVG coordinates of an output point (page origin and margins applied).
int svg_x(int x);
int svg_y(int y);
