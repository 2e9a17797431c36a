// The targets of outline pieces: the shared plane point list, the fill
// vertex arrays, the pen, or rows of the caller's.
#include "display/outline_sink.h"

#include <cstddef>

#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/extents.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "display/display_state.h"
#include "display/outline_pieces.h"
#include "display/plane_points.h"
#include "display/polygon_vertices.h"
#include "display/view_transforms.h"
#include "exchange/plane_export_hooks.h"
#include "geometry/view_projection.h"
#include "graphics/styled_drawing.h"
#include "graphics/world_coordinates.h"

using namespace yv::outline_piece;

namespace yv {

bool Outline_Sink::add(const double* world) {
  // The box widens before the target is asked, so a refused point still counts in it and in
  // added_.
  if (extents_ != nullptr) Extend_Extents_3D(extents_, world[0], world[1], world[2]);
  ++added_;
  int status = 0;
  switch (target_) {
    case kFillVertices: {
      // An export that takes the vertices gets world x and y; such points are neither projected
      // nor recorded here.
      if (Export_Takes_Fill_Vertices() != 0) {
        Export_Hatch_Vertex(count_, world[0], world[1], status);
        return status == 0;
      }
      double u = 0, v = 0;
      View_Project_Point(world[0], world[1], world[2], u, v);
      Add_Fill_Vertex(count_, u, v, status);
      // Recorded in world coordinates, and only once the vertex arrays have taken the point.
      if (status == 0 && Display_State.recording != 0)
        Record_Display_Item(kListFillVertex, world[0], world[1], world[2]);
      return status == 0;
    }
    case kPen: Draw_To_3D(world[0], world[1], world[2]); return true;
    case kRows: {
      // Refused before anything is written, so a full array keeps its rows and its count.
      if (count_ >= capacity_) return false;
      double* row = &rows_[3 * static_cast<std::size_t>(count_++)];
      row[0] = world[0], row[1] = world[1], row[2] = world[2];
      Apply_Transform_3(row[0], row[1], row[2]);
      return true;
    }
    // Other targets, kPointList among them, go to the shared list in the plane's frame.
    default: {
      double x = world[0], y = world[1], z = world[2];
      Apply_Transform_3(x, y, z);
      Append_Work_Point(count_, x, y, z, status);
      return status == 0;
    }
  }
}

Plane_Extents_Keeper::Plane_Extents_Keeper(int n) : n_(n) {
  // For n 0 or less this empty box is what the pieces widen.
  Reset_Extents_3D(box_.v);
  if (n_ <= 0) return;
  Load_Plane(n_);
  box_ = Current.plane.rec.extents(yv::plane::kExtents);
}

Plane_Extents_Keeper::~Plane_Extents_Keeper() {
  if (n_ <= 0) return;
  // Loaded again because Current.plane may hold another plane by now; only the extents are
  // replaced.
  Load_Plane(n_);
  Current.plane.rec.setExtents(yv::plane::kExtents, box_);
  Put_Plane(n_);
}

}  // namespace yv

void Append_Fill_Vertex(int& count, int ix, int iy, int& status) {
  // A negative count starts the arrays from the beginning.
  if (count < 0) count = 0;
  if (!yv::plane_points::admitRow(count, status)) return;
  Polygon_Vertices.x[count] = ix;
  Polygon_Vertices.y[count] = iy;
  ++count;
  // The shared count follows the caller's after each vertex, so the two agree even when a later
  // one is refused.
  Polygon_Vertices.count = count;
}

void Add_Fill_Vertex(int& count, double x, double y, int& status) {
  int ix = 0, iy = 0;
  World_To_Device(x, y, ix, iy);
  Append_Fill_Vertex(count, ix, iy, status);
}
