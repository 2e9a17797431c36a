#pragma once
// The readers of entities made of vertex lists and curves, as the item
// dispatcher calls them: POLYLINE headers with their VERTEX entities,
// LWPOLYLINE, MLINE, the arcs of streamed polylines, meshes, SPLINE,
// spline-fit polylines and ELLIPSE.
#include <vector>

// --- polylines and meshes ----------------------------------------------------
// The POLYLINE header: the reader code 0 (unreadable), 2 (skipped or empty),
// 11 2D polyline, 26 spline-fit, 131 spline-fit with widths, 12 3D
// polyline, 13 polygon mesh, 14 polyface mesh. out is cleared.
int rdwg_read_polyline(int& out);
// 0, 1 read, 2 skipped or empty.
int rdwg_read_polyline_header();
// LWPOLYLINE and the 2D POLYLINE's vertices: 0, 30 (a filled disc or ring),
// 38 (one wide segment became a trace) or 2 (skipped; error 1 when memory
// is short).
int rdwg_read_lwpolyline(int& error);
int rdwg_read_polyline2d(int& error);
// MLINE, as its centre path: 0, or 2 when skipped.
int rdwg_read_mline(int& error);
// The arc between the remembered vertex and the next streamed vertex.
int rdwg_read_polyline_arc(int& error);
// The first rows of a polygon mesh; the vertex store of a polyface mesh
// (error 1 when memory is short).
void rdwg_start_mesh(int& error);
void rdwg_start_polyface(int& error);
// Drops each point (three reals) equal to the one before it; skipped once
// after an open SPLINE.
void rdwg_drop_repeats(std::vector<double>& points, int& count);

// --- splines and ellipses -----------------------------------------------------
// SPLINE: 0, or 2 (skipped; error 1 when memory is short). The dispatcher
// delivers it as a SPLINE, or as an LWPOLYLINE when it was sampled or is
// not planar.
int rdwg_read_spline(int& error);
// The VERTEX entities of a spline-fit POLYLINE: 0, or 2 (error 1 when
// memory is short).
int rdwg_read_splinefit(int& error);
// ELLIPSE: 0, or 2 when skipped.
int rdwg_read_ellipse();
