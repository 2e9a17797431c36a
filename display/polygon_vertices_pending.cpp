#include "base/engine_reset.h"
#include "base/pending.h"
#include "display/polygon_vertices.h"
#include "graphics/world_coordinates.h"

YV_ENGINE_RECORD(Polygon_Vertices_Record, Polygon_Vertices);

// Pending: the display's polygon service is not built yet; vertices are
// stored, and a full array refuses more without its warning.
void Add_Polygon_Vertex(int& count, double x, double y, int& status) {
  YV_PENDING();
  status = 0;
  if (count < 0) count = 0;
  if (count >= yv::kPolygonVertexLimit) {
    status = 1;
    return;
  }
  World_To_Device(x, y, Polygon_Vertices.x[count], Polygon_Vertices.y[count]);
  ++count;
  Polygon_Vertices.count = count;
}
