#pragma once
// State of the 3D model output that the line drawing consults.

struct Model_Output_State_Record {
  int active;            // Model_Output_Active: lines go to the model writer
  int modeWord;          // 1 while animation and fly-over frames are produced
  int suppressPolygons;  // hidden lines or the viewer model: no polygon fills
  int facetPass;         // the viewer model's facet pass runs
};
extern Model_Output_State_Record Model_Output_State;

// The segments drawn while edges are extracted: in model coordinates to the
// model writer, and (outside model output) in view coordinates, clipped at
// the eye plane, as edge facets.
void Write_Model_Edge(double x1, double y1, double z1, double x2, double y2, double z2);
void Write_Solid_Stroke(double x1, double y1, double d1, double x2, double y2, double d2);
