/*
 * Defines the shared vertex, polyline, spline and hatch records and manages the vertex array's
 * memory. Growing changes only the capacity and the step, so count stays with the code that
 * appends.
 */
#include <algorithm>
#include <new>

#include "base/engine_reset.h"
#include "exchange/hatch_boundary.h"
#include "exchange/polyline_state.h"
#include "exchange/spline_readers.h"

YV_ENGINE_RECORD(Rdwg_Vertex_Array_Record, Rdwg_Vertices);
YV_ENGINE_RECORD(Rdwg_Polyline_State_Record, Rdwg_Polyline);
YV_ENGINE_RECORD(Rdwg_Spline_State_Record, Rdwg_Spline);
YV_ENGINE_RECORD(Rdwg_Hatch_State_Record, Rdwg_Hatch);

namespace {
constexpr int kFirstStep = 32, kLastDoubling = 1024;
}  // namespace

void rdwg_vertices_free() {
  Rdwg_Vertices.entries.clear();
  Rdwg_Vertices.entries.shrink_to_fit();
  Rdwg_Vertices.count = 0;
  Rdwg_Vertices.growthStep = kFirstStep;
}

// Call it before writing at index count. From the reset state the capacity goes 32, 96 (step 64),
// 224 (step 128) and so on; once the step is 1024, it adds 1024 each time.
int rdwg_vertices_grow() {
  Rdwg_Vertex_Array_Record& v = Rdwg_Vertices;
  try {
    if (v.entries.empty()) {
      v.entries.assign(static_cast<std::size_t>(std::max(v.growthStep, v.count)), Rdwg_Vertex{});
      return 1;
    }
    if (v.count < static_cast<int>(v.entries.size())) return 1;
    if (v.growthStep < kLastDoubling) v.growthStep *= 2;
    v.entries.resize(v.entries.size() + static_cast<std::size_t>(v.growthStep), Rdwg_Vertex{});
    return 1;
  } catch (const std::bad_alloc&) { return 0; }
}

int rdwg_vertices_alloc(int n) {
  // The old entries go first, so they are lost even when the new allocation fails.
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
