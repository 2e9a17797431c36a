#pragma once
// The HATCH writers: a hatch is begun, receives its boundary paths one by
// one (closed polyline paths, or edge paths of line and circular-arc
// edges) and is closed and appended. The paths, the pattern lines and the
// seed point are the hatch's own groups, kept in Hatch_Writer until the
// hatch is appended.
#include <cstddef>
#include <vector>

#include "bridge/dwg_kit.h"
#include "exchange/export_writers.h"

struct Hatch_Writer_Record {
  int open = 0;   // a hatch is begun and not yet appended
  int solid = 1;  // solid fill, else the ANSI31 pattern
  adenhd header;  // prepared by the begin
  std::vector<adGroup> paths;
  int pathCount = 0;      // boundary paths written
  int polylinePaths = 0;  // of them polyline paths
  // The open edge path: where its groups begin, where its edge count
  // stands, and its edges written so far.
  int edgePathOpen = 0;
  std::size_t edgePathAt = 0, edgeCountAt = 0;
  int edges = 0;
};
extern Hatch_Writer_Record Hatch_Writer;

// Begins a hatch in colour on layer (the current layer outside slots 3
// and 9); solid 1 a solid fill, else the ANSI31 pattern.
void wdwg_hatch_begin(int colour, int layer, int slot, int paper, int solid);
// One closed polyline path of count points, x and y pairs; a last point
// repeating the first is dropped, fewer than 3 points write nothing.
void wdwg_hatch_polyline_path(int count, const double* points);
// An edge path of edges edges (the count written is the number of edges
// the path ends up with).
void wdwg_hatch_edge_path(int edges);
void wdwg_hatch_line_edge(const Export_Point& start, const Export_Point& end);
// A circular arc from start to end about centre, counter-clockwise when
// ccw is 1; start and end at one point make a whole circle.
void wdwg_hatch_arc_edge(const Export_Point& start, const Export_Point& end,
                         const Export_Point& centre, int ccw);
// Ends the open edge path; one without an edge is taken out again.
void wdwg_hatch_path_end();
// Appends the hatch to the slot's list (kit error 3998 when refused) with
// the paths written; count -1 names the polyline paths written, any other
// count the loops the caller wrote: the file holds the paths there are. A
// hatch without a path is not appended.
void wdwg_hatch_end(int count, int slot);
