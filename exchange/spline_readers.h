#pragma once
// The spline-fit POLYLINE's own state and the ellipse output area, with the
// services of the SPLINE, spline-fit and ELLIPSE readers beyond what the
// dispatcher (exchange/curve_readers.h) and the engine's converters
// (exchange/curve_accessors.h) call.
#include <vector>

// One VERTEX of a spline-fit POLYLINE as the kit gives it: x and y minus the
// base point (z as given), the vertex flags (group 70: 8 a fitted vertex, 16
// a frame control point), the widths (groups 40 and 41) with their presence
// marks and the bulge (42).
struct Rdwg_Fit_Vertex {
  double x = 0, y = 0, z = 0;
  int flags = 0;
  double startWidth = 0, endWidth = 0;
  bool hasStartWidth = false, hasEndWidth = false;
  double bulge = 0;
};

// The fit-vertex array: entries[0, count) in use, entries.size() the
// capacity, grown as the polyline vertex array is.
struct Rdwg_Fit_Vertex_Array_Record {
  std::vector<Rdwg_Fit_Vertex> entries;
  int count = 0;
  int growthStep = 32;
};
extern Rdwg_Fit_Vertex_Array_Record Rdwg_Fit_Vertices;

// Frees the array (growth step 32 again).
void rdwg_fitverts_free();
// Room for one more entry; 0 when memory is short.
int rdwg_fitverts_grow();
// Copies the current VERTEX into vertex and reads the next entity: 1 when
// it is the SEQEND, 0 when it is another VERTEX, -1 when there is none (kit
// error -5424) or it belongs to no vertex list (it is left for the walk).
int rdwg_read_fit_vertex(Rdwg_Fit_Vertex& vertex, int& error);
// The frame control points (flag 16) from the segment position on, at most
// 16000 vertices looked at; fit_count the fitted vertices among them (a
// vertex with neither flag is taken as fitted and gets flag 8).
int rdwg_count_fit_vertices(int& fit_count);
// The fitted vertices into the polyline vertex array with their widths (the
// default width where a width is missing), closed: the first again at the end.
void rdwg_fit_to_vertices();

// The ellipse output area: centre, major-axis end point, start and end
// point (minus the base point, world coordinates) and the ratio.
struct Rdwg_Ellipse_Record {
  double centre[3]{};
  double majorEnd[3]{};
  double start[3]{};
  double end[3]{};
  double ratio = 1;
  double startParameter = 0, endParameter = 0;
};
extern Rdwg_Ellipse_Record Rdwg_Ellipse;

// Fills the ellipse output area from its centre, the major-axis vector
// (relative to the centre, world coordinates) and the two parameters.
void rdwg_ellipse_points(const double (&axis)[3], double start_parameter, double end_parameter);

namespace yv {
// The rotation angles of the entity's extrusion (Rdwg_Entity_Words); the
// extrusion flag is cleared when they all vanish.
void splineExtrusionAngles();
// The number of samples of a closed spline of c vertices: 15 per vertex
// below 10 vertices, 12 below 20, 10 below 50, else 8.
int closedSplineSamples(int c);
}  // namespace yv
