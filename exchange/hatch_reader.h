#pragma once
// The HATCH reader and its steps: the boundary paths into the boundary
// table (exchange/hatch_boundary.h), the pattern lines and the seed points.
#include "bridge/dwg_kit.h"
#include "exchange/hatch_boundary.h"

// What the reader keeps while one hatch is read.
struct Rdwg_Hatch_Reader_Record {
  double elevation = 0;  // the hatch's z less the base point's
  int lastGroup = 0;     // the last curve group number given out
  int splineDegree = 0;  // of the spline edge read last
  int seeds = 0;         // seed points read (not used further)
};
extern Rdwg_Hatch_Reader_Record Rdwg_Hatch_Reader;

// The current HATCH into the hatch state: 0 (an item for the boundary
// plane) or 2 (not translated). A text-box path of a pattern hatch is left
// out and the other paths kept.
int rdwg_read_hatch(int& error);
// The paths of the run into rows from 0; the number of rows kept.
int rdwg_hatch_paths(const adHatchRun& run);
void rdwg_hatch_polyline_path(const adHatchPath& path, Rdwg_Hatch_Row& row);
void rdwg_hatch_edges(const adHatchPath& path, Rdwg_Hatch_Row& row);
void rdwg_hatch_line_edge(const adHatchEdge& e, Rdwg_Hatch_Row& row);
void rdwg_hatch_arc_edge(const adHatchEdge& e, Rdwg_Hatch_Row& row);
void rdwg_hatch_ellipse_edge(const adHatchEdge& e, Rdwg_Hatch_Row& row);
// The radii (a the major, b = ratio x a), the start and end points in the
// ellipse's own axes and the major axis's rotation of an ellipse edge
// whose angles (radians) are given.
void rdwg_ellipse_axes(const adHatchEdge& e, double start_angle, double end_angle, double& a,
                       double& b, double (&start)[2], double (&end)[2], double& rotation);
void rdwg_hatch_spline_edge(const adHatchEdge& e, Rdwg_Hatch_Row& row);
// Passes over the edges of a path that is not kept; false when an edge of
// unknown type stopped it.
bool rdwg_hatch_skip_edges(const adHatchPath& path);
bool rdwg_skip_line_edge(const adHatchEdge& e);
bool rdwg_skip_arc_edge(const adHatchEdge& e);
bool rdwg_skip_ellipse_edge(const adHatchEdge& e);
bool rdwg_skip_spline_edge(const adHatchEdge& e);
// The pattern offset range and the first line's spacing.
void rdwg_hatch_pattern_lines(const adHatchRun& run);
// The number of seed points (they are read and not used).
int rdwg_hatch_seed_points(const adHatchRun& run);
// The boundary point (x, y) of the hatch's plane stored: minus the base
// point, at the hatch's elevation, into the world when extruded; the loop
// start's number again when it lies on it. The row's extents grow by it.
int rdwg_hatch_store_point(double x, double y, Rdwg_Hatch_Row& row);
// The row's extents widened by (x, y) plus and minus reach.
void rdwg_hatch_extend(Rdwg_Hatch_Row& row, double x, double y, double reach);
// An angle in degrees brought into 0 up to 180.
double rdwg_hatch_half_turn(double degrees);
