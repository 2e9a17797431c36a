#pragma once
// Whole-polyline width shapes recognised while a polyline is read, with
// UseSpecPolyWidths on: a closed polyline of two half circles becomes a
// filled disc or a ring (solid-fill boundaries of the hatch boundary
// table), an open one-segment polyline of changing width becomes one
// trace face (corners through rdwg_face_corner).

// 30 when the polyline in the vertex array (count entries with the
// closing copy) was turned into a filled disc or a ring, else 0.
int rdwg_donut_outline(int closed, int count);
// 38 when the open two-vertex polyline was turned into one trace face
// from its start and end widths, else 0 (the item then becomes a trace).
int rdwg_single_wide_segment(int closed, int count, const double (&widths)[2]);
