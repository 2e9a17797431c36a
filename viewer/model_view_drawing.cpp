// How the model view draws a frame: the lit models in the order of passes
// each render mode needs (outlines, faces, edges), with polygon offsets
// keeping edges in front of the faces they border.
#include <GL/gl.h>

#include <cmath>

#include "viewer/data_model.h"
#include "viewer/gl_passes.h"
#include "viewer/model_view_mode.h"
#include "viewer/scene_object.h"

namespace vz {
namespace {

using namespace gl_passes;

bool isMonochrome(int mode) { return mode == 6 || mode == 7; }

}  // namespace

// The background changes only when the mode crosses between colour and monochrome, so renderMode_
// must keep the old mode until both tests are done. Going from 0 to 6 sets white, from 6 to 7
// changes nothing, and from 7 to 1 reads the profile's colour again, not the one shown before.
void CModelViewMode::setRenderMode(int mode) {
  if (isMonochrome(mode) && !isMonochrome(renderMode_)) {
    setBackgroundColour(1.0, 1.0, 1.0, 0.0);
  } else if (!isMonochrome(mode) && isMonochrome(renderMode_)) {
    double colour[3] = {0, 0, 0};
    owner_->getProfile()->getDouble3("SYSTEM", "background_color", colour);
    setBackgroundColour(colour[0], colour[1], colour[2], 1.0);
  }
  renderMode_ = mode;
}

void CModelViewMode::preDraw() {
  glRotated(-90, 1, 0, 0);
  // Without an environment nothing has been drawn since the frame was
  // cleared: its depth buffer is still clear.
  if (auto* scene = dynamic_cast<CEnvironment*>(scene_)) {
    sceneProxy_->applyRotationSteps(1, 0, 0, 2, 0, 0, 1, 0, 0);
    scene->drawSkyGradient();
    // The sky's depth is thrown away so that whatever is drawn later lands in front of it.
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void CModelViewMode::drawModels(int renderMode, int groupState, int pass) {
  if (model0_ != nullptr) {
    glPushMatrix();
    // MODEL0 supplies the geometry and the proxy the pose, so turning the view leaves MODEL0's own
    // placement alone. Without a proxy its own pose is used. The push and pop keep one model's
    // pose from reaching the next, while the scene's turn underneath stays in force for all of
    // them.
    CRenderObject* pose =
        modelProxy_ != nullptr ? static_cast<CRenderObject*>(modelProxy_.get()) : model0_;
    pose->applyRotation(true, false, true);
    pose->applyTranslation();
    model0_->draw(renderMode, groupState, pass);
    glPopMatrix();
  }
  for (CRenderObject* model : extraModels_) {
    glPushMatrix();
    model->applyRotation(true, false, true);
    model->applyTranslation();
    model->draw(renderMode, groupState, pass);
    glPopMatrix();
  }
}

void CModelViewMode::drawScene() {
  if (auto* light = dynamic_cast<CEnvLight*>(light_)) light->applyLight();
  auto* scene = dynamic_cast<CEnvironment*>(scene_);
  // The scene's turn stays on the matrix: the models turn with it.
  if (scene != nullptr) {
    sceneProxy_->applyRotation(false, true, true);
    scene->drawScenery();
  }
  // Shadows belong to modes 0 and 1 only. The floor shadow also needs an environment to fall on;
  // without one the volume shadows are tried, and with those switched off the models are drawn
  // plain.
  const bool shadowed = renderMode_ == 0 || renderMode_ == 1;
  if (shadowed && floorShadow_ && scene != nullptr)
    drawFloorShadow(*scene, renderMode_ == 1);
  else if (shadowed && modelShadow_)
    drawVolumeShadows(renderMode_ == 1);
  else
    drawPlain(renderMode_);
  glFlush();
}

// Takes the light at (offset x, offset y, 15), turns it by the pose's second angle about x and
// then back by the first angle about z, and scales it to length 1. With both angles 0 and offsets
// of 10 and 10 the length is about 20.6 and the result about (0.49, 0.49, 0.73). With a first
// angle of 90 the offsets (10, 10) become (10, -10) before scaling.
Vector3 CModelViewMode::shadowLight() const {
  constexpr float kRadians = 3.14159265358979323846f / 180.0f;
  const CRenderObject* pose = modelProxy_ != nullptr ? modelProxy_.get() : model0_;
  const float r0 = pose != nullptr ? static_cast<float>(pose->rotation(0)) * kRadians : 0.0f;
  const float r1 = pose != nullptr ? static_cast<float>(pose->rotation(1)) * kRadians : 0.0f;
  const float x = static_cast<float>(lightOffset_[0]), y = static_cast<float>(lightOffset_[1]);
  const float z = 15.0f;
  const float y1 = y * std::cos(r1) - z * std::sin(r1), z1 = y * std::sin(r1) + z * std::cos(r1);
  const float x2 = x * std::cos(-r0) - y1 * std::sin(-r0);
  const float y2 = x * std::sin(-r0) + y1 * std::cos(-r0);
  const float length = std::sqrt(x2 * x2 + y2 * y2 + z1 * z1);
  if (length == 0) return {x2, y2, z1};
  return {x2 / length, y2 / length, z1 / length};
}

void CModelViewMode::drawFloorShadow(CEnvironment& scene, bool draft) {
  const Vector3 light = shadowLight();
  blending(true);
  glLineWidth(1);
  drawModels(4, 2, -1);
  glLineWidth(1);
  lit(true);
  if (draft) fillOffset(true, 1, 1);
  drawModels(0, 1, 1);
  lit(false);
  // The edges are drawn without blending, which is switched on again because the shadow and the
  // second pass need it.
  if (draft) {
    fillOffset(false);
    blending(false);
    lineOffset(true, -1, -1, 1.3f);
    drawModels(6, 1, -1);
    lineOffset(false);
    blending(true);
  }
  // The ground marks the stencil where it is seen; the flattened models
  // darken each marked pixel once, clearing its mark as they do.
  fillOffset(true, -2, -1);
  glEnable(GL_STENCIL_TEST);
  // A ground pixel that passes the depth test gets 1 and one hidden behind a model gets 0, so the
  // shadow is not painted over the models. Depth writes are off meanwhile, so the ground quad
  // cannot hide the flattened models that lie in its plane.
  glStencilOp(GL_REPLACE, GL_ZERO, GL_REPLACE);
  glStencilFunc(GL_ALWAYS, 1, 255);
  glDepthMask(GL_FALSE);
  scene.drawShadowReceiver();
  glDepthMask(GL_TRUE);
  glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
  glStencilFunc(GL_EQUAL, 1, 255);
  // The flattening matrix must be popped before the second pass, or those faces would be drawn
  // flat as well.
  glPushMatrix();
  scene.applyGroundShadowMatrix(light);
  drawModels(2, 1, -1);
  glPopMatrix();
  fillOffset(false);
  glDisable(GL_STENCIL_TEST);
  lit(true);
  if (draft) fillOffset(true, 1, 1);
  drawModels(0, 1, 2);
  lit(false);
  fillOffset(false);
  blending(false);
}

void CModelViewMode::drawPlain(int mode) {
  switch (mode) {
    case 1:  // General Draft
      glLineWidth(1);
      drawModels(4, 2, -1);
      lit(true);
      // Faces are pushed back and edges pulled forward, so an edge wins the depth test against its
      // own face. The second pass comes after the edges, so that its blended faces are laid over
      // edges already in the picture.
      blending(true);
      fillOffset(true, 1, 1);
      drawModels(0, 1, 1);
      lit(false);
      blending(false);
      fillOffset(false);
      lineOffset(true, -1, -1, 1.3f);
      drawModels(6, 1, -1);
      lineOffset(false);
      lit(true);
      blending(true);
      fillOffset(true, 1, 1);
      drawModels(0, 1, 2);
      lit(false);
      blending(false);
      fillOffset(false);
      break;
    case 4:  // Color Mesh
      glLineWidth(1);
      drawModels(4, -1, -1);
      glLineWidth(1);
      break;
    case 5:  // Color Draft
      glLineWidth(1);
      drawModels(4, 2, -1);
      // The same push and pull as in mode 1 but with larger offsets, 2 against -2 where mode 1 has
      // 1 against -1, and with neither lighting nor blending.
      fillOffset(true, 2, 1);
      drawModels(5, 1, -1);
      fillOffset(false);
      lineOffset(true, -2, -1, 2);
      drawModels(4, 1, -1);
      lineOffset(false);
      break;
    case 6:  // Monochrome Mesh
      glLineWidth(1);
      drawModels(6, -1, -1);
      glLineWidth(1);
      break;
    case 7:  // Monochrome Draft
      fillOffset(true, 1, 1);
      drawModels(7, 1, -1);
      fillOffset(false);
      lineOffset(true, -1, -1, 1.3f);
      drawModels(6, -1, -1);
      lineOffset(false);
      break;
    // Takes mode 0 and every number without a case of its own. No edges are drawn over the faces,
    // so no offsets are needed and one call covers them.
    default:  // General
      glLineWidth(1);
      drawModels(4, 2, -1);
      glLineWidth(1);
      lit(true);
      blending(true);
      drawModels(0, 1, -1);
      blending(false);
      lit(false);
      break;
  }
}

}  // namespace vz
