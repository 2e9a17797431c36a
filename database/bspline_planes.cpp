// The rational B-spline planes (compound kinds 63, a surface, and 64, the
// second form) keep their control data in their chains: these entries hand
// the plane's chain to the B-spline module that draws, cuts into facets,
// writes or reads it, and the point numbers of their control nets.
#include <cstddef>

#include "database/chains.h"
#include "database/model_entities.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/work_arrays.h"
#include "geometry/nurbs_chain_layout.h"
#include "geometry/nurbs_entities.h"

namespace {
int headOf(int plane) { return plane + Chains.planeOffset; }

// The point words of the plane's record into work array 1 from entry 1; a
// record the layout refuses gives none.
void pointWords(int plane, bool surface, int& count, int& copy) {
  count = copy = 0;
  int node = headOf(plane);
  yv::Nurbs_Chain_Words record;
  const auto next = yv::nurbsChainSource(node);
  const std::string refused =
      surface ? yv::readNurbsSurfaceWords(next, record) : yv::readNurbsCurveWords(next, record);
  if (!refused.empty()) return;
  for (std::size_t i = 0; i < record.words.size(); ++i)
    if (record.point[i]) Set_Work_Int_1(++count, record.words[i]);
  copy = count;
}
}  // namespace

void Get_Bspline_Surface_Points(int plane, int& count, int& copy) {
  pointWords(plane, true, count, copy);
}

void Get_Bspline_Plane_B_Points(int plane, int& count, int& copy) {
  pointWords(plane, false, count, copy);
}

void Draw_Bspline_Surface_Plane(int plane) { Draw_Nurbs_Surface(headOf(plane)); }

void Draw_Bspline_Plane_B(int plane) { Draw_Nurbs_Curve(headOf(plane)); }

void Facet_Bspline_Surface_Plane(int plane) { Facet_Nurbs_Surface(headOf(plane)); }

void Write_Bspline_Surface_Words(int& chain) { Save_Nurbs_Surface(chain); }

void Write_Bspline_Plane_B_Words(int& chain) { Save_Nurbs_Curve(chain); }

namespace {
// The record is read into the chain of the plane the node heads; the
// current plane's extents grow by the control points read.
template <typename Loader>
void readWords(int chain, int pointOffset, Loader load) {
  auto box = Current.plane.rec.extents(yv::plane::kExtents);
  load(chain, chain - Chains.planeOffset, pointOffset, box.v);
  Current.plane.rec.setExtents(yv::plane::kExtents, box);
}
}  // namespace

void Read_Bspline_Surface_Words(int chain, int pointOffset) {
  readWords(chain, pointOffset, Load_Nurbs_Surface);
}

void Read_Bspline_Plane_B_Words(int chain, int pointOffset) {
  readWords(chain, pointOffset, Load_Nurbs_Curve);
}
