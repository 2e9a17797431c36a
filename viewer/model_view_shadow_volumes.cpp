// The model view's stencil shadow volumes: the depth-fail count of the
// volumes in the stencil buffer, then the shadowed pixels darkened by
// multiplying them with a grey, opaque faces and the ground first, the
// translucent faces after.
#include <GL/gl.h>

#include "viewer/gl_passes.h"
#include "viewer/model_view_mode.h"
#include "viewer/scene_object.h"

namespace vz {
namespace {

using namespace gl_passes;

// The models' shadow extrusion: theirs.
constexpr double kModelExtrusion = -1.0;
constexpr float kGroundHalf = 1000.0f;

// The ground under the models, which takes their shadows.
void groundQuad() {
  glBegin(GL_QUADS);
  glVertex3f(-kGroundHalf, -kGroundHalf, 0);
  glVertex3f(kGroundHalf, -kGroundHalf, 0);
  glVertex3f(kGroundHalf, kGroundHalf, 0);
  glVertex3f(-kGroundHalf, kGroundHalf, 0);
  glEnd();
}

void colourWrites(bool on) {
  const GLboolean mask = on ? GL_TRUE : GL_FALSE;
  glColorMask(mask, mask, mask, mask);
}

void grey(float level) { glColor3f(level, level, level); }

}  // namespace

void CModelViewMode::drawShadowVolumeModels(const Vector3& light, int groupState, int pass) {
  if (model0_ != nullptr) {
    glPushMatrix();
    CRenderObject* pose =
        modelProxy_ != nullptr ? static_cast<CRenderObject*>(modelProxy_.get()) : model0_;
    pose->applyRotation(true, false, true);
    pose->applyTranslation();
    model0_->drawShadowVolumes(light, groupState, pass, kModelExtrusion);
    glPopMatrix();
  }
  for (CRenderObject* model : extraModels_) {
    glPushMatrix();
    model->applyRotation(true, false, true);
    model->applyTranslation();
    model->drawShadowVolumes(light, groupState, pass, kModelExtrusion);
    glPopMatrix();
  }
}

void CModelViewMode::countVolumes(const Vector3& light, int pass, float offsetFactor) {
  glEnable(GL_POLYGON_OFFSET_FILL);
  glEnableClientState(GL_VERTEX_ARRAY);
  glColor3f(1, 1, 1);
  colourWrites(false);
  glDepthMask(GL_FALSE);
  glEnable(GL_CULL_FACE);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 0, ~0u);
  // Depth fail: the far sides of the volumes behind a pixel count up, the
  // near sides count down.
  glStencilOp(GL_KEEP, GL_INCR_WRAP, GL_KEEP);
  glPolygonOffset(offsetFactor, 100);
  glCullFace(GL_FRONT);
  drawShadowVolumeModels(light, 1, pass);
  glStencilOp(GL_KEEP, GL_DECR_WRAP, GL_KEEP);
  glPolygonOffset(offsetFactor, 100);
  glCullFace(GL_BACK);
  drawShadowVolumeModels(light, 1, pass);
}

void CModelViewMode::shadeCounted(float modelGrey, int pass, float groundGrey, bool draft) {
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_CULL_FACE);
  colourWrites(true);
  glDepthFunc(GL_EQUAL);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_NOTEQUAL, 0, ~0u);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glBlendFunc(GL_ZERO, GL_SRC_COLOR);
  glEnable(GL_BLEND);
  glEnableClientState(GL_VERTEX_ARRAY);
  grey(modelGrey);
  if (draft) fillOffset(true, 1, 0);
  drawModels(3, 1, pass);
  fillOffset(false);
  glDisableClientState(GL_VERTEX_ARRAY);
  if (groundGrey != 0) {
    grey(groundGrey);
    groundQuad();
  }
  glDisable(GL_BLEND);
  glDepthFunc(GL_LESS);
}

void CModelViewMode::shadeByVolumes(const Vector3& light, int pass, bool ground, float offsetFactor,
                                    bool draft) {
  countVolumes(light, 1, offsetFactor);
  shadeCounted(0.81f, pass, ground ? 0.67f : 0.0f, draft);
  countVolumes(light, 2, offsetFactor);
  shadeCounted(0.86f, pass, ground ? 0.75f : 0.0f, draft);
}

void CModelViewMode::drawVolumeShadows(bool draft) {
  const Vector3 light = shadowLight();
  const float factor = draft ? 1.0f : 0.0f;
  glLineWidth(1);
  drawModels(4, 2, -1);
  glLineWidth(1);
  lit(true);
  if (draft) fillOffset(true, 1, 0);
  drawModels(0, 1, 1);
  fillOffset(false);
  lit(false);

  // The ground's depth, so that shadows fall on it.
  colourWrites(false);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  groundQuad();
  glDisable(GL_CULL_FACE);
  colourWrites(true);

  shadeByVolumes(light, 1, true, factor, draft);
  glDepthMask(GL_TRUE);
  glDisable(GL_STENCIL_TEST);

  blending(true);
  lit(true);
  if (draft) fillOffset(true, 1, 0);
  drawModels(0, 1, 2);
  fillOffset(false);
  lit(false);
  blending(false);

  if (draft) {
    glDepthMask(GL_FALSE);
    glPolygonOffset(0, 0);
    lineOffset(true, -100, -200, 1.3f);
    drawModels(6, 1, -1);
    lineOffset(false);
    glDepthMask(GL_TRUE);
  }

  // The translucent faces take the shadows that fall on them.
  glClear(GL_STENCIL_BUFFER_BIT);
  shadeByVolumes(light, 2, false, factor, draft);

  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glDisable(GL_STENCIL_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_CULL_FACE);
  colourWrites(true);
  glColor3f(1, 1, 1);
}

}  // namespace vz
