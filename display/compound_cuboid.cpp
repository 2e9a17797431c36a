// The cuboid: an axis-parallel box in the entity's own frame (its three
// orientation angles), from a bottom corner, the opposite bottom corner and
// the corner above the first.
#include <array>

#include "console/output_areas.h"
#include "database/entities.h"
#include "display/compound_generators.h"
#include "display/straight_solid_parts.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "graphics/model_drawing.h"

namespace {

using yv::straight_solid::Point;

constexpr int kCuboidWords = 3;

// The eight corners in the entity's frame: bottom T1 to T4 anticlockwise
// from W1 at W1's height (only W2's x and y count), top T5 to T8 above them
// by W3 - W1.
std::array<Point, 8> frameCorners(const Point& w1, const Point& w2, const Point& w3) {
  std::array<Point, 8> t;
  t[0] = w1;
  t[2] = {w2[0], w2[1], w1[2]};
  t[1] = {t[2][0], t[0][1], t[0][2]};
  t[3] = {t[0][0], t[2][1], t[0][2]};
  for (int k = 0; k < 4; ++k)
    for (int c = 0; c < 3; ++c) t[k + 4][c] = t[k][c] + w3[c] - w1[c];
  return t;
}

void drawEdges(const std::array<Point, 8>& t) {
  yv::straight_solid::drawPath({t[0], t[1], t[2], t[3], t[0]});
  for (int k = 3; k >= 0; --k) yv::straight_solid::drawPath({t[k], t[k + 4]});
  // The last upright ends at T5, where the top starts.
  for (int k : {5, 6, 7, 4}) Draw_To(t[k][0], t[k][1], t[k][2]);
}

// Every face goes round the same way seen from outside the box, the bottom
// too: the volume enquiry sums each face's signed share, so a bottom that
// went round as the top does would add its share instead of taking it off.
void emitFaces(const std::array<Point, 8>& t) {
  yv::straight_solid::emitFace({t[0], t[3], t[2], t[1]});
  for (int k = 0; k < 4; ++k) {
    const int j = (k + 1) % 4;
    yv::straight_solid::emitFace({t[k], t[j], t[j + 4], t[k + 4]});
  }
  yv::straight_solid::emitFace({t[4], t[5], t[6], t[7]});
}

}  // namespace

void Generate_Cuboid(int& n, int& mode) {
  Load_Plane(n);
  const std::vector<int> words = yv::straight_solid::chainPoints(n, kCuboidWords);
  yv::transformPairOn(yv::transform::kPlanePair) = 0;
  Set_Compound_Transform();
  yv::Extents_Block box = yv::straight_solid::planeExtents(mode == yv::compound::kDrawMode);
  // A chain without its three corners is no box.
  const bool whole = static_cast<int>(words.size()) == kCuboidWords;
  std::array<Point, 8> t{};
  if (whole) {
    Point w[kCuboidWords];
    for (int k = 0; k < kCuboidWords; ++k) {
      w[k] = yv::straight_solid::pointAt(words[k]);
      Apply_Transform_3(w[k][0], w[k][1], w[k][2]);
    }
    t = frameCorners(w[0], w[1], w[2]);
    for (Point& p : t) {
      Apply_Transform_4(p[0], p[1], p[2]);
      yv::straight_solid::widen(box, p);
    }
  }
  Set_Area_Pen_Mode(-2);
  if (whole) {
    if (mode == yv::compound::kDrawMode)
      drawEdges(t);
    else if (mode == yv::compound::kFacetMode)
      emitFaces(t);
  }
  yv::straight_solid::storeBack(n, mode, box);
  Set_Area_Pen_Mode(0);
}
