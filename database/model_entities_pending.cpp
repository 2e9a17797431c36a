#include <cmath>

#include "base/engine_reset.h"
#include "base/pending.h"
#include "database/chains.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/extents.h"
#include "database/journalled_puts.h"
#include "database/model_entities.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"

using namespace yv;

// Pending: the circle, arc and polygon construction entries of the database
// are not built yet. These bodies number and store what the readers
// make (records, chains, points) without edit checks, journal records,
// drawing or attribute words, so the readers are testable.
namespace {

// The centre of the circle through three points; false when they are collinear.
bool circumcentre(const double* a, const double* b, const double* c, double* centre) {
  double u[3], v[3], n[3];
  for (int i = 0; i < 3; ++i) {
    u[i] = b[i] - a[i];
    v[i] = c[i] - a[i];
  }
  n[0] = u[1] * v[2] - u[2] * v[1];
  n[1] = u[2] * v[0] - u[0] * v[2];
  n[2] = u[0] * v[1] - u[1] * v[0];
  const double nn = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
  if (nn < 1e-20) return false;
  const double uu = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
  const double vv = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
  // centre = a + (uu (v x n) + vv (n x u)) / (2 |n|^2)
  double vxn[3] = {v[1] * n[2] - v[2] * n[1], v[2] * n[0] - v[0] * n[2], v[0] * n[1] - v[1] * n[0]};
  double nxu[3] = {n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2], n[0] * u[1] - n[1] * u[0]};
  for (int i = 0; i < 3; ++i) centre[i] = a[i] + (uu * vxn[i] + vv * nxu[i]) / (2.0 * nn);
  return true;
}

void storeCircle(const double* centre, const double* start, int end, int& number) {
  int failed = 0;
  New_Circle_Numbers(1, failed, number);
  if (failed != 0) {
    number = 0;
    return;
  }
  int c = 0, s = 0;
  New_Point_Unjournalled(centre, c);
  New_Point_Unjournalled(start, s);
  auto& r = Current.circle.rec;
  r.zero(0, yv::circle::kWords);
  r.w[yv::circle::kCentre] = c;
  r.w[yv::circle::kStart] = s;
  r.w[yv::circle::kEnd] = end;
  r.w[yv::circle::kRatio] = yv::circle::kRatioScale;
  r.resetExtents(yv::circle::kExtents);
  Put_Circle(number);
  Add_Arc_Ref_To_Points(c, s, end, number);
}

}  // namespace

void Store_Circle_3_Points(const double* p1, const double* p2, const double* p3, int& number) {
  YV_PENDING();
  number = 0;
  double centre[3];
  if (!circumcentre(p1, p2, p3, centre)) return;
  storeCircle(centre, p1, 0, number);
}

void Store_Arc_3_Points(const double* onArc, const double* start, const double* end, int /*spare*/,
                        int flag, int /*direction*/, int& number) {
  YV_PENDING();
  number = 0;
  double centre[3];
  if (!circumcentre(start, onArc, end, centre)) return;
  storeCircle(centre, start, flag, number);
}

void Tessellate_Point_Polygon(const double* x, const double* y, const double* z, int count) {
  YV_PENDING();
  yv::Facet_Polygon p;
  p.x.assign(x, x + count);
  p.y.assign(y, y + count);
  p.z.assign(z, z + count);
  yv::facetPolygons().push_back(std::move(p));
}

std::vector<yv::Facet_Polygon>& yv::facetPolygons() {
  static std::vector<Facet_Polygon> polygons;
  return polygons;
}
YV_ENGINE_RESET_HOOK([] { yv::facetPolygons().clear(); });
