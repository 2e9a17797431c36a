#pragma once
// The shared vertex arrays of polygon fills, in device coordinates.

namespace yv {
inline constexpr int kPolygonVertexLimit = 44247;
}

struct Polygon_Vertices_Record {
  int count;
  int x[yv::kPolygonVertexLimit];
  int y[yv::kPolygonVertexLimit];
};
extern Polygon_Vertices_Record Polygon_Vertices;

// Converts a world point to device coordinates and stores it at index count
// of the vertex arrays (count + 1); status 1 when the arrays are full.
void Add_Polygon_Vertex(int& count, double x, double y, int& status);
