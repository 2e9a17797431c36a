/*
 * Defines the shared scale record and resets it by assigning a default-built one.
 */
#include "geometry/drawing_scale.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Drawing_Scale_Common_Record, Drawing_Scale_Common);

namespace yv {
void resetDrawingScale() { Drawing_Scale_Common = Drawing_Scale_Common_Record{}; }
}  // namespace yv
