#include "viewer/photo_view_mode.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>

#include "viewer/data_model.h"
#include "viewer/gl_passes.h"
#include "viewer/glut_app.h"
#include "viewer/glut_seam.h"
#include "viewer/scene_object.h"

namespace vz {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr const char* kSection = "SCENE2D";
constexpr double kFrustumStep = 0.001;

// What an arrow key changes.
enum class Change { kModelX, kModelY, kModelZ, kHalfX, kHalfY, kCentreX, kCentreY, kAngle };

struct ArrowStep {
  Change change;
  double amount;
};

// Each arrow by its modifier: Shift alone, Ctrl alone, Alt alone, any other.
struct ArrowRow {
  int code;
  ArrowStep shift, ctrl, alt, other;
};

constexpr ArrowRow kArrows[] = {
    {event::kUp,
     {Change::kModelY, 0.5},
     {Change::kHalfY, -kFrustumStep},
     {Change::kModelZ, 0.5},
     {Change::kCentreY, -kFrustumStep}},
    {event::kDown,
     {Change::kModelY, -0.5},
     {Change::kHalfY, kFrustumStep},
     {Change::kModelZ, -0.5},
     {Change::kCentreY, kFrustumStep}},
    {event::kLeft,
     {Change::kModelX, -0.5},
     {Change::kHalfX, kFrustumStep},
     {Change::kAngle, -0.5},
     {Change::kCentreX, kFrustumStep}},
    {event::kRight,
     {Change::kModelX, 0.5},
     {Change::kHalfX, -kFrustumStep},
     {Change::kAngle, 0.5},
     {Change::kCentreX, -kFrustumStep}},
};

enum Command {
  kReset = 3201,
  kAxis = 3202,
  kGroundMesh = 3203,
  kFloorShadow = 3204,
  kModelShadow = 3205,
};

}  // namespace

CPhotoViewMode::CPhotoViewMode(std::string name, CDataModel* owner)
    : CModelViewMode(std::move(name), owner) {
  floorShadow_ = false;
  modelShadow_ = false;
}

void CPhotoViewMode::findPhotoObjects() {
  findSceneObjects();
  backdrop_ = nullptr;
  layout_ = nullptr;
  for (CRenderObject* object : owner_->models())
    if (object->name() == "SCENE2D" && backdrop_ == nullptr)
      backdrop_ = dynamic_cast<CPhotoBackdrop*>(object);
  for (CRenderObject* object : owner_->layoutObjects()) {
    if (object->name() == "LAYOUT2D") {
      layout_ = dynamic_cast<CLayout2D*>(object);
      break;
    }
  }
}

bool CPhotoViewMode::init() {
  CCommonViewMode::init();
  findPhotoObjects();
  reportMissing();
  placeSceneProxy();
  ensureCamera();
  camera_->setAngle(0, 180.0);
  camera_->setAngle(1, 0.0);
  camera_->fitToModel(model0_, 0, 0, 0);
  camera_->keepPlacement();
  return true;
}

CViewMode* CPhotoViewMode::clone(CDataModel* newOwner) const {
  auto* copy = new CPhotoViewMode(name_, newOwner);
  copy->assign(*this);
  copy->findPhotoObjects();
  copyProxiesTo(*copy, newOwner);
  copy->scene2DLoaded_ = scene2DLoaded_;
  return copy;
}

CViewMode& CPhotoViewMode::assign(const CViewMode& other) {
  CModelViewMode::assign(other);
  if (const auto* photo = dynamic_cast<const CPhotoViewMode*>(&other); photo && photo != this)
    photoFrustum_ = photo->photoFrustum_;
  return *this;
}

DoublePair CPhotoViewMode::naturalHalfSize() const {
  const double w = windowSize_.x > 0 ? windowSize_.x : 1;
  const double h = windowSize_.y > 0 ? windowSize_.y : 1;
  const double t = std::tan(viewCamera().fieldOfView * kPi / 360.0);
  if (w < h) return {t, t * h / w};
  return {t * w / h, t};
}

