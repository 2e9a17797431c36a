#include "console/view_factor.h"

#include <cmath>

#include "base/engine_reset.h"
#include "console/output_areas.h"
#include "shell/start_records.h"

YV_ENGINE_RECORD(View_Factor_Record, View_Factor);

void Record_View_Factor(double factor) {
  // A base factor of 0 (or a broken one) in the defaults counts as 1, and a
  // factor that is no positive number leaves the record as it is: neither
  // may turn the scale display into an infinity.
  const double base = Start_Defaults.scaleBase;
  const double b = std::isfinite(base) && base > 0.0 ? base : 1.0;
  if (!std::isfinite(factor) || !(factor > 0.0)) return;
  View_Factor.relative = factor / b;
  View_Factor.plotterScale = 1.0 / View_Factor.relative;
}
