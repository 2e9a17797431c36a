// How the model view draws a frame: the lit models in the order of passes
// each render mode needs (outlines, faces, edges), with polygon offsets
// keeping edges in front of the faces they border.
#include <GL/gl.h>

#include "viewer/data_model.h"
#include "viewer/model_view_mode.h"
#include "viewer/scene_object.h"

namespace vz {
namespace {

bool isMonochrome(int mode) { return mode == 6 || mode == 7; }

void lit(bool on) {
  for (GLenum cap : {GL_LIGHTING, GL_COLOR_MATERIAL}) on ? glEnable(cap) : glDisable(cap);
}

void blending(bool on) {
  if (on) {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
  } else {
    glDisable(GL_BLEND);
  }
}

void fillOffset(bool on, float factor = 0, float units = 0) {
  if (on) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(factor, units);
  } else {
    glDisable(GL_POLYGON_OFFSET_FILL);
  }
}

void lineOffset(bool on, float factor = 0, float units = 0, float width = 1) {
  if (on) {
    glEnable(GL_POLYGON_OFFSET_LINE);
    glPolygonOffset(factor, units);
  } else {
    glDisable(GL_POLYGON_OFFSET_LINE);
  }
  glLineWidth(width);
}

}  // namespace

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
  if (auto* scene = dynamic_cast<CEnvironment*>(scene_)) {
    scene->applyRotationSteps(1, 0, 0, 2, 0, 0, 1, 0, 0);
    scene->drawSkyGradient();
  }
  glClear(GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void CModelViewMode::drawModels(int renderMode, int groupState, int pass) {
  if (model0_ != nullptr) {
    glPushMatrix();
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
  // The floor shadow and the shadow volumes come with the environment's
  // ground; until then the shadowed modes draw without shadows.
  if ((renderMode_ == 0 || renderMode_ == 1) && (floorShadow_ || modelShadow_)) YV_PENDING();
  // The scene's turn stays on the matrix: the models turn with it.
  if (auto* scene = dynamic_cast<CEnvironment*>(scene_)) {
    scene->applyRotation(false, true, true);
    scene->drawScenery();
  }
  drawPlain(renderMode_);
  glFlush();
}

void CModelViewMode::drawPlain(int mode) {
  switch (mode) {
    case 1:  // General Draft
      glLineWidth(1);
      drawModels(4, 2, -1);
      lit(true);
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
