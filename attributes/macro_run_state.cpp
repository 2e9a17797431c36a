/*
 * Holds the run's shared state and turns macro points into drawing positions.
 */
#include "attributes/macro_run_state.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Macro_Run_State_Record, Macro_Run_State);

namespace yv::macro {

void placePoint(double& x, double& y, double& z, bool addZ) {
  const Macro_Run_State_Record& r = Macro_Run_State;
  // Both products are formed before x changes, because py needs the old x.
  const double px = x * r.cosine - y * r.sine;
  const double py = y * r.cosine + x * r.sine;
  x = r.location[0] + px;
  y = r.location[1] + py;
  if (addZ) z += r.location[2];
}

}  // namespace yv::macro
