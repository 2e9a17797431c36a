/*
 * Holds the shared vertex record and passes each new vertex to Add_Fill_Vertex.
 */
#include "display/polygon_vertices.h"

#include "base/engine_reset.h"
#include "display/outline_pieces.h"

YV_ENGINE_RECORD(Polygon_Vertices_Record, Polygon_Vertices);

void Add_Polygon_Vertex(int& count, double x, double y, int& status) {
  Add_Fill_Vertex(count, x, y, status);
}
