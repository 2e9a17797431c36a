// The scene's lights: the fixed environment lighting and the torch that
// shines from the current camera.
#include <GL/gl.h>

#include "viewer/data_model.h"
#include "viewer/scene_object.h"
#include "viewer/view_mode.h"

namespace vz {

CEnvLight::CEnvLight(std::string name, CDataModelBase* owner)
    : CRenderObject(std::move(name), owner) {}

CRenderObject* CEnvLight::clone(CDataModelBase* newOwner) const {
  auto* copy = new CEnvLight(name_, newOwner);
  copy->assign(*this);
  return copy;
}

// GL transforms a light position by the modelview matrix current at the call, so the view must be
// set up first for the sun to stay fixed in the scene. GL_LIGHTING itself is not enabled here.
void CEnvLight::applyLight() {
  // Each call leaves the one before it; the last one stays in effect.
  for (GLenum mode : {GL_AMBIENT_AND_DIFFUSE, GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR})
    glColorMaterial(GL_FRONT_AND_BACK, mode);
  glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
  // The last 0 makes this a direction, not a place. Its ground part has length 1 and so does its
  // height, which puts the sun 45 degrees up.
  const GLfloat sun[] = {0.5f, 0.8660254f, 1.0f, 0.0f};
  const GLfloat ambient[] = {0.3f, 0.3f, 0.3f, 1.0f};
  const GLfloat diffuse[] = {0.3f, 0.3f, 0.3f, 1.0f};
  const GLfloat specular[] = {0.2f, 0.2f, 0.2f, 1.0f};
  glLightfv(GL_LIGHT6, GL_POSITION, sun);
  glLightfv(GL_LIGHT6, GL_AMBIENT, ambient);
  glLightfv(GL_LIGHT6, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT6, GL_SPECULAR, specular);
  const GLfloat fill[] = {0.2f, 0.2f, 0.2f, 1.0f};
  glLightfv(GL_LIGHT7, GL_DIFFUSE, fill);
  glEnable(GL_LIGHT6);
  glEnable(GL_LIGHT7);
}

// Keeps the address of the owner's mode pointer, not the mode, so applyLight follows a later
// switch of mode.
CTorch::CTorch(std::string name, CDataModelBase* owner)
    : CRenderObject(std::move(name), owner),
      viewModeRef_(owner != nullptr ? owner->currentViewMode() : nullptr) {}

CRenderObject* CTorch::clone(CDataModelBase* newOwner) const {
  auto* copy = new CTorch(name_, newOwner);
  copy->assign(*this);
  copy->on_ = on_;
  return copy;
}

// Switching off must disable the light here, because applyLight returns early when off and would
// leave it burning. Switching on shows at the next applyLight.
void CTorch::setOn(bool on) {
  on_ = on;
  if (!on) glDisable(GL_LIGHT0);
}

void CTorch::resetTorch() {
  resetPlacement();
  on_ = false;
}

void CTorch::applyLight() {
  if (!on_) return;
  // Without a current mode or camera there is no eye to shine from.
  CViewMode* mode = viewModeRef_ != nullptr ? *viewModeRef_ : nullptr;
  CCamera* camera = mode != nullptr ? mode->camera() : nullptr;
  if (camera == nullptr) return;
  glEnable(GL_LIGHT0);
  glPushMatrix();
  const Vector3& eye = camera->position();
  // Points from the eye to the target five units ahead; GL needs no unit length here.
  const GLfloat direction[] = {static_cast<GLfloat>(camera->target.x - eye.x),
                               static_cast<GLfloat>(camera->target.y - eye.y),
                               static_cast<GLfloat>(camera->target.z - eye.z)};
  glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, direction);
  glTranslated(eye.x, eye.y, eye.z);
  // The 1 makes a light with a place, at the eye after the translation. Cone and attenuation have
  // no effect on a directional light.
  const GLfloat origin[] = {0, 0, 0, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, origin);
  // Measured from the axis, so the whole cone is 70 degrees wide.
  glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 35);
  const GLfloat ambient[] = {0.3f, 0.3f, 0.3f, 1.0f};
  const GLfloat diffuse[] = {1, 1, 1, 1};
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  // With the linear term below, brightness is 1 / (0.25 + 0.1 d) if the quadratic term is at its
  // default 0: full at 7.5 units, half at 17.5.
  glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, 0.25f);
  glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, 0.1f);
  // GL has already stored the light in eye coordinates, so restoring the matrix does not move it.
  glPopMatrix();
}

}  // namespace vz
