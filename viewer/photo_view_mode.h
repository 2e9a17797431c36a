#pragma once
// The photo view: the model is fitted over the SCENE2D photograph as a real
// object would stand in it, by moving the model, the scene, the camera and
// the frustum; the shadow polygon of the 2D layout darkens the floor. The
// whole fit is kept in section SCENE2D and restored in the next run.
#include <string>

#include "viewer/model_view_mode.h"

namespace vz {

class CPhotoBackdrop;
class CLayout2D;

class CPhotoViewMode : public CModelViewMode {
 public:
  CPhotoViewMode(std::string name, CDataModel* owner);

  bool init() override;
  CViewMode* clone(CDataModel* newOwner) const override;
  CViewMode& assign(const CViewMode& other) override;
  void readViewOptions() override;
  int handleEvent(int code, double x, double y, int key, int modifiers, const int* mouse) override;
  void setRenderMode(int) override {}
  void preDraw() override;
  void setSceneProjection() override;
  void setWindowSize(int width, int height) override;
  void changeProjectionAngle(double delta) override;
  void reset() override;
  void reloadResources() override;

  // The fit of SCENE2D, read once in the run (on the first frame) and only
  // when LoadPosition is not 0.
  void loadScene2D();
  // Every key of the fit but LoadPosition into SCENE2D.
  void saveScene2D();
  // The half sizes at which the camera's angle spans the window's shorter
  // side.
  DoublePair naturalHalfSize() const;
  const FrustumRect& photoFrustum() const { return photoFrustum_; }
  CPhotoBackdrop* backdrop() const { return backdrop_; }
  CLayout2D* layout() const { return layout_; }
  bool scene2DLoaded() const { return scene2DLoaded_; }

 private:
  void findPhotoObjects();
  void updateFrustum();
  bool handleArrow(int code, int modifiers);
  void handleDrag(double dx, double dy, int modifiers);
  void handleCommand(int command);

  CPhotoBackdrop* backdrop_ = nullptr;
  CLayout2D* layout_ = nullptr;
  FrustumRect photoFrustum_;
  bool scene2DLoaded_ = false;
};

}  // namespace vz
