#pragma once
// The walk view: the camera starts beside MODEL0 with its eyes at most
// 1600 millimetres high and the keys and mouse walk and turn it through the
// scene, while the models stay where they are; the torch shines from the
// eye. The eye position stays in the status line.
#include <string>

#include "viewer/model_view_mode.h"

namespace vz {

class CTorch;

class CWalkViewMode : public CModelViewMode {
 public:
  CWalkViewMode(std::string name, CDataModel* owner);

  bool init() override;
  CViewMode* clone(CDataModel* newOwner) const override;
  void readViewOptions() override;
  int handleEvent(int code, double x, double y, int key, int modifiers, const int* mouse) override;
  void drawScene() override;
  void reset() override;

  CTorch* torch() const { return torch_; }
  // The status text of the present eye position.
  std::string statusText();
  // The walking direction in the x-y plane, in radians (0 when the camera
  // looks straight up or down).
  double heading() const;

 private:
  // The model view's objects and the TORCH light.
  void findWalkObjects();
  bool handleMove(int code, int key, int modifiers);
  void handleCommand(int command);
  void moveLightByHeading(double dx, double dy);

  CTorch* torch_ = nullptr;
};

}  // namespace vz
