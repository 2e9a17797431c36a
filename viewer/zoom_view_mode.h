#pragma once
// The zoom view: the user drags a rectangle over the picture of the mode it
// was entered from (its parent) and sees that part enlarged to the whole
// window through an off-centre frustum; the arrows then shift the enlarged
// part.
#include "viewer/view_modes.h"

namespace vz {

class CZoomViewMode : public CEnteredViewMode<CZoomViewMode> {
 public:
  enum State { kIdle = 0, kDragging = 1, kZoomed = 2 };
  using CEnteredViewMode::CEnteredViewMode;

  // As the modes entered from another one; with copySettings the rectangle
  // becomes the whole window (the parent's own view) and the state idle.
  void enter(CViewMode* previous, int copySettings);
  CViewMode* clone(CDataModel* newOwner) const override;
  CViewMode& assign(const CViewMode& other) override;
  int handleEvent(int code, double x, double y, int key, int modifiers, const int* mouse) override;
  void setProjection() override;
  void setSceneProjection() override;
  void drawScene() override;

  // Both frusta for the rectangle.
  void computeFrusta();

  struct Rect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  const Rect& zoomRect() const { return zoomRect_; }
  const FrustumRect& viewFrustum() const { return viewFrustum_; }
  const FrustumRect& sceneFrustum() const { return sceneFrustum_; }
  bool showRect() const { return showRect_; }
  int zoomState() const { return zoomState_; }

 private:
  // Back to the parent's view.
  void cancelZoom();
  void shift(int code);
  void frustumProjection(const FrustumRect& frustum);

  Rect zoomRect_;
  FrustumRect viewFrustum_;
  FrustumRect sceneFrustum_;
  bool showRect_ = false;
  int zoomState_ = kIdle;
};

}  // namespace vz
