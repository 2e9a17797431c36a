#pragma once
// Polygon meshes and vertices written to the DXF/DWG drawing being exported.
#include "exchange/dxf_output_state.h"

// Starts a POLYLINE polygon mesh (kit type 19, flag 16) of m x n control
// points (rows of `points`, a row stride of 16 points of x, y, z) with the
// surface densities and the smoothing type (8 Bezier), then writes the
// control points as VERTEX entities with flag 80. Slot and paper-space flag
// -1 are the current ones.
void wdwg_mesh(const double* points, int m, int n, int densityM, int densityN, int smoothType,
               int slot, int paperSpace);
// One VERTEX (kit type 20) of the current entity list.
void wdwg_vertex(double x, double y, double z, int flag, int slot, int paperSpace);
// The sequence end (kit type 17) closing the vertices.
void wdwg_seqend();
