/*
 * Supplies the background reading and frame clearing that the modes share, and instantiates them
 * for the modes that need them.
 */
#include "viewer/model_view_mode.h"

#include <GL/gl.h>

#include "viewer/data_model.h"

namespace vz {

template <class Self>
void CCommonViewMode<Self>::readBackground() {
  double colour[3] = {0, 0, 0};
  owner_->getProfile()->getDouble3("SYSTEM", "background_color", colour);
  background_ = {colour[0], colour[1], colour[2], 1.0};
}

template <class Self>
void CCommonViewMode<Self>::clearFrame() {
  glClearColor(static_cast<float>(background_.red), static_cast<float>(background_.green),
               static_cast<float>(background_.blue), static_cast<float>(background_.alpha));
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glMatrixMode(GL_MODELVIEW);
  // setCamera multiplies onto this identity; without it the views of successive frames would pile
  // up.
  glLoadIdentity();
}

// The bodies above are visible only in this file, so other files link against these
// instantiations.
template class CCommonViewMode<CModelViewMode>;
template class CCommonViewMode<CZoomViewMode>;
template class CCommonViewMode<CShadowEditViewMode>;

}  // namespace vz
