#include "geometry/drawing_scale.h"

Drawing_Scale_Common_Record Drawing_Scale_Common;

namespace yv {
void resetDrawingScale() { Drawing_Scale_Common = Drawing_Scale_Common_Record{}; }
}  // namespace yv
