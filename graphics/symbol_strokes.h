#pragma once
// Segments written into the symbol definition being captured.

void Stroke_Out_Segment(double x1, double y1, double x2, double y2);
