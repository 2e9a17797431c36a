/*
 * Loads a mode's window and camera settings from the profile and turns its camera and window size
 * into GL viewport, projection and view. Drawing goes through viewCamera, which falls back to a
 * default camera, whereas zooming and resetting use camera_ directly and skip it while it is null.
 * setProjection leaves the model-view matrix selected, so a following setCamera multiplies the
 * view onto that one and not onto the projection.
 */
#include "viewer/view_mode.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "viewer/data_model.h"
#include "viewer/scene_object.h"

namespace vz {

bool CViewMode::init() {
  CProfile& profile = *owner_->getProfile();
  int windowMode = 0;
  profile.getInt("SYSTEM", "window_mode", &windowMode);
  fullScreen_ = windowMode == 0;
  profile.getString("SYSTEM", "window_title", windowTitle_);
  // Zeroing first means the header's 640 by 480 and 100, 100 do not survive init as defaults for
  // missing keys.
  configuredSize_ = {};
  configuredPosition_ = {};
  profile.getInt("SYSTEM", "window_width", &configuredSize_.x);
  profile.getInt("SYSTEM", "window_height", &configuredSize_.y);
  profile.getInt("SYSTEM", "window_positionX", &configuredPosition_.x);
  profile.getInt("SYSTEM", "window_positionY", &configuredPosition_.y);
  profile.getString(name_, "camera", cameraName_);
  options_.axisShown = options_.groundMeshShown = true;
  options_.backSceneShown = options_.skyBackground = true;
  return true;
}

const CCamera& CViewMode::viewCamera() const {
  // Until the mode finds its camera it looks at the origin from a fixed eye.
  static const CCamera fallback = [] {
    CCamera camera("", nullptr);
    camera.target = {0, 0, 0};
    return camera;
  }();
  return camera_ != nullptr ? *camera_ : fallback;
}

void CViewMode::setCamera() {
  const CCamera& camera = viewCamera();
  const Vector3& eye = camera.position();
  const bool atTarget =
      eye.x == camera.target.x && eye.y == camera.target.y && eye.z == camera.target.z;
  // An eye on its target gives no direction: look from in front instead.
  const Vector3 from =
      atTarget ? Vector3{camera.target.x, camera.target.y - 100, camera.target.z} : eye;
  // Z is up. gluLookAt multiplies the current matrix, so an identity must be loaded before it; for
  // a camera sitting on a target at the origin the eye becomes (0, -100, 0).
  gluLookAt(from.x, from.y, from.z, camera.target.x, camera.target.y, camera.target.z, 0, 0, 1);
}

void CViewMode::initGLState() {
  glShadeModel(GL_SMOOTH);
  glDepthFunc(GL_LESS);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glEnable(GL_DEPTH_TEST);
  for (int i = 0; i < 8; ++i) glDisable(GL_LIGHT0 + i);
}

void CViewMode::setProjection() {
  const CCamera& camera = viewCamera();
  glViewport(0, 0, windowSize_.x, windowSize_.y);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // 640 by 480 gives about 1.33; a height of 0, as a minimised window can have, gives 1.0 and
  // avoids the division.
  const double aspect =
      windowSize_.y != 0 ? static_cast<double>(windowSize_.x) / windowSize_.y : 1.0;
  gluPerspective(camera.fieldOfView, aspect, camera.nearPlane, camera.farPlane);
  glMatrixMode(GL_MODELVIEW);
}

void CViewMode::changeProjectionAngle(double delta) {
  if (camera_ != nullptr) camera_->zoom(delta);
}

void CViewMode::reset() {
  options_ = CViewOptions();
  if (camera_ != nullptr) camera_->resetPlacement();
  if (light_ != nullptr) light_->resetPlacement();
  frustumCentre_ = {};
  frustumHalfSize_ = {};
}

CViewMode& CViewMode::assign(const CViewMode& other) {
  if (&other == this) return *this;
  options_ = other.options_;
  // The name is copied too, so a caller that wants to keep its own must save and restore it, as
  // CEnteredViewMode::enter does.
  name_ = other.name_;
  cameraName_ = other.cameraName_;
  windowPosition_ = other.windowPosition_;
  windowSize_ = other.windowSize_;
  fullScreen_ = other.fullScreen_;
  configuredPosition_ = other.configuredPosition_;
  configuredSize_ = other.configuredSize_;
  windowTitle_ = other.windowTitle_;
  frustumCentre_ = other.frustumCentre_;
  frustumHalfSize_ = other.frustumHalfSize_;
  return *this;
}

}  // namespace vz
