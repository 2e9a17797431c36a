#pragma once
// The shared state of the readers of entities made of vertex lists: the
// polyline vertex array, the polyline state words and the spline words.
// The polyline, spline and ellipse readers fill them; the segment
// accessors cut the array into runs, arcs and wide outlines for the
// engine side. Every coordinate is minus the base point of the item.
#include <vector>

#include "exchange/growing_array.h"

struct Rdwg_Vertex {
  double x = 0, y = 0, z = 0;
  double bulge = 0;
  double startWidth = 0, endWidth = 0;
};

// The polyline vertex array: entries[0, count) in use; entries.size() is
// the capacity.
using Rdwg_Vertex_Array_Record = yv::Growing_Array<Rdwg_Vertex>;
extern Rdwg_Vertex_Array_Record Rdwg_Vertices;

// Frees the array: count and capacity 0, growth step 32.
void rdwg_vertices_free();
// Room for one more entry: with no array max(growth step, count) zeroed
// entries; at capacity the step doubles while below 1024 and the capacity
// grows by it. 0 when memory is short.
int rdwg_vertices_grow();
// Exactly n zeroed entries (capacity n, count 0); 0 when memory is short.
int rdwg_vertices_alloc(int n);

// The polyline state words. The default width is the fourth real of the
// item's base-point record (Rdwg_Current_Item.base[3]), the real-width flag
// and the vertex continuation (verticesPending, pendingArc) are
// Rdwg_Current_Item's.
struct Rdwg_Polyline_State_Record {
  int constantWidth = 0;
  int tapering = 0;
  int closed = 0;
  int segmentPosition = 0;  // the next vertex the segment accessors hand out
  int widthChanged = 0;
  double singleWidths[2]{};  // start and end width of a one-segment polyline
  int donutMode = 0;
  double elevation = 0;
  int ocs = 0;  // the polyline's own object-coordinate flag: vertices transformed
  // Streamed (3D) polylines: the first vertex kept for closing, the closing
  // point pending after an arc, SEQEND reached, the point carried over to
  // the next batch, and the start of the pending arc with its bulge.
  int firstKept = 0;
  double first[3]{};
  int closingPending = 0;
  double closing[3]{};
  int seqendReached = 0;
  int carried = 0;
  double carriedPoint[3]{};
  double arcStart[3]{};
  double arcBulge = 0;
  // The POLYLINE header: flags (group 70), M and N counts (71, 72),
  // thickness, default start and end width (40, 41).
  int flags = 0, mCount = 0, nCount = 0;
  double thickness = 0, startWidth = 0, endWidth = 0;
  int extrusionInUse = 0, closedM = 0, closedN = 0;
  // A declared vertex count that differed from the vertices has been
  // reported in this import.
  int countReported = 0;
};
extern Rdwg_Polyline_State_Record Rdwg_Polyline;

// The spline words: the degree of the curve the engine builds from the
// handed-out points (3 after a POLYLINE header, set by each SPLINE), and
// the spline flags.
struct Rdwg_Spline_State_Record {
  int degree = 3;
  int converted = 0;        // the points are fit points, not control points
  int closedSampled = 0;    // a closed SPLINE was sampled into polyline points
  int nonPlanar = 0;        // the points' z differ by more than 0.1
  int keepRepeatsOnce = 0;  // the next rdwg_drop_repeats leaves the list alone
};
extern Rdwg_Spline_State_Record Rdwg_Spline;

// Back to the start of an import: the array freed, every word cleared.
void rdwg_curve_state_reset();
