#pragma once
// Entity records read straight from their stores, so that a save leaves the
// current-record areas and the current attributes as they were.
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/dimension_record.h"
#include "database/paged_store.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/symbol_record.h"

namespace yv::drawing {
template <typename R>
R storedRecord(Store_Handle& store, int n) {
  R r{};
  Get_Store_Record(store, n, r.w);
  return r;
}
inline Circle_Record storedCircle(int n) { return storedRecord<Circle_Record>(Stores.circles, n); }
inline Curve_Record storedCurve(int n) { return storedRecord<Curve_Record>(Stores.curves, n); }
inline Plane_Record storedPlane(int n) { return storedRecord<Plane_Record>(Stores.planes, n); }
inline Symbol_Record storedSymbol(int n) { return storedRecord<Symbol_Record>(Stores.symbols, n); }
inline Dimension_Record storedDimension(int n) {
  return storedRecord<Dimension_Record>(Stores.dimensions, n);
}
}  // namespace yv::drawing
