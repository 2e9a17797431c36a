#pragma once
// The plane step of the export: plain planes with a fill as HATCHes (from
// release code 6 on) or as SOLID and 3DFACE pieces, pattern fills as their
// lines, generated solids and surfaces as what their generators draw.
#include <vector>

#include "exchange/export_writers.h"

// The outline words of the plane being written, read once by
// Count_Boundary_Loops; chain positions count from 0 into them.
struct Boundary_Chain_Record {
  int plane = 0;
  std::vector<int> words;
};
extern Boundary_Chain_Record Boundary_Chain;

// A solid-filled HATCH of the plane's loops: one loop as an edge path, more
// as polyline paths drawn by the plane drawer (fill codes 1 to 19 marked
// with the extended data "FILL").
void Export_Hatch(int plane, int fillCode);
// Writes the loop at position as an edge path of edgeCount edges; position
// moves behind it.
void Export_Boundary_Loop(int& position, int edgeCount);
// The arc edge from point startPoint along circle (a circle record) or of
// the arc code (a marker, circle 0); endPoint becomes the end the arc
// reaches. Circles that are no plain circular arcs go as chords.
void Export_Boundary_Arc(int startPoint, int& endPoint, int circle, int arcCode);
// The stretch of curve from point fromPoint to point toPoint as line edges.
void Export_Boundary_Curve(int curve, int fromPoint, int toPoint);
// The edges of the next loop from position (a curve counts its pieces, an
// arc one), 0 when no loop is left; loops of at most 2 edges and no arc
// are passed over. position is left at the loop's start.
int Next_Boundary_Loop(int& position, int& curveCount, int& arcCount);
// Reads the plane's outline words and counts its loops.
void Count_Boundary_Loops(int plane, int& count);
// The loops of the outline Count_Boundary_Loops read, each as its vertices
// (point numbers, each once); false when a loop has a curve or arc edge.
bool Boundary_Straight_Loops(std::vector<std::vector<int>>& loops);
// The line edges the stretch of curve from fromPoint to toPoint gives.
int Count_Curve_Points(int curve, int fromPoint, int toPoint);

// SOLID (fill code 1) or invisible-edged 3DFACE pieces of the plane's
// straight loops, each loop cut into pieces of at most 4 corners.
void Export_Triangulated_Fill(int plane, int fillCode);
// Drops the middle points of collinear runs of the loop in rows first ..
// first + count - 1 of the shared plane point list; count becomes the
// points left.
void Drop_Collinear_Points(int first, int& count);
// The plane drawn with the fill flag: its hatch and pattern lines.
void Export_Fill_Lines(int plane);
// A generated solid or surface drawn by its generator: lines and meshes.
void Export_Solid(int plane);
