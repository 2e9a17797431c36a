#include <algorithm>
#include <new>

#include "base/engine_reset.h"
#include "exchange/growing_array.h"
#include "exchange/hatch_boundary.h"
#include "exchange/polyline_state.h"
#include "exchange/spline_readers.h"

YV_ENGINE_RECORD(Rdwg_Vertex_Array_Record, Rdwg_Vertices);
YV_ENGINE_RECORD(Rdwg_Polyline_State_Record, Rdwg_Polyline);
YV_ENGINE_RECORD(Rdwg_Spline_State_Record, Rdwg_Spline);
YV_ENGINE_RECORD(Rdwg_Hatch_State_Record, Rdwg_Hatch);

void rdwg_vertices_free() { yv::freeArray(Rdwg_Vertices); }

int rdwg_vertices_grow() { return yv::growArray(Rdwg_Vertices, Rdwg_Vertices.count); }

int rdwg_vertices_alloc(int n) {
  rdwg_vertices_free();
  try {
    Rdwg_Vertices.entries.assign(static_cast<std::size_t>(std::max(n, 0)), Rdwg_Vertex{});
    return 1;
  } catch (const std::bad_alloc&) { return 0; }
}

void rdwg_curve_state_reset() {
  rdwg_vertices_free();
  Rdwg_Polyline = {};
  Rdwg_Spline = {};
  Rdwg_Hatch = {};
  rdwg_fitverts_free();
}
