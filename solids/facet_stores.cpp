#include "solids/facet_stores.h"

#include <algorithm>
#include <limits>

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Facet_Stores_Record, Facet_Stores);
YV_ENGINE_RECORD(Point_Normal_Sums_Record, Point_Normal_Sums);

namespace {
Store_Handle& storeOf(int store) {
  switch (store) {
    case yv::facets::kPlanes: return Facet_Stores.planes;
    case yv::facets::kCentres: return Facet_Stores.centres;
    case yv::facets::kExtents: return Facet_Stores.extents;
    default: return Facet_Stores.points;
  }
}

void createRec32(Store_Handle& h, int& status) {
  if (status == 0) Recreate_Store(h, yv::kRec32Bytes, yv::kRec32PerPage, status);
}
}  // namespace

void Create_Facet_Stores(int& status) {
  status = 0;
  createRec32(Facet_Stores.points, status);
  createRec32(Facet_Stores.planes, status);
  createRec32(Facet_Stores.centres, status);
  if (status == 0) Recreate_Store(Facet_Stores.heads, 4, yv::kIntPerPage, status);
  Facet_Stores.overall = Empty_Facet_Extents();
  Facet_Stores.facetCount = 1;
  Facet_Stores.nextPoint = 1;
  Facet_Stores.lastFirst = Facet_Stores.lastLast = Facet_Stores.lastCount = 0;
}

void Free_Facet_Stores() {
  Free_Store(Facet_Stores.points);
  Free_Store(Facet_Stores.planes);
  Free_Store(Facet_Stores.centres);
  Free_Store(Facet_Stores.heads);
  Free_Store(Facet_Stores.extents);
  Facet_Stores = Facet_Stores_Record{};
}

void Put_Facet_Record(int store, int n, const double* values) {
  Put_Rec32(storeOf(store), n, values);
}
void Get_Facet_Record(int store, int n, double* values) { Get_Rec32(storeOf(store), n, values); }

// The extents store is the sorting consumer's: without it nothing is kept.
void Put_Facet_Extents(int n, const Facet_Extents& e) {
  if (Facet_Stores.extents != nullptr) Put_Rec32(Facet_Stores.extents, n, &e);
}
Facet_Extents Get_Facet_Extents(int n) {
  Facet_Extents e;
  Get_Rec32(Facet_Stores.extents, n, &e);
  return e;
}

void Put_Facet_Head(int k, int firstPoint, int styleWord) {
  Put_Store_Int(Facet_Stores.heads, 2 * k - 1, firstPoint);
  Put_Store_Int(Facet_Stores.heads, 2 * k, styleWord);
}
void Get_Facet_Head(int k, int& firstPoint, int& styleWord) {
  firstPoint = Get_Store_Int(Facet_Stores.heads, 2 * k - 1);
  styleWord = Get_Store_Int(Facet_Stores.heads, 2 * k);
}

Facet_Extents Empty_Facet_Extents() {
  constexpr float big = std::numeric_limits<float>::max();
  Facet_Extents e;
  e.xMax = e.yMax = e.depthMax = -big;
  e.xMin = e.yMin = e.depthMin = big;
  return e;
}

void Extend_Facet_Extents(Facet_Extents& e, double x, double y, double depth) {
  const auto fx = static_cast<float>(x), fy = static_cast<float>(y), fz = static_cast<float>(depth);
  e.xMax = std::max(e.xMax, fx);
  e.xMin = std::min(e.xMin, fx);
  e.yMax = std::max(e.yMax, fy);
  e.yMin = std::min(e.yMin, fy);
  e.depthMax = std::max(e.depthMax, fz);
  e.depthMin = std::min(e.depthMin, fz);
}

void Extend_Facet_Extents(Facet_Extents& e, const Facet_Extents& other) {
  e.xMax = std::max(e.xMax, other.xMax);
  e.xMin = std::min(e.xMin, other.xMin);
  e.yMax = std::max(e.yMax, other.yMax);
  e.yMin = std::min(e.yMin, other.yMin);
  e.depthMax = std::max(e.depthMax, other.depthMax);
  e.depthMin = std::min(e.depthMin, other.depthMin);
}

void Add_Point_Normal(int index, const double* normal) {
  if (Point_Normal_Sums.sums == nullptr) return;
  double sum[4];
  Get_Rec32(Point_Normal_Sums.sums, index, sum);
  for (int i = 0; i < 3; ++i) sum[i] += normal[i];
  sum[3] += 1.0;
  Put_Rec32(Point_Normal_Sums.sums, index, sum);
}
void Get_Point_Normal_Sum(int index, double* sum) { Get_Rec32(Point_Normal_Sums.sums, index, sum); }
void Put_Point_Normal_Sum(int index, const double* sum) {
  if (Point_Normal_Sums.sums != nullptr) Put_Rec32(Point_Normal_Sums.sums, index, sum);
}
