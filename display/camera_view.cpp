/*
 * Sets a 3D view from a camera whose eye is first lifted along the up vector. The target is not
 * lifted with it, so the eye height also tilts the line of sight.
 */
#include "display/camera_view.h"

#include <cmath>

#include "base/engine_reset.h"
#include "display/view_history.h"
#include "geometry/view_navigation.h"
#include "graphics/input_state.h"

YV_ENGINE_RECORD(Camera_Settings_Record, Camera_Settings);

namespace yv {

void raisedEye(const double* eye, const double* up, double eyeHeight, double* raised) {
  const double length = std::sqrt(up[0] * up[0] + up[1] * up[1] + up[2] * up[2]);
  // Dividing by the length makes the lift independent of how long up is: up (0, 0, 2) with height
  // 1.5 adds 1.5 to z.
  for (int c = 0; c < 3; ++c) raised[c] = eye[c] + (length > 0.0 ? eyeHeight * up[c] / length : 0);
}

}  // namespace yv

void Set_Camera_View(const double* eye, const double* target, const double* up, int view,
                     double eyeHeight, int& keyPressed) {
  keyPressed = 0;
  double e[3];
  yv::raisedEye(eye, up, eyeHeight, e);
  // Must precede the new view, while the one being left is still current.
  Push_View_History(0);
  int status = 0;
  Set_Eye_View(e[0], e[1], e[2], target[0], target[1], target[2], up[0], up[1], up[2], view,
               status);
  // A key typed while the picture was drawn is taken: the caller asks what
  // it meant.
  if (peek_key() != 0) {
    next_key();
    keyPressed = 1;
  }
}
