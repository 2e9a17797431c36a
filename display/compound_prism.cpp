// The prism: an open base polygon and, as the last chain word, the copy of
// its first point on the top face, which gives the extrusion vector.
#include <vector>

#include "console/output_areas.h"
#include "database/entities.h"
#include "display/compound_generators.h"
#include "display/plane_outlines.h"
#include "display/straight_solid_parts.h"
#include "display/transform_stack.h"
#include "graphics/model_drawing.h"

namespace {

using yv::straight_solid::Point;

// Base T[0 .. p-1], top T[p .. 2p-1].
void drawEdges(const std::vector<Point>& t, int p) {
  std::vector<Point> base(t.begin(), t.begin() + p);
  base.push_back(t[0]);
  yv::straight_solid::drawPath(base);
  for (int j = p - 1; j >= 0; --j) yv::straight_solid::drawPath({t[j], t[j + p]});
  // The last upright ends at the top's first corner, where the top starts.
  for (int j = p + 1; j <= 2 * p; ++j) {
    const Point& q = t[j < 2 * p ? j : p];
    Draw_To(q[0], q[1], q[2]);
  }
}

// The base goes round the other way to the top (from its first corner), so
// that every face goes round the same way seen from outside: the volume
// enquiry sums each face's signed share.
void emitFaces(const std::vector<Point>& t, int p) {
  std::vector<Point> base = {t[0]};
  base.insert(base.end(), t.rend() - p, t.rend() - 1);
  yv::straight_solid::emitFace(base);
  for (int j = 0; j < p; ++j) {
    const int k = (j + 1) % p;
    yv::straight_solid::emitFace({t[j], t[k], t[k + p], t[j + p]});
  }
  yv::straight_solid::emitFace(std::vector<Point>(t.begin() + p, t.end()));
}

}  // namespace

void Generate_Prism(int& n, int& mode) {
  Load_Plane(n);
  // The corner table holds as many corners as the chain gives: a long base
  // polygon has room for every one of its points and their copies on top.
  const std::vector<int> words =
      yv::straight_solid::chainPoints(n, yv::plane_outline::kMaxChainWords);
  yv::transformPairOn(yv::transform::kPlanePair) = 0;
  yv::Extents_Block box = yv::straight_solid::planeExtents(mode == yv::compound::kDrawMode);
  const int m = static_cast<int>(words.size());
  const int p = m - 1;  // base points
  std::vector<Point> t(2 * static_cast<std::size_t>(p > 0 ? p : 0));
  if (p > 0) {
    const Point last = yv::straight_solid::pointAt(words[m - 1]);
    for (int k = 0; k < p; ++k) {
      t[k] = yv::straight_solid::pointAt(words[k]);
      yv::straight_solid::widen(box, t[k]);
    }
    yv::straight_solid::widen(box, last);
    for (int k = 0; k < p; ++k) {
      for (int c = 0; c < 3; ++c) t[k + p][c] = t[k][c] + last[c] - t[0][c];
      yv::straight_solid::widen(box, t[k + p]);
    }
  }
  Set_Area_Pen_Mode(-2);
  // A chain of one word has no base point besides its top copy.
  if (p > 0) {
    if (mode == yv::compound::kDrawMode)
      drawEdges(t, p);
    else if (mode == yv::compound::kFacetMode)
      emitFaces(t, p);
  }
  yv::straight_solid::storeBack(n, mode, box);
  Set_Area_Pen_Mode(0);
}
