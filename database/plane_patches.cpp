// The patch planes and the pick of a plane of one kind. The patch planes: a plane of compound kind 9 or 62 keeps up to 6 point
// words in its chain (a rotated Bezier surface), one of kind 8 or 61 up to
// 16 (a 4 x 4 bicubic net). The chain's points go to the Bezier evaluator,
// drawn or written to the export (mode 1) or cut into facets.
#include <array>

#include "database/chains.h"
#include "database/entity_picking.h"
#include "database/extents.h"
#include "database/model_entities.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/view_transforms.h"
#include "geometry/bezier_surfaces.h"

namespace {

constexpr int kOutputMode = 1, kFacetMode = 2;

template <int N>
struct Patch_Points {
  std::array<double, N> x{}, y{}, z{};
};

// The points of plane n's chain, at most N, up to the first word 0. The
// entries beyond the chain stay 0: a short chain never hands the evaluator
// the points of the plane read before it.
template <int N>
Patch_Points<N> chainPoints(int plane, bool widenExtents) {
  Patch_Points<N> p;
  int word = 0, next = 0;
  Get_Chain_Node(plane + Chains.planeOffset, word, next);
  auto box = Current.plane.rec.extents(yv::plane::kExtents);
  for (int i = 0; i < N && word != 0; ++i) {
    Get_Point_Xyz(word < 0 ? -word : word, p.x[i], p.y[i], p.z[i]);
    if (widenExtents) Extend_Extents_3D(box.v, p.x[i], p.y[i], p.z[i]);
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
  if (widenExtents) Current.plane.rec.setExtents(yv::plane::kExtents, box);
  return p;
}

}  // namespace

void Eval_Plane_Patch6(int plane, int mode, int output) {
  Patch_Points<6> p = chainPoints<6>(plane, true);
  if (mode == kOutputMode)
    Draw_Rotated_Bezier_Surface(p.x.data(), p.y.data(), p.z.data(), nullptr, output);
  else
    Facet_Rotated_Bezier_Surface(p.x.data(), p.y.data(), p.z.data(), nullptr);
}

void Eval_Plane_Patch16(int plane, int mode, int output) {
  Patch_Points<16> p = chainPoints<16>(plane, false);
  if (mode == kOutputMode)
    Draw_Bicubic_Bezier_Patch(p.x.data(), p.y.data(), p.z.data(), nullptr, output);
  else if (mode == kFacetMode)
    Facet_Bicubic_Bezier_Patch(p.x.data(), p.y.data(), p.z.data(), nullptr);
}

void Pick_Plane_Of_Kind(int kind, int& chain) {
  chain = 0;
  for (;;) {
    int plane = 0, mode = 0;
    double x = 0, y = 0, z = 0;
    Pick_Plane(plane, x, y, z, mode);
    if (mode > 2) return;
    if (plane > 0 && Plane_Kind(plane) == kind) {
      chain = plane + Chains.planeOffset;
      return;
    }
  }
}
