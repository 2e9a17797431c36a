// The 2D layout polygon: points kept as fractions of the window, compiled
// on the near side of the view as a translucent black area.
#include <GL/gl.h>

#include <cmath>

#include "viewer/data_model.h"
#include "viewer/face_compiler.h"
#include "viewer/scene_math.h"
#include "viewer/scene_object.h"

namespace vz {

CLayout2D::CLayout2D(std::string name, CDataModelBase* owner)
    : CRenderObject(std::move(name), owner),
      viewModeRef_(owner != nullptr ? owner->currentViewMode() : nullptr) {}

// An object that holds no list makes no GL call here, so it can be destroyed without a context.
CLayout2D::~CLayout2D() {
  if (listId_ != -1) releaseGL();
}

CRenderObject* CLayout2D::clone(CDataModelBase* newOwner) const {
  auto* copy = new CLayout2D(name_, newOwner);
  copy->assign(*this);
  // The points are fractions, so they fit the new owner's window whatever its size.
  copy->points_ = points_;
  return copy;
}

void CLayout2D::releaseGL() {
  if (listId_ != -1) glDeleteLists(static_cast<GLuint>(listId_), 1);
  listId_ = -1;
}

// Both sides are at least 1, which lets the callers divide by them.
IntPair CLayout2D::windowSize() {
  CViewMode* mode = currentMode();
  if (mode == nullptr) return {1, 1};
  const IntPair size = mode->windowSize();
  // A window not sized yet counts as one pixel square.
  return {size.x > 0 ? size.x : 1, size.y > 0 ? size.y : 1};
}

// The list is fixed to the window shape and field of view found now, so a change of either needs a
// new build.
void CLayout2D::buildDisplayLists(bool) {
  CViewMode* mode = currentMode();
  const CCamera* camera = mode != nullptr ? mode->camera() : nullptr;
  const double t = std::tan((camera != nullptr ? camera->fieldOfView : 45.0) * kPi / 360.0);
  const IntPair size = windowSize();
  const double w = size.x, h = size.y;
  // The field of view spans the shorter side. At 45 degrees t is about 0.414, so an 800 x 400
  // window gives halfX 0.828 and halfY 0.414.
  const double halfX = w < h ? t : t * w / h;
  const double halfY = w < h ? t * h / w : t;
  std::vector<VertexRecord> contour;
  for (const Vector3& p : points_) {
    VertexRecord r{};
    // Maps 0..1 to -halfX..halfX: fraction 0.25 with halfX 0.828 gives -0.414, and 0.5 gives the
    // middle.
    r[0] = 2 * halfX * p.x - halfX;
    r[1] = 2 * halfY * p.y - halfY;
    r[2] = -1;
    r[6] = 0.5;  // black, half covering
    contour.push_back(r);
  }
  // Must come before listId_ is overwritten, or the old list could no longer be deleted.
  releaseGL();
  FaceCompiler compiler(Colour4{}, Vector3{});
  listId_ = static_cast<int>(compiler.compileContour(std::move(contour)));
}

void CLayout2D::drawLayout() {
  if (listId_ != -1) glCallList(static_cast<GLuint>(listId_));
}

// An empty set keeps the old polygon. In an 800 x 400 window the point (200, 100) is stored as
// (0.25, 0.25); its z is replaced by -1. The list is compiled at once, so a GL context must be
// current.
void CLayout2D::setPoints(const std::vector<Vector3>& windowPoints) {
  if (windowPoints.empty()) return;
  const IntPair size = windowSize();
  points_.clear();
  for (const Vector3& p : windowPoints) points_.push_back({p.x / size.x, p.y / size.y, -1});
  releaseGL();
  buildDisplayLists(true);
}

// Uses the present window size, so the result follows a resize: 0.25 is 200 at a width of 800 and
// 250 at 1000. An index out of range gives the zero vector.
Vector3 CLayout2D::point(int i) {
  if (i < 0 || i >= pointCount()) return {};
  const IntPair size = windowSize();
  const Vector3& p = points_[static_cast<std::size_t>(i)];
  return {p.x * size.x, p.y * size.y, p.z};
}

}  // namespace vz
