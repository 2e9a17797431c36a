#pragma once
// The model view mode: the camera stays where it is placed while the user
// turns, tilts and animates the model or the scene and switches the display
// options. A scene without its camera, MODEL0 or SCENE3D still draws: a
// default camera looks at what exists and the background is SYSTEM's.
#include <memory>
#include <vector>

#include "viewer/scene_object.h"
#include "viewer/view_modes.h"

namespace vz {

class CModelViewMode : public CCommonViewMode<CModelViewMode> {
 public:
  CModelViewMode(std::string name, CDataModel* owner);
  ~CModelViewMode() override;

  bool init() override;
  CViewMode* clone(CDataModel* newOwner) const override;
  void readViewOptions() override;
  int handleEvent(int code, double x, double y, int key, int modifiers, const int* mouse) override;
  // The monochrome modes draw on white; leaving them brings SYSTEM's
  // background back.
  void setRenderMode(int mode) override;
  void preDraw() override;
  void drawScene() override;
  void reset() override;
  CViewMode& assign(const CViewMode& other) override;
  // The scene proxy's colour; SYSTEM's while the scene has no environment.
  Colour4 backgroundColour() override;
  void setBackgroundColour(double red, double green, double blue, double alpha) override;

  bool autoRotate() const { return autoRotate_; }
  bool rotateModelOnly() const { return rotateModelOnly_; }
  bool floorShadow() const { return floorShadow_; }
  bool modelShadow() const { return modelShadow_; }
  double autoRotateStep() const { return autoRotateStep_; }
  const double* lightOffset() const { return lightOffset_; }
  int renderMode() const { return renderMode_; }
  const int* modelCentralize() const { return modelCentralize_; }
  CRenderObject* model0() const { return model0_; }
  CRenderObject* scene() const { return scene_; }
  const std::vector<CRenderObject*>& extraModels() const { return extraModels_; }
  // The mode's own copy of MODEL0's placement, at which MODEL0 is drawn.
  CModel* modelProxy() const { return modelProxy_.get(); }
  // The mode's own copy of the environment: the pose the scene is drawn at
  // and the background colour.
  CEnvironment* sceneProxy() const { return sceneProxy_.get(); }
  // What turning and tilting move: the model proxy when only the model
  // turns (or the scene has no environment), else the scene proxy.
  CRenderObject* rotatedObject() const;
  // True while the mode draws through its own default camera.
  bool usesDefaultCamera() const {
    return defaultCamera_ != nullptr && camera_ == defaultCamera_.get();
  }

 protected:
  // MODEL0, SCENE3D, the extra models, the camera and the light from the
  // owner's lists.
  void findSceneObjects();
  // One warning line naming what of its scene the mode lacks.
  void reportMissing();
  // The mode's camera, a default one when the section names none the scene
  // has.
  void ensureCamera();
  // The camera fitted to the model when the section names none the scene has.
  void placeCamera();
  // The scene proxy turned to the section's horizontal and vertical
  // directions and kept as its placement to reset to.
  void placeSceneProxy();
  // The proxies of a clone taken over from this mode's (and its default
  // camera copied).
  void copyProxiesTo(CModelViewMode& copy, CDataModel* newOwner) const;
  // Keys, wheel and drags by their modifiers; false for what is not built.
  bool handleInput(int code, double x, double y, int modifiers);
  void handleCommand(int command);
  // The option commands the model and walk controls share, numbered from
  // base (3000 for the model's, 3100 for the walk's); false for another.
  bool handleSharedCommand(int command, int base);
  // Alt-drag: the shadow light follows the mouse in the turned scene.
  void moveLight(double dx, double dy);
  // MODEL0 and every extra model that is a model.
  template <class Action>
  void forEachModel(Action action) {
    for (CRenderObject* object : extraModels_)
      if (auto* model = dynamic_cast<CModel*>(object)) action(*model);
    if (auto* model = dynamic_cast<CModel*>(model0_)) action(*model);
  }
  // The control-panel library's centring dialog on the alignment setting.
  void centringDialog();
  // Back to MODEL0's own placement, centred when the section asks for it.
  void recentre();
  // MODEL0 at the proxy's pose, then every extra model at its own.
  void drawModels(int renderMode, int groupState, int pass);
  // The drawing of one render mode without shadows.
  void drawPlain(int renderMode);
  // The direction towards the shadow light in the turned model's frame.
  Vector3 shadowLight() const;
  // The models with their shadow flattened onto the ground (draft: with
  // edges).
  void drawFloorShadow(CEnvironment& scene, bool draft);
  // The models shadowing themselves and the ground through stencil shadow
  // volumes (draft: with edges).
  void drawVolumeShadows(bool draft);
  // The shadow volumes of MODEL0 and the extra models, each at its pose.
  void drawShadowVolumeModels(const Vector3& light, int groupState, int pass);
  // Counts, in the stencil, the volumes in front of and behind each pixel.
  void countVolumes(const Vector3& light, int pass, float offsetFactor);
  // Darkens the shadowed pixels of the models' pass (and of the ground when
  // groundGrey is not 0).
  void shadeCounted(float modelGrey, int pass, float groundGrey, bool draft);
  // The shadows of the opaque faces' volumes, then of the translucent
  // faces' volumes, on the faces of the pass (and on the ground).
  void shadeByVolumes(const Vector3& light, int pass, bool ground, float offsetFactor, bool draft);

  std::vector<CRenderObject*> extraModels_;
  double autoRotateStep_ = 0.5;
  bool rotateModelOnly_ = false;
  bool autoRotate_ = false;
  int renderMode_ = 0;
  CRenderObject* model0_ = nullptr;
  CRenderObject* scene_ = nullptr;
  bool floorShadow_ = true;
  bool modelShadow_ = false;
  double lightOffset_[2] = {10.0, 10.0};
  int modelCentralize_[3] = {0, 0, 0};
  std::unique_ptr<CCamera> defaultCamera_;
  std::unique_ptr<CModel> modelProxy_;
  std::unique_ptr<CEnvironment> sceneProxy_;
};

}  // namespace vz

// The walk and photo views draw their scene as the model view does.
#include "viewer/photo_view_mode.h"  // IWYU pragma: export
#include "viewer/walk_view_mode.h"   // IWYU pragma: export
