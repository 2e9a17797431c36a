// Stand-ins for the instance drawer's routines that the held table calls.
#include "base/pending.h"
#include "base/pending_calls.h"
#include "symbols/instance_placement.h"
#include "symbols/symbol_instances.h"
#include "symbols/symbol_services.h"

bool Refsym_Nested() { return Refsym_Level() != 0 && Instance_Draw_State.nested != 0; }

// The nested placements of a replayed list are the instance drawer's
// transforms: until it is there, a replay draws nested content unplaced.
void Push_Instance_Transform(const double* scales, const double* point, const double* angles) {
  YV_PENDING();
  yv::notePendingCall(
      "Push_Instance_Transform",
      {static_cast<int>(scales[0]), static_cast<int>(point[0]), static_cast<int>(angles[0])});
}
void Pop_Instance_Transform() { YV_PENDING(); }
