#pragma once
// A dimension of the current settings stored over given points: the
// settings take its kind, position and direction words, and the record is
// filled by the generator's own routine under the next free number.
#include <vector>

#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/numbering.h"
#include "database/records.h"
#include "symbols/dimension_settings.h"

namespace dimtest {

inline int placeDimension(int kind, const std::vector<int>& points, int position, int direction,
                          int word13) {
  Dimension_Settings_Record& s = Dimension_Settings;
  s.kind = kind;
  s.positionPoint = position;
  s.pointCount = static_cast<int>(points.size());
  s.direction = direction;
  s.word13 = word13;
  int failed = 0, n = 0;
  New_Dimension_Numbers(1, failed, n);
  Load_Dimension(n);
  Current.dimension.rec.zero(0, yv::dimension::kWords);
  Fill_Dimension_Record(n, points.data(), static_cast<int>(points.size()));
  Put_Dimension(n);
  return n;
}

}  // namespace dimtest
