#pragma once
// The entity class (database/entity_class.h) of a KIRN kind bit.
#include "database/entity_class.h"
#include "kirn/kirn_entity_ref.h"

namespace yv::kirn {
constexpr int classOf(int kindBit) {
  switch (kindBit) {
    case kPointBit: return yv::kPointClass;
    case kLineBit: return yv::kLineClass;
    case kCurveBit: return yv::kCurveClass;
    case kCircleBit: return yv::kCircleClass;
    case kSymbolBit: return yv::kSymbolClass;
    case kPlaneBit: return yv::kPlaneClass;
    case kDimensionBit: return yv::kDimensionClass;
    default: return 0;
  }
}
}  // namespace yv::kirn
