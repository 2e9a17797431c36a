#pragma once
// The DXF/DWG export as the line drawing reaches it.

struct Dxf_Exchange_State_Record {
  int running;            // an export runs
  int drawingEntity;      // an entity is being drawn for the export
  int styledPieces;       // line types reach the export as their dashes
  int dimensionExport;    // a dimension is being exported
  double dimensionScale;  // the export's dimension scale
};
extern Dxf_Exchange_State_Record Dxf_Exchange_State;

// Writes one line (model coordinates) to the export.
void Dxf_Out_Line(double x1, double y1, double z1, double x2, double y2, double z2);
// Writes one chord of a curve (model coordinates); first 1 starts a DXF
// polyline of the curve's chords.
void Dxf_Out_3D_Segment(double x1, double y1, double z1, double x2, double y2, double z2,
                        int first);
// Ends the DXF polyline of the curve's chords.
void End_Dxf_Polyline();
// Writes a filled triangle (model coordinates) while a dimension is exported.
void Dxf_Out_Triangle(const double* p1, const double* p2, const double* p3);

// The entry of the DXF/DWG export of the drawing; mode and flag as the
// callers give them (0, 1).
void Write_Dxf_Dwg(int& mode, int& flag);

namespace yv {
// How many times the export was started while it is not built.
int dxfExportCalls();
}  // namespace yv
