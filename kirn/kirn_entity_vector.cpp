// The three reals of an entity's record that a KIRN program reads back
// after setting them (its rotation angles or reference vector).
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/kirn_entity_class.h"

namespace {

// The loaded record of the class and the word its three reals start at;
// false for the classes that have none.
template <typename Read>
bool readRecord(int cls, int n, Read read) {
  switch (cls) {
    case yv::kCurveClass: Load_Curve(n); return read(Current.curve.rec, yv::curve::kAngles);
    case yv::kCircleClass: Load_Circle(n); return read(Current.circle.rec, yv::circle::kAngles);
    case yv::kSymbolClass: Load_Symbol(n); return read(Current.symbol.rec, yv::symbol::kAngles);
    case yv::kPlaneClass: Load_Plane(n); return read(Current.plane.rec, yv::plane::kAngles);
    case yv::kDimensionClass:
      Load_Dimension(n);
      return read(Current.dimension.rec, yv::dimension::kAngles);
    default: return false;
  }
}

}  // namespace

void Kirn_Entity_Vector(int entityRef, double& r1, double& r2, double& r3) {
  r1 = r2 = r3 = 0.0;
  const yv::kirn::Entity_Ref e = yv::kirn::decodeEntityRef(entityRef);
  double* out[3] = {&r1, &r2, &r3};
  readRecord(yv::kirn::classOf(e.kind), e.number, [&](const auto& record, int first) {
    for (int k = 0; k < 3; ++k) *out[k] = record.dbl(first + 2 * k);
    return true;
  });
}
