/*
 * Enlarges a dragged rectangle by replacing the projection, while the camera stays as it is.
 * Button and drag events take zoomState_ from idle through dragging to zoomed, and computeFrusta
 * turns the finished rectangle into two frusta, one for the view and one for the scene.
 * setProjection and setSceneProjection choose by zoomState_ between these frusta and the parent's
 * projection. The state and the frusta must therefore be up to date before either of them is
 * called.
 */
#include "viewer/zoom_view_mode.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "viewer/data_model.h"
#include "viewer/gl_passes.h"
#include "viewer/glut_app.h"
#include "viewer/scene_object.h"

namespace vz {
namespace {

using gl_passes::beginOverlay;
using gl_passes::endOverlay;
using gl_passes::OverlayState;

constexpr double kPi = 3.14159265358979323846;
// Added to the frustum edges for each arrow key, so it is in frustum units, not pixels.
constexpr double kShift = 0.001;

void setStatus(const std::string& text) {
  if (glutApplication() != nullptr) glutApplication()->setStatusText(text);
}

}  // namespace

void CZoomViewMode::enter(CViewMode* previous, int copySettings) {
  CEnteredViewMode::enter(previous, copySettings);
  // Without settings to copy, the rectangle, the frusta and the state of the last use stay in
  // force.
  if (previous == nullptr || copySettings == 0) return;
  zoomRect_ = {0, 0, windowSize_.x, windowSize_.y};
  computeFrusta();
  zoomState_ = kIdle;
  showRect_ = false;
}

CViewMode* CZoomViewMode::clone(CDataModel* newOwner) const {
  auto* copy = new CZoomViewMode(name_, newOwner);
  copy->assign(*this);
  return copy;
}

CViewMode& CZoomViewMode::assign(const CViewMode& other) {
  CViewMode::assign(other);
  // Another kind of mode passes on only what CViewMode::assign copies; the zoom fields then keep
  // their values.
  if (const auto* zoom = dynamic_cast<const CZoomViewMode*>(&other); zoom && zoom != this) {
    zoomRect_ = zoom->zoomRect_;
    zoomState_ = zoom->zoomState_;
    showRect_ = zoom->showRect_;
    viewFrustum_ = zoom->viewFrustum_;
    sceneFrustum_ = zoom->sceneFrustum_;
  }
  return *this;
}

// For a window of 800 x 600 and a rectangle from (200, 150) to (400, 300), s is 0.25, dx is -100
// and dy is 75. The view frustum then runs from -0.5 tx to 0 across and from 0 to 0.5 ty upwards,
// which is just that part of the picture.
void CZoomViewMode::computeFrusta() {
  const int W = windowSize_.x, H = windowSize_.y;
  // An empty window would mean a division by zero below; the old frusta are kept instead.
  if (W <= 0 || H <= 0) return;
  const Rect& r = zoomRect_;
  const int rw = r.x1 - r.x0, rh = r.y1 - r.y0;
  // One factor for both axes keeps the proportions of the window, whatever the shape of the
  // rectangle.
  const double s = rw < rh ? static_cast<double>(rh) / H : static_cast<double>(rw) / W;
  const int dx = (r.x0 + r.x1 - W) / 2;
  // Window rows count downwards and frustum heights upwards, hence the reversed sign compared with
  // dx.
  const int dy = (H - r.y0 - r.y1) / 2;
  const double a = camera_ != nullptr ? camera_->fieldOfView : 45.0;
  const double ty = std::tan(a * kPi / 360.0);
  const double tx = W * ty / H;
  const double cx = 2 * tx * dx / W, cy = 2 * ty * dy / H;
  viewFrustum_ = {cx - tx * s, cy + ty * s, cx + tx * s, cy - ty * s};
  DoublePair half = parent() != nullptr ? parent()->frustumHalfSize() : DoublePair{};
  const DoublePair centre = parent() != nullptr ? parent()->frustumCentre() : DoublePair{};
  // Without a half size from the parent, the one from the camera's angle is used.
  if (half.x == 0 && half.y == 0) half = {tx, ty};
  const double sx = 2 * half.x * dx / W, sy = 2 * half.y * dy / H;
  sceneFrustum_ = {sx - half.x * s + centre.x, sy + half.y * s + centre.y,
                   sx + half.x * s + centre.x, sy - half.y * s + centre.y};
}

void CZoomViewMode::cancelZoom() {
  // The state must change first, or the two projection calls would set the zoomed frusta again.
  zoomState_ = kIdle;
  showRect_ = false;
  setProjection();
  setSceneProjection();
  setStatus("");
}

void CZoomViewMode::shift(int code) {
  const Rect& r = zoomRect_;
  double horizontal = 0, vertical = 0;
  if (code == event::kLeft && r.x0 >= 1) horizontal = -kShift;
  if (code == event::kRight && r.x1 < windowSize_.x) horizontal = kShift;
  if (code == event::kDown && r.y0 >= 1) vertical = -kShift;
  if (code == event::kUp && r.y1 < windowSize_.y) vertical = kShift;
  if (horizontal == 0 && vertical == 0) return;
  // Opposite edges move by the same amount, so the size of the frustum and with it the enlargement
  // stay the same.
  for (FrustumRect* f : {&viewFrustum_, &sceneFrustum_}) {
    f->left += horizontal;
    f->right += horizontal;
    f->top += vertical;
    f->bottom += vertical;
  }
  setProjection();
  setSceneProjection();
}

int CZoomViewMode::handleEvent(int code, double x, double y, int key, int modifiers,
                               const int* mouse) {
  switch (code) {
    case event::kLeftButton:
      if (key == 0) {  // pressed
        // A press in the zoomed state only goes back to the parent's view; its release then finds
        // the idle state and starts no rectangle.
        if (zoomState_ == kZoomed) {
          cancelZoom();
        } else {
          zoomState_ = kDragging;
          zoomRect_.x0 = zoomRect_.x1 = static_cast<int>(x);
          zoomRect_.y0 = zoomRect_.y1 = static_cast<int>(y);
          showRect_ = true;
        }
      } else if (zoomState_ == kDragging) {
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        Rect& r = zoomRect_;
        // The larger corner is taken before x0 and y0 change, since they still hold the starting
        // point. A drag from 300 back to 120 gives x1 = 300, then x0 = 120; in the other order
        // both would be 120.
        r.x1 = std::max(r.x0, px);
        r.y1 = std::max(r.y0, py);
        r.x0 = std::min(r.x0, px);
        r.y0 = std::min(r.y0, py);
        // A width below 2 pixels counts as a click. A height of 0 is allowed, because s then comes
        // from the width and is not zero.
        if (r.x1 - r.x0 < 2) {
          cancelZoom();
        } else {
          zoomState_ = kZoomed;
          showRect_ = false;
          computeFrusta();
          setProjection();
          setSceneProjection();
        }
      } else if (zoomState_ == kIdle) {
        showRect_ = false;
        setProjection();
        setSceneProjection();
      }
      break;
    case event::kLeftDrag:
      // The corner comes from the pointer position in mouse, not from x and y. It may lie left of
      // or above the start until the release sorts the corners, hence the absolute values in the
      // text.
      if (zoomState_ == kDragging && mouse != nullptr) {
        zoomRect_.x1 = mouse[0];
        zoomRect_.y1 = mouse[1];
        char text[64];
        std::snprintf(text, sizeof text, "zoom in area: %4d X %d",
                      std::abs(zoomRect_.x1 - zoomRect_.x0), std::abs(zoomRect_.y1 - zoomRect_.y0));
        setStatus(text);
      }
      break;
    case event::kLeft:
    case event::kRight:
    case event::kUp:
    case event::kDown:
      if (zoomState_ == kZoomed) shift(code);
      break;
    case event::kMenu:
      if (parent() != nullptr) parent()->handleEvent(code, x, y, key, modifiers, mouse);
      break;
    default: break;
  }
  return 0;
}

void CZoomViewMode::frustumProjection(const FrustumRect& f) {
  const CCamera& camera = viewCamera();
  glViewport(0, 0, windowSize_.x, windowSize_.y);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(f.left, f.right, f.bottom, f.top, camera.nearPlane, camera.farPlane);
  // Leaves the modelview matrix current, so that later matrix calls do not alter the projection.
  glMatrixMode(GL_MODELVIEW);
}

// While the rectangle is being dragged the parent's projection still applies, so the picture under
// it does not change.
void CZoomViewMode::setProjection() {
  if (zoomState_ == kZoomed)
    frustumProjection(viewFrustum_);
  else if (parent() != nullptr)
    parent()->setProjection();
  else
    CViewMode::setProjection();
}

void CZoomViewMode::setSceneProjection() {
  if (zoomState_ == kZoomed)
    frustumProjection(sceneFrustum_);
  else if (parent() != nullptr)
    parent()->setSceneProjection();
  else
    CViewMode::setSceneProjection();
}

void CZoomViewMode::drawScene() {
  CEnteredViewMode::drawScene();
  if (!showRect_) return;
  const int W = windowSize_.x, H = windowSize_.y;
  const Rect& r = zoomRect_;
  // Both matrices are saved and replaced so that one unit is one pixel, and they are restored in
  // reverse order after the outline is drawn.
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, W, 0, H, -1, 1);
  const OverlayState saved = beginOverlay();
  glColor3d(0.85, 0, 0);
  glBegin(GL_LINE_LOOP);
  // The origin of this projection is at the bottom left: in a window 600 high, row 150 is drawn at
  // 450.
  glVertex2i(r.x0, H - r.y0);
  glVertex2i(r.x0, H - r.y1);
  glVertex2i(r.x1, H - r.y1);
  glVertex2i(r.x1, H - r.y0);
  glEnd();
  endOverlay(saved);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

}  // namespace vz
