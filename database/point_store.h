#pragma once
// Point coordinates by point number: the fixed array for the first points,
// the paged point store for the rest.
#include <cstddef>
#include <cstring>
#include <limits>

#include "database/paged_store.h"
#include "database/store_views.h"
#include "database/point_index_hooks.h"
#include "database/records.h"

void Create_Point_Store(int recordSize, int recordsPerPage);
void Free_Point_Store();
namespace yv {
// Where the coordinates x, y, z of a point lie (three doubles, in this
// order): in the fixed array or in the point store's page; null for a
// number below 1 or a point whose page does not exist (it reads as zeros).
// Made once for a loop that reads many points and changes none; a member of
// the read views (database/read_views.h).
class PointSlots {
 public:
  PointSlots() : store_(Point_Data.store), stamp_(paged::View_Stamp::now()) {}
  const unsigned char* operator()(int n) const {
    stamp_.check(kName);
    if (n >= 1 && n <= kFixedPointLast)
      return reinterpret_cast<const unsigned char*>(&Point_Data.fixed[n]);
    if (n < 1) return nullptr;
    return store_.slot(n - kFixedPoints);
  }
  // The points whose coordinates lie evenly spaced with point n's, from
  // first to last, point first's at base: the fixed array, or n's page of
  // the store; none (last < first) for a point whose slot is null.
  struct Run {
    int first = 0, last = -1;
    const unsigned char* base = nullptr;
    std::size_t stride = 0;
  };
  Run run(int n) const {
    stamp_.check(kName);
    if (n < 1) return {};
    if (n <= kFixedPointLast)
      return {1, kFixedPointLast, reinterpret_cast<const unsigned char*>(&Point_Data.fixed[1]),
              sizeof(Point_Record)};
    const paged::Page_Window<kRec32Bytes> page = store_.window(
        n - kFixedPoints, 0, std::numeric_limits<int>::max() - kFixedPoints, kFixedPoints);
    if (!page.holds(n)) return {};
    return {page.first(), page.last(), page.at(page.first()), kRec32Bytes};
  }

 private:
  static constexpr const char* kName = "PointSlots";
  paged::ReadView<kRec32Shift, kRec32Mask, kRec32Bytes> store_;
  [[no_unique_address]] paged::View_Stamp stamp_;
};
inline const unsigned char* pointSlot(int n) { return PointSlots{}(n); }
// Coordinate k (0 x, 1 y, 2 z) of a point slot.
inline double slotCoordinate(const unsigned char* slot, int k) {
  double c;
  std::memcpy(&c, slot + k * sizeof(double), sizeof(double));
  return c;
}
}  // namespace yv

// Inline: loads, saves and every drawing loop read points one by one; the
// coordinates go straight from the slot, with no record copied on the way.
inline void Get_Point_Xyz(int n, double& x, double& y, double& z) {
  const unsigned char* slot = yv::pointSlot(n);
  if (slot == nullptr) {
    x = y = z = 0.0;
    return;
  }
  x = yv::slotCoordinate(slot, 0);
  y = yv::slotCoordinate(slot, 1);
  z = yv::slotCoordinate(slot, 2);
}
inline void Put_Point_Xyz(int n, double x, double y, double z) {
  if (n < 1) return;
  if (n <= yv::kFixedPointLast) {
    Point_Data.fixed[n] = Point_Record{x, y, z};
  } else {
    const double rec[4] = {x, y, z, 0.0};
    Put_Rec32(Point_Data.store, n - yv::kFixedPoints, rec);
  }
  if (yv::point_index::watching) yv::point_index::pointWritten(n);
}
void Get_Point_Xyz3(int n, double* xyz);
void Put_Point_Xyz3(int n, const double* xyz);
