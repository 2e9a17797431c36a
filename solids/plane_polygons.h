#pragma once
// Plane entities seen as polygons: their points loaded as coordinates, and
// polygons and segments stored back as new planes and lines.
#include <vector>

// The point list of plane n (a last point equal to the first dropped) as
// x, y, z triples; count = the number of points.
// The plane record is left loaded: planes stored next take its attributes.
void Load_Plane_Polygon(int plane, std::vector<double>& points, int& count);
void Get_Plane_Polygon_Coords(int plane, std::vector<double>& points, int& count);
// Stores every vertex as a point (merged within 0.01) and makes the
// drawing's next plane over them with the loaded plane record's attributes,
// journalled; plane 0 when fewer than three vertices are given.
void Store_Polygon_As_Plane(const std::vector<double>& points, int count, int& plane);
// Stores both ends as points and adds a line between them.
void Store_Segment_As_Line(const double* start, const double* end, int& line);
