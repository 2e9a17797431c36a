#pragma once
// The DXF/DWG export as the line drawing reaches it.

struct Dxf_Exchange_State_Record {
  int running;          // an export runs
  int drawingEntity;    // an entity is being drawn for the export
};
extern Dxf_Exchange_State_Record Dxf_Exchange_State;

// Writes one line (model coordinates) to the export.
void Dxf_Out_Line(double x1, double y1, double z1, double x2, double y2, double z2);
