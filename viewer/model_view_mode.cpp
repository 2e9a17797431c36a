/*
 * Binds the mode to the objects in its owner's lists and turns input, menu commands and profile
 * settings into the poses and switches that the drawing reads. Turns and tilts go to proxies the
 * mode owns, while the pointers to models, scene and light are borrowed from the owner, so the
 * lookup has to run before anything that uses them. Starting up looks the objects up, then places
 * the scene proxy and the camera. A clone repeats the lookup in its new owner and only then takes
 * over the poses.
 */
#include "viewer/model_view_mode.h"

#include <cmath>

#include "viewer/data_model.h"
#include "viewer/glut_seam.h"
#include "viewer/message_pool.h"
#include "viewer/panelo_library.h"
#include "viewer/scene_object.h"

namespace vz {
namespace {

// Menu commands of the mode that switch one option.
enum Command {
  kSkyBackground = 2017,
  kReset = 3001,
  kAxis = 3002,
  kGroundMesh = 3003,
  kBackScene = 3004,
  kFloorShadow = 3005,
  kModelShadow = 3006,
  kAutoRotate = 3007,
  kRotateModelOnly = 3008,
  kRecentre = 3009,
  kCentringDialog = 3010,
};

}  // namespace

CModelViewMode::CModelViewMode(std::string name, CDataModel* owner)
    : CCommonViewMode(std::move(name), owner) {}

CModelViewMode::~CModelViewMode() = default;

// Everything found earlier is dropped first, so the lookup can be repeated. Of several objects
// named MODEL0 or SCENE3D the last one wins, whereas for the camera and the light the first match
// does. Only the exact name MODEL0 is the main model; MODEL1 and even MODEL01 count as extra
// models.
void CModelViewMode::findSceneObjects() {
  model0_ = nullptr;
  modelProxy_.reset();
  scene_ = nullptr;
  sceneProxy_.reset();
  extraModels_.clear();
  camera_ = nullptr;
  light_ = nullptr;
  for (CRenderObject* object : owner_->models()) {
    const std::string& name = object->name();
    if (name == "MODEL0") {
      model0_ = object;
      auto* model = dynamic_cast<CModel*>(object);
      // A MODEL0 that is not a CModel gets no proxy: it is still drawn, at its own pose, but
      // turning and tilting pass it by.
      modelProxy_.reset(model != nullptr ? model->placementCopy(owner_) : nullptr);
    } else if (name == "SCENE3D") {
      scene_ = object;
      sceneProxy_.reset(dynamic_cast<CEnvironment*>(object->clone(owner_)));
    } else if (name.rfind("MODEL", 0) == 0)
      extraModels_.push_back(object);
  }
  for (CRenderObject* camera : owner_->cameras()) {
    if (camera->name() == cameraName_) {
      // The cast is unchecked, so the owner's camera list must hold nothing but CCamera objects.
      camera_ = static_cast<CCamera*>(camera);
      break;
    }
  }
  for (CRenderObject* light : owner_->lights()) {
    if (light->name() == "ENVLIGHT") {
      light_ = light;
      break;
    }
  }
}

// Afterwards camera_ is not null, which handleInput relies on when it moves the camera.
// defaultCamera_ owns the object, so it must live as long as camera_ points to it.
void CModelViewMode::ensureCamera() {
  if (camera_ == nullptr) {
    defaultCamera_ = std::make_unique<CCamera>("", owner_);
    camera_ = defaultCamera_.get();
  }
}

void CModelViewMode::placeCamera() {
  ensureCamera();
  double angle = 0;
  owner_->getProfile()->getDouble(name_, "projection_angle", &angle);
  // An angle of 0, which is also the starting value, stands for 45 degrees.
  camera_->fieldOfView = angle == 0 ? 45.0 : angle;
  camera_->setAngle(0, 180.0);
  camera_->setAngle(1, 0.0);
  camera_->fitToModel(model0_, 0, 0, 0);
  // Kept last, so that the placement kept is the fitted one.
  camera_->keepPlacement();
}

bool CModelViewMode::init() {
  CCommonViewMode::init();
  findSceneObjects();
  // Must run before placeCamera, which fills in a default camera and would hide that the named one
  // is missing.
  reportMissing();
  placeSceneProxy();
  placeCamera();
  return true;
}

void CModelViewMode::placeSceneProxy() {
  if (sceneProxy_ == nullptr) return;
  CProfile& profile = *owner_->getProfile();
  int horizontal = 0, vertical = 0;
  profile.getInt(name_, "horizontal_dirction", &horizontal);
  profile.getInt(name_, "vertical_dirction", &vertical);
  // The profile's horizontal direction is counted from a half turn: 30 gives an angle of 210.
  sceneProxy_->setAngle(0, horizontal + 180.0);
  sceneProxy_->setAngle(1, vertical);
  sceneProxy_->keepPlacement();
}

void CModelViewMode::reportMissing() {
  // A scene the configuration leaves incomplete is drawn as it is.
  std::string missing;
  if (camera_ == nullptr) missing += " camera '" + cameraName_ + "'";
  if (model0_ == nullptr) missing += " MODEL0";
  if (scene_ == nullptr) missing += " SCENE3D";
  if (!missing.empty())
    logWarning("%s without%s: a default camera looks at what the scene holds.\n", name_.c_str(),
               missing.c_str());
}

// The order matters: findSceneObjects creates the copy's proxies from the new owner's objects, and
// copyProxiesTo can only write poses into proxies that exist. The caller gets a bare pointer to
// the new mode.
CViewMode* CModelViewMode::clone(CDataModel* newOwner) const {
  auto* copy = new CModelViewMode(name_, newOwner);
  copy->assign(*this);
  copy->background_ = background_;
  copy->findSceneObjects();
  copyProxiesTo(*copy, newOwner);
  return copy;
}

void CModelViewMode::copyProxiesTo(CModelViewMode& target, CDataModel* newOwner) const {
  CModelViewMode* copy = &target;
  copy->background_ = background_;
  if (copy->modelProxy_ != nullptr && modelProxy_ != nullptr)
    copy->modelProxy_->assign(*modelProxy_);
  if (copy->sceneProxy_ != nullptr && sceneProxy_ != nullptr) {
    copy->sceneProxy_->assign(*sceneProxy_);
    copy->sceneProxy_->setBackgroundColour(sceneProxy_->backgroundColour());
  }
  // When the new owner lacks the camera, the copy gets its own duplicate of the one in use here,
  // whether that was a default or a named camera.
  if (copy->camera_ == nullptr && camera_ != nullptr) {
    copy->defaultCamera_ = std::make_unique<CCamera>(*camera_);
    copy->defaultCamera_->setOwner(newOwner);
    copy->camera_ = copy->defaultCamera_.get();
  }
}

// Copies only switches and numbers. Pointers and proxies are tied to one owner and are left to
// clone(). From another kind of mode just the base class's part is taken.
CViewMode& CModelViewMode::assign(const CViewMode& other) {
  CViewMode::assign(other);
  if (const auto* mode = dynamic_cast<const CModelViewMode*>(&other); mode && mode != this) {
    floorShadow_ = mode->floorShadow_;
    modelShadow_ = mode->modelShadow_;
    renderMode_ = mode->renderMode_;
    autoRotateStep_ = mode->autoRotateStep_;
    rotateModelOnly_ = mode->rotateModelOnly_;
    lightOffset_[0] = mode->lightOffset_[0];
    lightOffset_[1] = mode->lightOffset_[1];
  }
  return *this;
}

void CModelViewMode::readViewOptions() {
  CProfile& profile = *owner_->getProfile();
  options_.skyBackground = readSwitch(profile, name_, "sky_background");
  options_.axisShown = readSwitch(profile, name_, "axis_state");
  options_.groundMeshShown = readSwitch(profile, name_, "ground_mesh_state");
  floorShadow_ = readSwitch(profile, name_, "shadow_state");
  modelShadow_ = readSwitch(profile, name_, "new_shadow_state");
  autoRotate_ = readSwitch(profile, name_, "auto_rotate");
  rotateModelOnly_ = readSwitch(profile, name_, "rotate_model_only");
  int centralize[3] = {0, 0, 0};
  profile.getInt3(name_, "model_centralize", centralize);
  for (int k = 0; k < 3; ++k) modelCentralize_[k] = centralize[k];
  // The first two values are flags, while the third is passed on as a number: 1, 0, 2 arrives as
  // true, false, 2.
  if (modelProxy_ != nullptr)
    modelProxy_->setAlignment(centralize[0] != 0, centralize[1] != 0, centralize[2]);
}

Colour4 CModelViewMode::backgroundColour() {
  return sceneProxy_ != nullptr ? sceneProxy_->backgroundColour() : background_;
}

// Chooses between proxy and background_ by the same test as backgroundColour(), so what is set
// here is what is read there.
void CModelViewMode::setBackgroundColour(double red, double green, double blue, double alpha) {
  if (sceneProxy_ != nullptr)
    sceneProxy_->setBackgroundColour({red, green, blue, alpha});
  else
    background_ = {red, green, blue, alpha};
}

// The poses go back first and the profile is read after them, so its alignment is applied to the
// reset model proxy. Switches changed from the menu, and an alignment set in the dialog, are
// replaced by the profile's values.
void CModelViewMode::reset() {
  CViewMode::reset();
  if (sceneProxy_ != nullptr) sceneProxy_->resetPlacement();
  if (modelProxy_ != nullptr) modelProxy_->resetPlacement();
  readViewOptions();
}

// Turns the mouse movement by the scene's angle and scales it by 0.1. With the scene at 180
// degrees, a is -90 degrees, so a drag of 10 in x adds 1 to the second offset and a drag of 10 in
// y takes 1 from the first.
void CModelViewMode::moveLight(double dx, double dy) {
  constexpr double kRadians = 3.14159265358979323846 / 180.0;
  const double turned = sceneProxy_ != nullptr ? sceneProxy_->rotation(0) : 0.0;
  const double a = (90.0 - turned) * kRadians;
  lightOffset_[0] += 0.1 * (-std::cos(a) * dx + std::sin(a) * dy);
  lightOffset_[1] += 0.1 * (-std::sin(a) * dx - std::cos(a) * dy);
}

// Can return null, when the model alone is to turn but has no proxy; handleInput's turn and tilt
// test for that.
CRenderObject* CModelViewMode::rotatedObject() const {
  if (rotateModelOnly_ || sceneProxy_ == nullptr) return modelProxy_.get();
  return sceneProxy_.get();
}

bool CModelViewMode::handleInput(int code, double x, double y, int modifiers) {
  // Modifiers are compared as a whole, so with Shift and Ctrl held together neither shift nor ctrl
  // is true.
  const bool shiftCtrl = modifiers == (glut::kShift | glut::kCtrl);
  const bool ctrl = modifiers == glut::kCtrl;
  const bool shift = modifiers == glut::kShift;
  const double step = shift ? 10.0 : 1.0;
  CRenderObject* rotated = rotatedObject();
  auto turn = [](CRenderObject* object, double d) {
    if (object != nullptr) object->spin(d);
  };
  auto tilt = [](CRenderObject* object, double d) {
    if (object != nullptr) object->tilt(d);
  };
  switch (code) {
    case event::kRight:
    case event::kLeft:
      // Ctrl with an arrow sets the direction of the automatic turning and still turns by one
      // step; it does not switch the turning on.
      if (ctrl) autoRotateStep_ = code == event::kRight ? 0.5 : -0.5;
      turn(rotated, code == event::kRight ? step : -step);
      return true;
    case event::kUp:
    case event::kDown:
      if (ctrl || shiftCtrl) {
        camera_->moveZ((code == event::kUp ? 1.0 : -1.0) * (shiftCtrl ? 5.0 : 1.0));
        return true;
      }
      tilt(rotated, code == event::kDown ? step : -step);
      return true;
    case event::kWheelForward:
    case event::kPageUp:
    case event::kWheelBackward:
    case event::kPageDown: {
      const bool forward = code == event::kWheelForward || code == event::kPageUp;
      camera_->moveX((forward ? 1.0 : -1.0) * (shift ? 20.0 : 2.0));
      return true;
    }
    // Ctrl drags the model even when the scene is what normally turns, and Shift limits the drag
    // to turning. Shift with Ctrl matches no case and acts as a plain drag.
    case event::kLeftDrag:
      if (modifiers == glut::kAlt) {
        moveLight(x, y);
      } else if (ctrl) {
        tilt(modelProxy_.get(), -y);
        turn(modelProxy_.get(), x);
      } else if (shift) {
        turn(rotated, x);
      } else {
        tilt(rotated, -y);
        turn(rotated, x);
      }
      return true;
    case event::kHome: reset(); return true;
    case event::kTimer:
      if (autoRotate_) turn(rotated, autoRotateStep_);
      // Frames advance on each timer event, whether or not the automatic turning is on.
      forEachModel([](CModel& model) { model.advanceFrame(); });
      return true;
    default: return false;
  }
}

// Unlike reset(), this leaves the scene's pose and the switches as they are.
void CModelViewMode::recentre() {
  if (modelProxy_ == nullptr) return;
  modelProxy_->resetPlacement();
  int centre = 0;
  owner_->getProfile()->getInt(name_, "model_centralize", &centre);
  if (centre == 1) modelProxy_->setCentred(true);
}

void CModelViewMode::centringDialog() {
  // The dialog edits the alignment in place; changed or not, it is given
  // back to the model proxy. Nothing is written to the profile.
  runCentringDialog(*owner_, modelCentralize_);
  if (modelProxy_ != nullptr)
    modelProxy_->setAlignment(modelCentralize_[0] != 0, modelCentralize_[1] != 0,
                              modelCentralize_[2]);
}

// Subtracting the base maps both number ranges onto the same cases: 3005 with base 3000 and 3105
// with base 3100 both give 5, the floor shadow. The sky command has one number for both, so it is
// compared before the subtraction.
bool CModelViewMode::handleSharedCommand(int command, int base) {
  // Both the model and the walk controls number these from their own base:
  // reset, axis, ground mesh, back scene, floor shadow, model shadow.
  if (command == kSkyBackground) {
    options_.skyBackground = !options_.skyBackground;
    return true;
  }
  switch (command - base) {
    case kReset - 3000: reset(); return true;
    case kAxis - 3000: options_.axisShown = !options_.axisShown; return true;
    case kGroundMesh - 3000: options_.groundMeshShown = !options_.groundMeshShown; return true;
    case kBackScene - 3000: options_.backSceneShown = !options_.backSceneShown; return true;
    case kFloorShadow - 3000:
      floorShadow_ = !floorShadow_;
      // Switching one shadow on switches the other off, though both may be off. The profile can
      // set both; drawScene then prefers the floor shadow if there is an environment.
      if (floorShadow_) modelShadow_ = false;
      return true;
    case kModelShadow - 3000:
      modelShadow_ = !modelShadow_;
      if (modelShadow_) floorShadow_ = false;
      return true;
    default: return false;
  }
}

void CModelViewMode::handleCommand(int command) {
  if (handleSharedCommand(command, 3000)) return;
  switch (command) {
    case kAutoRotate: autoRotate_ = !autoRotate_; break;
    case kRotateModelOnly: rotateModelOnly_ = !rotateModelOnly_; break;
    case kRecentre: recentre(); break;
    case kCentringDialog: centringDialog(); break;
    default: break;
  }
}

// A menu event carries its command in key. For characters, plus and full stop raise the models'
// speed by 1, minus and comma lower it by 1, and others do nothing. The result is 0 whether or not
// the event was used.
int CModelViewMode::handleEvent(int code, double x, double y, int key, int modifiers, const int*) {
  if (code == event::kMenu) {
    handleCommand(key);
    return 0;
  }
  if (code == event::kCharacter) {
    const int delta = key == '+' || key == '.' ? 1 : key == ',' || key == '-' ? -1 : 0;
    if (delta != 0) forEachModel([delta](CModel& model) { model.changeSpeed(delta); });
    return 0;
  }
  handleInput(code, x, y, modifiers);
  return 0;
}

}  // namespace vz
