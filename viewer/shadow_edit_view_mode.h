#pragma once
// The shadow-edit view: the user clicks the corners of a polygon over the
// picture of the mode it was entered from (the photo view); a click near the
// first corner closes it, hands it to the 2D layout LAYOUT2D as its shadow
// points and returns to the photo view. The points are kept in SCENE2D.
#include <vector>

#include "viewer/model_data.h"
#include "viewer/view_modes.h"

namespace vz {

class CLayout2D;

class CShadowEditViewMode : public CEnteredViewMode<CShadowEditViewMode> {
 public:
  using CEnteredViewMode::CEnteredViewMode;

  bool init() override;
  // As the modes entered from another one; the layout's shadow polygon is
  // cleared.
  void enter(CViewMode* previous, int copySettings);
  CViewMode* clone(CDataModel* newOwner) const override;
  int handleEvent(int code, double x, double y, int key, int modifiers, const int* mouse) override;
  void setProjection() override;
  void setSceneProjection() override;
  void drawScene() override;

  // Three points (0, 0, 0) in the layout: no shadow polygon.
  void resetShadowPoints();
  // The points of SCENE2D, once in the run and only with LoadPosition.
  void loadShadowPoints();
  // NumShadowPoints and the layout's points into SCENE2D.
  void saveShadowPoints();

  const std::vector<Vector3>& points() const { return points_; }
  const Vector3& cursorPoint() const { return cursorPoint_; }
  CLayout2D* layout() const { return layout_; }
  // The window point of a mouse position (y downwards).
  Vector3 windowPoint(double x, double y) const;

 private:
  void findLayout();
  void handPointsToLayout();
  void backToPhoto();

  CLayout2D* layout_ = nullptr;
  std::vector<Vector3> points_;
  Vector3 cursorPoint_;
  bool loaded_ = false;
};

}  // namespace vz