void CPhotoViewMode::updateFrustum() {
  const DoublePair& c = frustumCentre_;
  const DoublePair& r = frustumHalfSize_;
  photoFrustum_ = {c.x - r.x, c.y + r.y, c.x + r.x, c.y - r.y};
}

void CPhotoViewMode::readViewOptions() {
  CProfile& profile = *owner_->getProfile();
  options_.axisShown = readSwitch(profile, name_, "axis_state");
  options_.groundMeshShown = readSwitch(profile, name_, "ground_mesh_state");
  options_.skyBackground = false;
  options_.backSceneShown = false;
  floorShadow_ = false;
  modelShadow_ = false;
  if (modelProxy_ != nullptr) modelProxy_->setCentred(true);
  frustumHalfSize_ = naturalHalfSize();
  updateFrustum();
}

void CPhotoViewMode::setSceneProjection() {
  const CCamera& camera = viewCamera();
  const FrustumRect& f = photoFrustum_;
  glViewport(0, 0, windowSize_.x, windowSize_.y);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(f.left, f.right, f.bottom, f.top, camera.nearPlane, camera.farPlane);
  glMatrixMode(GL_MODELVIEW);
}

void CPhotoViewMode::setWindowSize(int width, int height) {
  // The user's scaling of the frustum stays relative to the natural size.
  const DoublePair before = naturalHalfSize();
  const double kx = before.x != 0 ? frustumHalfSize_.x / before.x : 1.0;
  const double ky = before.y != 0 ? frustumHalfSize_.y / before.y : 1.0;
  CViewMode::setWindowSize(width, height);
  const DoublePair after = naturalHalfSize();
  frustumHalfSize_ = {kx * after.x, ky * after.y};
  updateFrustum();
}

void CPhotoViewMode::changeProjectionAngle(double delta) {
  CViewMode::changeProjectionAngle(delta);
  const double t = std::tan(viewCamera().fieldOfView * kPi / 360.0);
  DoublePair& r = frustumHalfSize_;
  if (windowSize_.x < windowSize_.y) {
    r.y = r.x != 0 ? r.y / r.x * t : r.y;
    r.x = t;
  } else {
    r.x = r.y != 0 ? r.x / r.y * t : r.x;
    r.y = t;
  }
  updateFrustum();
  // The layout's polygon depends on the field of view.
  if (layout_ != nullptr) {
    layout_->releaseGL();
    layout_->buildDisplayLists(true);
  }
}

