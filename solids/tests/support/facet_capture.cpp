/*
 * Hands back the facets gathered in the facet stores as polygons in model coordinates. A call to
 * facetPolygons turns collection on if it is off, drops its cache when the stores have changed,
 * then appends only the facets stored since the last call. The reference returned is to one static
 * list, so a later call can extend or empty it.
 */
#include "solids/tests/facet_capture.h"

#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "solids/facet_stores.h"
#include "solids/facet_switches.h"

namespace {

struct Capture {
  std::vector<yv::Facet_Polygon> polygons;
  int taken = 0;                  // facets already read back
  Store_Handle points = nullptr;  // the store read: a new one starts afresh
};

Capture& capture() {
  static Capture c;
  return c;
}

// A view point back to the model: v = A p + t solved for p (Cramer's rule).
void toModel(double& x, double& y, double& z) {
  // Rows of four: the translation sits at 3, 7 and 11 and is taken off before solving.
  const double* m = View3D_State.currentMatrix;
  const double v[3] = {x - m[3], y - m[7], z - m[11]};
  auto det = [](double a, double b, double c, double d, double e, double f, double g, double h,
                double i) {
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  };
  const double d = det(m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]);
  // A singular matrix cannot be inverted, so the point stays in view coordinates.
  if (d == 0) return;
  x = det(v[0], m[1], m[2], v[1], m[5], m[6], v[2], m[9], m[10]) / d;
  y = det(m[0], v[0], m[2], m[4], v[1], m[6], m[8], v[2], m[10]) / d;
  z = det(m[0], m[1], v[0], m[4], m[5], v[1], m[8], m[9], v[2]) / d;
}

bool armed() {
  return Facet_Collection.mode == yv::facets::kCollectFacets && Facet_Stores.points != nullptr &&
         Facet_Stores.heads != nullptr;
}

void arm() {
  int status = 0;
  Create_Facet_Stores(status);
  Facet_Collection.mode = yv::facets::kCollectFacets;
  Facet_Collection.depthFirstTime = 1;
  View3D_State.keepDepth = 1;
  capture() = Capture{};
}

// Facets capture().taken + 1 .. the last stored, back in model coordinates.
void readNew() {
  Capture& c = capture();
  // The count runs one ahead of the last stored facet: at 4, facets 1 to 3 are read.
  const int last = Facet_Stores.facetCount - 1;
  for (int k = c.taken + 1; k <= last; ++k) {
    int first = 0, style = 0, next = 0;
    Get_Facet_Head(k, first, style);
    // A facet ends where the next one starts; the last ends at the next free point.
    if (k < last)
      Get_Facet_Head(k + 1, next, style);
    else
      next = Facet_Stores.nextPoint;
    yv::Facet_Polygon p;
    for (int i = first; i < next; ++i) {
      double r[4];
      Get_Facet_Record(yv::facets::kPoints, i, r);
      if (yv::viewIs3D()) toModel(r[0], r[1], r[2]);
      p.x.push_back(r[0]);
      p.y.push_back(r[1]);
      p.z.push_back(r[2]);
      p.code.push_back(r[3]);
    }
    c.polygons.push_back(std::move(p));
  }
  c.taken = last;
}

}  // namespace

std::vector<yv::Facet_Polygon>& yv::facetPolygons() {
  if (!armed()) arm();
  // After arming, the cached store is null and so differs too; reading then restarts at facet 1.
  if (capture().points != Facet_Stores.points || Facet_Stores.facetCount - 1 < capture().taken) {
    capture() = Capture{};
    capture().points = Facet_Stores.points;
  }
  readNew();
  return capture().polygons;
}
