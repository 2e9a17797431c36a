#pragma once
// The DXF export as the line and curve drawing reaches it: its state, its
// output hooks and its entry.
#include <string_view>

#include "exchange/dxf_output_state.h"

// What the import and the export share.
struct Dxf_Exchange_State_Record {
  int referenceWalk = 0;                 // 1 while a referenced drawing is written into its block
  int partFileBlock = 0;                 // the import collects a block into a part file
  double textDirection[2] = {1.0, 0.0};  // cosine and sine left by measuring a text
  double drawingScale = 1.0;             // the drawing scale kept for the dimension export
};
extern Dxf_Exchange_State_Record Dxf_Exchange_State;

// One straight piece (model coordinates) to the export.
void Dxf_Out_Line(double x1, double y1, double z1, double x2, double y2, double z2);
// One segment of a curve drawn in segment mode (model coordinates); first
// is 1 for the first segment of a curve.
void Dxf_Out_3D_Segment(double x1, double y1, double z1, double x2, double y2, double z2,
                        int first);
// Ends the export polyline of the curve just drawn (nothing when none is open).
void End_Dxf_Polyline();
// Point k (1 centre, 2 start, 3 end, 4 a fourth point) of a character arc;
// other k are ignored.
void Dxf_Out_Arc_Point(double x, double y, double z, int k);
// Writes the character arc whose four points are present.
void Dxf_Out_Arc(double ratio);
// A filled arrowhead (three corners, model coordinates) while a dimension
// is exported: a SOLID in its block, or beside it as plain geometry.
void Dxf_Out_Filled_Arrow(const double* p1, const double* p2, const double* p3);
// A text that the text drawing hands over while the export runs: the
// characters first..last of text at x, y, z with its width, height and
// text height, and the arc code of a text along an arc; status 0 written.
void Dxf_Text_Out(std::string_view text, int first, int last, double x, double y, double z,
                  double width, double height, double textHeight, int arcCode, int& status);
// A dimension text drawn while a dimension is exported: text of length at
// the drawing position.
void Dxf_Out_Dimension_Text(std::string_view text, int length, const double (&position)[3]);
// 1 while fast drawing, printer output or the export is on, else 0.
void Output_Is_Not_Screen(int& result);

// The entry of the DXF/DWG export: format 0 DXF, else DWG; mode above 0 the
// remembered name without asking, 0 propose a name and ask, below 0 propose
// a name and (DXF) write without any question.
void Write_Dxf_Dwg(int& format, int& mode);