void CPhotoViewMode::preDraw() {
  loadScene2D();
  owner_->loadShadowPoints();
  if (backdrop_ != nullptr) backdrop_->drawBackdrop();
  glClear(GL_DEPTH_BUFFER_BIT);
  gl_passes::blending(true);
  if (layout_ != nullptr) layout_->drawLayout();
  gl_passes::blending(false);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void CPhotoViewMode::loadScene2D() {
  if (scene2DLoaded_) return;
  scene2DLoaded_ = true;
  CProfile& profile = *owner_->getProfile();
  int load = 0;
  profile.getInt(kSection, "LoadPosition", &load);
  if (load == 0) return;
  double v[18] = {};
  const char* keys[] = {"CtrlBKGRotOffsetX",   "CtrlBKGRotOffsetY",   "CtrlBKGRotOffsetZ",
                        "CtrlModelRotOffsetX", "CtrlModelRotOffsetY", "CtrlModelBKGRotOffsetZ",
                        "FrustumRectX",        "FrustumRectY",        "FrustumCentreX",
                        "FrustumCentreY",      "CurCamPositionX",     "CurCamPositionY",
                        "CurCamPositionZ",     "CurCamFocPosX",       "CurCamFocPosY",
                        "CurCamFocPosZ",       "CurCamDProjAngle",    "LightDirX"};
  for (int k = 0; k < 18; ++k) profile.getDouble(kSection, keys[k], &v[k]);
  double lightY = 0;
  profile.getDouble(kSection, "LightDirY", &lightY);
  int floor = 0, model = 0;
  profile.getInt(kSection, "RenderFloorShadow", &floor);
  profile.getInt(kSection, "RenderModelShadow", &model);
  for (int k = 0; k < 3; ++k) {
    if (sceneProxy_ != nullptr) sceneProxy_->setRotation(k, v[k]);
    if (modelProxy_ != nullptr) modelProxy_->setRotation(k, v[3 + k]);
  }
  frustumHalfSize_ = {v[6], v[7]};
  frustumCentre_ = {v[8], v[9]};
  if (camera_ != nullptr) {
    camera_->setPosition({v[10], v[11], v[12]});
    camera_->target = {v[13], v[14], v[15]};
    camera_->fieldOfView = v[16];
  }
  lightOffset_[0] = v[17];
  lightOffset_[1] = lightY;
  floorShadow_ = floor != 0;
  modelShadow_ = model != 0;
  updateFrustum();
}

void CPhotoViewMode::saveScene2D() {
  CProfile& profile = *owner_->getProfile();
  const CCamera& camera = viewCamera();
  auto rotation = [](const CRenderObject* object, int k) {
    return object != nullptr ? object->rotation(k) : 0.0;
  };
  const double values[] = {rotation(sceneProxy_.get(), 0),
                           rotation(sceneProxy_.get(), 1),
                           rotation(sceneProxy_.get(), 2),
                           rotation(modelProxy_.get(), 0),
                           rotation(modelProxy_.get(), 1),
                           rotation(modelProxy_.get(), 2),
                           frustumHalfSize_.x,
                           frustumHalfSize_.y,
                           frustumCentre_.x,
                           frustumCentre_.y,
                           camera.position().x,
                           camera.position().y,
                           camera.position().z,
                           camera.target.x,
                           camera.target.y,
                           camera.target.z,
                           camera.fieldOfView,
                           lightOffset_[0],
                           lightOffset_[1]};
  const char* keys[] = {"CtrlBKGRotOffsetX",
                        "CtrlBKGRotOffsetY",
                        "CtrlBKGRotOffsetZ",
                        "CtrlModelRotOffsetX",
                        "CtrlModelRotOffsetY",
                        "CtrlModelBKGRotOffsetZ",
                        "FrustumRectX",
                        "FrustumRectY",
                        "FrustumCentreX",
                        "FrustumCentreY",
                        "CurCamPositionX",
                        "CurCamPositionY",
                        "CurCamPositionZ",
                        "CurCamFocPosX",
                        "CurCamFocPosY",
                        "CurCamFocPosZ",
                        "CurCamDProjAngle",
                        "LightDirX",
                        "LightDirY"};
  for (std::size_t k = 0; k < std::size(keys); ++k)
    profile.setDouble(kSection, keys[k], &values[k]);
  const int floor = floorShadow_ ? 1 : 0, model = modelShadow_ ? 1 : 0;
  profile.setInt(kSection, "RenderFloorShadow", &floor);
  profile.setInt(kSection, "RenderModelShadow", &model);
}

bool CPhotoViewMode::handleArrow(int code, int modifiers) {
  for (const ArrowRow& row : kArrows) {
    if (row.code != code) continue;
    const ArrowStep& step = modifiers == glut::kShift  ? row.shift
                            : modifiers == glut::kCtrl ? row.ctrl
                            : modifiers == glut::kAlt  ? row.alt
                                                       : row.other;
    CRenderObject* model = modelProxy_.get();
    switch (step.change) {
      case Change::kModelX:
        if (model != nullptr) model->moveX(step.amount);
        break;
      case Change::kModelY:
        if (model != nullptr) model->moveY(step.amount);
        break;
      case Change::kModelZ:
        if (model != nullptr) model->moveZ(step.amount);
        break;
      case Change::kHalfX: frustumHalfSize_.x += step.amount; break;
      case Change::kHalfY: frustumHalfSize_.y += step.amount; break;
      case Change::kCentreX: frustumCentre_.x += step.amount; break;
      case Change::kCentreY: frustumCentre_.y += step.amount; break;
      case Change::kAngle: changeProjectionAngle(step.amount); break;
    }
    updateFrustum();
    return true;
  }
  return false;
}

void CPhotoViewMode::handleDrag(double dx, double dy, int modifiers) {
  CRenderObject* scene = sceneProxy_.get();
  CRenderObject* model = modelProxy_.get();
  if (modifiers == glut::kShift) {
    if (scene != nullptr) scene->spin(dx);
  } else if (modifiers == glut::kCtrl) {
    if (model != nullptr) {
      model->tilt(-dy);
      model->spin(dx);
    }
  } else if (modifiers == glut::kAlt) {
    lightOffset_[0] += 0.1 * dy;
    lightOffset_[1] -= 0.1 * dx;
  } else if (scene != nullptr) {
    scene->tilt(-dy);
    scene->spin(dx);
  }
}

void CPhotoViewMode::handleCommand(int command) {
  switch (command) {
    case kReset: reset(); break;
    case kAxis: options_.axisShown = !options_.axisShown; break;
    case kGroundMesh: options_.groundMeshShown = !options_.groundMeshShown; break;
    case kFloorShadow:
      floorShadow_ = !floorShadow_;
      if (floorShadow_) modelShadow_ = false;
      break;
    case kModelShadow:
      modelShadow_ = !modelShadow_;
      if (modelShadow_) floorShadow_ = false;
      break;
    default: break;
  }
}

int CPhotoViewMode::handleEvent(int code, double x, double y, int key, int modifiers, const int*) {
  const double angle = viewCamera().fieldOfView;
  switch (code) {
    case event::kWheelForward:
    case event::kWheelBackward:
      if (camera_ != nullptr)
        camera_->moveX((code == event::kWheelForward ? 1.0 : -1.0) *
                       (modifiers == glut::kShift ? 20.0 : 2.0));
      break;
    case event::kLeftDrag: handleDrag(x, y, modifiers); break;
    case event::kMiddleDrag:
      if (modifiers == glut::kShift) {
        frustumHalfSize_.x += kFrustumStep * x;
        frustumHalfSize_.y += kFrustumStep * y;
      } else {
        frustumCentre_.x -= kFrustumStep * x;
        frustumCentre_.y -= kFrustumStep * y;
      }
      updateFrustum();
      break;
    case event::kHome: reset(); break;
    case event::kInsert: owner_->setViewMode(modeName::kShadowEdit); break;
    case event::kCharacter:
      if (key == 'S' || key == 's') owner_->setViewMode(modeName::kShadowEdit);
      break;
    case event::kDelete: owner_->resetShadowPoints(); break;
    case event::kMenu: handleCommand(key); break;
    default: handleArrow(code, modifiers); break;
  }
  char text[64];
  std::snprintf(text, sizeof text, "Camera projecting angle: %6.2lf", angle);
  if (glutApplication() != nullptr) glutApplication()->setStatusText(text);
  return 0;
}

void CPhotoViewMode::reset() {
  CViewMode::reset();
  if (sceneProxy_ != nullptr) sceneProxy_->resetPlacement();
  if (modelProxy_ != nullptr) modelProxy_->resetPlacement();
  lightOffset_[0] = lightOffset_[1] = 10.0;
  readViewOptions();
}

void CPhotoViewMode::reloadResources() {
  if (model0_ != nullptr) model0_->loadResources();
  if (backdrop_ != nullptr) backdrop_->loadResources();
  for (CRenderObject* model : extraModels_) model->loadResources();
  if (model0_ != nullptr) model0_->buildDisplayLists(false);
  if (backdrop_ != nullptr) backdrop_->buildDisplayLists(false);
  for (CRenderObject* model : extraModels_) model->buildDisplayLists(false);
  if (scene_ != nullptr) {
    scene_->setEnabled(false);
    scene_->buildDisplayLists(false);
  }
  if (layout_ != nullptr) layout_->buildDisplayLists(false);
}

}  // namespace vz
