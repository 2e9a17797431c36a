#pragma once
// The words a curve made now takes from the current settings.
#include "database/curve_record.h"

namespace yv::curve {
// The current attributes and layer, the kind (its saved points none yet) and
// the angles of the current local axes.
void setNewCurveWords(Curve_Record& r, int kind);
// The angles of the current local axes alone.
void setLocalAxesAngles(Curve_Record& r);
}  // namespace yv::curve
