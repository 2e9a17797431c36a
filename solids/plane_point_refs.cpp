// The plane registered with the points of a curve in its outline, and the
// marks of the outline the Modify command works on.
#include <algorithm>
#include <cstdlib>

#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_operations.h"
#include "display/curve_words.h"
#include "display/entity_drawing.h"
#include "graphics/point_markers.h"
#include "solids/plane_modify.h"
#include "solids/plane_modify_state.h"

namespace {
constexpr int kRegister = 1;
constexpr int kHighlight = 1;

// The point a curve word names (0 none: a bulge marker).
int curvePoint(int w) {
  namespace cw = yv::curve_words;
  if (cw::isPoint(w)) return std::abs(w);
  if (cw::isArcEnd(w)) return w - cw::kArcEndBase;
  return 0;
}

void markPoint(int p) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(p, x, y, z);
  Mark_Point(x, y, z, 0, yv::markers::kSquare);
}
}  // namespace

void Update_Plane_Point_Refs(int mode, int k, int n) {
  for (int w : yv::chainWords(Chains.curveOffset + k)) {
    const int p = curvePoint(w);
    if (p == 0) continue;
    if (Point_Exists(p) != 0) return;  // a deleted point ends the walk
    if (mode == kRegister) {
      Add_Plane_Ref_To_Point(p, n);
    } else {
      const int points[1] = {p};
      Remove_Point_Refs(1, points, yv::kPlaneWordBase + n);
    }
  }
}

void Mark_Outline_Points(const int* words, int count) {
  std::vector<int>& marked = Marked_Outline.points;
  for (int i = 0; i < count; ++i) {
    const int w = words[i];
    if (w == 0 || !Is_Point_Word(w) || w == yv::kOutlineStop) continue;
    const int p = std::abs(w);
    if (w < 0) ++i;  // the piece word after it names no point
    if (std::find(marked.begin(), marked.end(), p) != marked.end()) continue;
    marked.push_back(p);
    markPoint(p);
  }
}

void Redraw_Marked_Outline(int count) {
  if (Marked_Outline.plane == 0) return;
  int status = 0;
  Draw_Plane_Entity(Marked_Outline.plane, kHighlight, status);
  const std::vector<int>& marked = Marked_Outline.points;
  const int n = std::min(count, static_cast<int>(marked.size()));
  for (int i = 0; i < n; ++i) markPoint(marked[static_cast<std::size_t>(i)]);
}
