#pragma once
// What the plane drawer hands the export while it runs: the fill vertices
// of a plane's outline, loop by loop, instead of the screen's polygon.
// While the outline-collection switch is on (a HATCH of several loops is
// open) each loop becomes one of its polyline paths; otherwise a loop is
// written as a closed polyline.
#include <vector>

struct Plane_Export_Hooks_Record {
  int outlineCollect = 0;  // the outline-collection switch
  // The outline vertex list: vertex i (from 0) at xy[2i], xy[2i + 1].
  std::vector<double> xy;
};
extern Plane_Export_Hooks_Record Plane_Export_Hooks;

// 1 while the export takes the plane drawer's fill vertices.
int Export_Takes_Fill_Vertices();
// The outline vertex list's pieces: the world point (x, y) as vertex count
// + 1, count raised; status 1 (nothing kept) once the list is full.
void Export_Hatch_Vertex(int& count, double x, double y, int& status);
// The vertices 1 .. count of points (x, y pairs, the outline vertex list)
// as one loop of the plane: a polyline path of the open hatch while the
// outline is collected, else a closed polyline. count is 0 afterwards.
void Export_Polygon(int& count, const double* points);
