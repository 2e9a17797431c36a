#pragma once
// Facet stores filled directly, as the extraction fills them: faces and
// edges in view coordinates (x, y, depth; larger depth is nearer the eye),
// with their planes, heads and extents.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "database/paged_store.h"
#include "solids/facet_stores.h"
#include "solids/hidden_line.h"
#include "solids/hidden_line_view.h"

namespace yv::test {

using View_Point = std::array<double, 3>;

inline void startFacetStores() {
  int status = 0;
  Create_Facet_Stores(status);
  ASSERT_EQ(status, 0);
  Recreate_Store(Facet_Stores.extents, yv::kRec32Bytes, yv::kRec32PerPage, status);
  ASSERT_EQ(status, 0);
  Hidden_Line_Options = Hidden_Line_Options_Record{};
  Hidden_Line_Run = Hidden_Line_Run_Record{};
}

// Stores one facet; its number.
inline int addFacet(const std::vector<View_Point>& pts, int styleWord = 1) {
  const int k = Facet_Stores.facetCount;
  const int first = Facet_Stores.nextPoint;
  Facet_Extents e = Empty_Facet_Extents();
  for (const View_Point& q : pts) {
    const double v[4] = {q[0], q[1], q[2], 2.0};
    Put_Facet_Record(yv::facets::kPoints, Facet_Stores.nextPoint++, v);
    Extend_Facet_Extents(e, q[0], q[1], q[2]);
  }
  double n[3] = {0, 0, 0};
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const View_Point& a = pts[i];
    const View_Point& b = pts[(i + 1) % pts.size()];
    n[0] += (a[1] - b[1]) * (a[2] + b[2]);
    n[1] += (a[2] - b[2]) * (a[0] + b[0]);
    n[2] += (a[0] - b[0]) * (a[1] + b[1]);
  }
  const double len = std::hypot(n[0], n[1], n[2]);
  double plane[4] = {0, 0, 1, 0};
  if (pts.size() > 2 && len > 0)
    for (int i = 0; i < 3; ++i) plane[i] = n[i] / len;
  plane[3] = plane[0] * pts[0][0] + plane[1] * pts[0][1] + plane[2] * pts[0][2];
  Put_Facet_Record(yv::facets::kPlanes, k, plane);
  e.facet = static_cast<float>(k);
  Put_Facet_Extents(k, e);
  Extend_Facet_Extents(Facet_Stores.overall, e);
  Put_Facet_Head(k, first, styleWord);
  ++Facet_Stores.facetCount;
  return k;
}

// A square in the plane of constant depth.
inline int addSquare(double x0, double y0, double size, double depth, int styleWord = 1) {
  return addFacet({{x0, y0, depth},
                   {x0 + size, y0, depth},
                   {x0 + size, y0 + size, depth},
                   {x0, y0 + size, depth}},
                  styleWord);
}

// Runs the pair processing of every facet, without drawing.
inline void processFacets() {
  const int n = Facet_Stores.facetCount - 1;
  Sort_Facet_Extents(n);
  Build_Hidden_Line_Blocks(n);
  Hidden_Line_Blocks.tol = Hidden_Line_Tolerances(Facet_Stores.overall);
  for (int i = 1; i <= n; ++i) ASSERT_TRUE(Process_Hidden_Facet(i, true));
}

inline bool facetHidden(int k) {
  return Hidden_Line_Blocks.heads[static_cast<std::size_t>(k)].first < 0;
}

// The facet's pieces as (visible, start x, start y) from its point codes.
struct Piece {
  bool visible;
  double x, y;
};
inline std::vector<Piece> piecesOf(int k) {
  Facet_Points f;
  Load_Facet_Points(k, false, false, f);
  std::vector<Piece> out;
  for (const Hidden_Point& p : f.p) out.push_back({Rounded_Code(p.code) >= 1, p.x, p.y});
  return out;
}

}  // namespace yv::test
