// The markers of the ways on: each distinct candidate point gets a square
// of its own size, so that the user tells the ways apart. The squares are
// inverted, so the same call takes them away again.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "display/view_points.h"
#include "graphics/point_markers.h"
#include "solids/trace_boundary.h"
#include "solids/trace_boundary_state.h"

namespace {
constexpr int kFirstSize = 4;
}

void Mark_Trace_Candidates(int& count) {
  const std::vector<int>& c = Trace_State.candidates;
  const int n = std::min(count, static_cast<int>(c.size()));
  std::vector<int> marked;
  for (int i = 0; i < n; ++i) {
    const int w = c[static_cast<std::size_t>(i)];
    if (w < 0) ++i;  // its circle or curve word follows
    const int p = std::abs(w);
    if (std::find(marked.begin(), marked.end(), p) != marked.end()) continue;
    double u = 0, v = 0;
    yv::view_points::storedPointInView(p, u, v);
    Mark_Point_All_Views(kFirstSize + static_cast<int>(marked.size()), u, v);
    marked.push_back(p);
  }
}
