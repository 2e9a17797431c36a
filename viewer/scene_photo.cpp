// The photo backdrop: the picture of the key "photo" as a quad one unit in
// front of the eye that fills the view at the camera's field of view.
#include <GL/gl.h>

#include <cmath>

#include "viewer/data_model.h"
#include "viewer/scene_math.h"
#include "viewer/scene_object.h"

namespace vz {

CRenderObject* CPhotoBackdrop::clone(CDataModelBase* newOwner) const {
  auto* copy = new CPhotoBackdrop(name_, newOwner);
  copy->assign(*this);
  return copy;
}

bool CPhotoBackdrop::loadResources() {
  std::string path;
  profile_.getResourcePath(name_, "photo", path);
  photo_.reset(createImageForFile(path));
  // When the load fails the image is dropped, and drawBackdrop takes the null photo_ as nothing to
  // draw. The result stays true in that case too.
  if (photo_ != nullptr && !photo_->loadTexture(path, true)) photo_.reset();
  return true;
}

DoublePair CPhotoBackdrop::photoHalfSize(double fieldOfView, int windowWidth, int windowHeight,
                                         int photoWidth, int photoHeight) {
  // Half the angle in radians, so t is half the view's extent at distance one: 45 degrees gives
  // tan(22.5°), about 0.414.
  const double t = std::tan(fieldOfView * kPi / 360.0);
  const double w = photoWidth, h = photoHeight;
  const double winAspect = windowHeight > 0 ? 1.0 * windowWidth / windowHeight : 1.0;
  const double photoAspect = w / h;
  // For a landscape photo g is the half height, shrunk when the window is relatively narrower so
  // that the width still fits. A 1600x800 photo in an 800x800 window has aspects 2 and 1, so g is
  // t / 2 and the half size is (t, t / 2).
  const double g = winAspect >= photoAspect ? t : t * winAspect / photoAspect;
  return w >= h ? DoublePair{g * w / h, g} : DoublePair{g, g * h / w};
}

void CPhotoBackdrop::drawBackdrop() {
  // The size test also keeps photoHalfSize from dividing by zero.
  if (photo_ == nullptr || photo_->width() <= 0 || photo_->height() <= 0) return;
  CViewMode** mode = owner_ != nullptr ? owner_->currentViewMode() : nullptr;
  if (mode == nullptr || *mode == nullptr) return;
  const CCamera* camera = (*mode)->camera();
  const IntPair window = (*mode)->windowSize();
  const DoublePair half = photoHalfSize(camera != nullptr ? camera->fieldOfView : 45.0, window.x,
                                        window.y, photo_->width(), photo_->height());
  // The corners below run counterclockwise as seen from the eye, so the quad survives back-face
  // culling under GL's default winding.
  glEnable(GL_CULL_FACE);
  glColor3d(1, 1, 1);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(photo_->textureId()));
  glBegin(GL_QUADS);
  glTexCoord2d(0, 0);
  glVertex3d(-half.x, -half.y, -1);
  glTexCoord2d(1, 0);
  glVertex3d(half.x, -half.y, -1);
  glTexCoord2d(1, 1);
  glVertex3d(half.x, half.y, -1);
  glTexCoord2d(0, 1);
  glVertex3d(-half.x, half.y, -1);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_CULL_FACE);
}

}  // namespace vz
