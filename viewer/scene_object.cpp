/*
 * Implements the state shared by the scene's objects: placement and angles read from a profile
 * section, the extent and its scaling, and the hand-over of model faces to the list compiler and
 * shadow builder. CRenderObject adds a second, interactive pose and a kept initial one, and its
 * overrides run the base method first, then bring the extra fields into line. The factory at the
 * end picks a class by section name and only constructs it; loading is a separate call.
 */
#include "viewer/scene_object.h"

#include <cmath>
#include <cstring>

#include "viewer/data_model.h"
#include "viewer/face_compiler.h"
#include "viewer/scene_math.h"
#include "viewer/view_mode.h"

namespace vz {

CObject3D::CObject3D(std::string name, CDataModelBase* owner)
    : name_(std::move(name)), owner_(owner) {
  if (owner_ != nullptr && owner_->getProfile() != nullptr) profile_.assign(*owner_->getProfile());
}

// Works on the present values, so repeated calls compound while scaleFactor_ holds just the last
// factor. Both radii are measured again from the scaled corners, because the axes may have
// different factors: half sides 3, 4 and 12 give planRadius 5 and radius 13.
void CObject3D::applyScale(const Vector3& f) {
  scaleFactor_ = f;
  Extent& e = extent_;
  for (Vector3* corner : {&e.maximum, &e.minimum, &e.centre}) *corner = scaled(*corner, f);
  const double dx = (e.maximum.x - e.minimum.x) / 2;
  const double dy = (e.maximum.y - e.minimum.y) / 2;
  const double dz = (e.maximum.z - e.minimum.z) / 2;
  e.planRadius = std::sqrt(dx * dx + dy * dy);
  e.radius = std::sqrt(dx * dx + dy * dy + dz * dz);
  position_ = scaled(position_, f);
}

Vector3 CObject3D::scale() {
  double s[3] = {0, 0, 0};
  profile_.getDouble3(name_, "scale", s);
  // Uses the virtual extent(), so an override's box counts. With radius 25 the fit is 2, and
  // "scale" values 0, 3, 0 give 2, 3, 2: z follows x, not y.
  const double fit = 50.0 / extent().radius;
  if (s[0] == 0 && s[1] == 0 && s[2] == 0) return {fit, fit, fit};
  const double x = std::fabs(s[0]) <= kScaleEpsilon ? fit : s[0];
  const double y = std::fabs(s[1]) <= kScaleEpsilon ? x : s[1];
  const double z = std::fabs(s[2]) <= kScaleEpsilon ? x : s[2];
  return {x, y, z};
}

void CObject3D::setAngle(int axis, double degrees) {
  if (axis >= 0 && axis <= 2) component(angles_, axis) = std::fmod(degrees, 360.0);
}

void CObject3D::readPlacement(bool read) {
  if (!read) return;
  double position[3] = {0, 0, 0};
  profile_.getDouble3(name_, "position", position);
  position_ = {position[0], position[1], position[2]};
  const char* keys[3] = {"direction", "direction2", "direction3"};
  for (int key = 0; key < 3; ++key) {
    double direction[3] = {0, 0, 0};
    profile_.getDouble3(name_, keys[key], direction);
    for (int axis = 0; axis < 3; ++axis) {
      // A zero component leaves the angle as it was, so a later key cannot turn an earlier angle
      // back to 0. Direction z 30 followed by direction2 z 90 ends at 90 with both flags set; 360
      // folds to 0 but still sets its flag.
      if (direction[axis] == 0) continue;
      component(angles_, axis) = std::fmod(direction[axis], 360.0);
      directionGiven_[key][axis] = 1;
    }
  }
}

double CObject3D::angle(int axis, bool radians) const {
  if (axis < 0 || axis > 2) return 0.0;
  const double degrees = component(angles_, axis);
  return radians ? degrees * kPi / 180.0 : degrees;
}

// Copies field by field because the defaulted operator= would take owner_ as well. A new field of
// the class has to be added here too.
void CObject3D::assign(const CObject3D& other) {
  if (&other == this) return;
  profile_.assign(other.profile_);
  extent_.assign(other.extent_);
  name_ = other.name_;
  enabled_ = other.enabled_;
  position_ = other.position_;
  angles_ = other.angles_;
  std::memcpy(directionGiven_, other.directionGiven_, sizeof directionGiven_);
  scaleFactor_ = other.scaleFactor_;
}

// Sorts the faces for this single group on each call; code that makes many lists from one frame
// sorts once and calls compileGroupFaces.
unsigned CObject3D::compileFaces(const ModelData& data, int group, bool skipBelowGround,
                                 int transparency, int renderMode) {
  return compileGroupFaces(data, FaceGroups(data, group), group, skipBelowGround, transparency,
                           renderMode);
}

unsigned CObject3D::compileGroupFaces(const ModelData& data, const FaceGroups& groups, int group,
                                      bool skipBelowGround, int transparency, int renderMode) {
  // Without a current view the background is black.
  Colour4 background;
  // Read afresh for each list: CModel::buildDisplayLists turns the view's background white around
  // its monochrome compilations, so a cached colour would be wrong there.
  CViewMode** mode = owner_ != nullptr ? owner_->currentViewMode() : nullptr;
  if (mode != nullptr && *mode != nullptr) background = (*mode)->backgroundColour();
  FaceCompiler compiler(background, position_);
  return compiler.compile(data, groups, group, skipBelowGround, transparency, renderMode);
}

void CObject3D::collectShadowPolygons(ShadowVolume& volume, const ModelData& data, int group,
                                      int transparency) {
  collectGroupShadow(volume, data, FaceGroups(data, group), group, transparency);
}

// No light direction enters here; CModel::drawShadowVolumes supplies it when drawing, which lets
// one collected volume serve a moving light.
void CObject3D::collectGroupShadow(ShadowVolume& volume, const ModelData& data,
                                   const FaceGroups& groups, int group, int transparency) {
  volume.buildShadowVolume(shadowMeshes(data, groups, group, transparency));
}

void CRenderObject::applyScale(const Vector3& f) {
  CObject3D::applyScale(f);
  // The range follows the z factor. The initial values are scaled along with the current ones so
  // that resetPlacement returns to a pose in the same units.
  range_ *= f.z;
  initialRange_ *= f.z;
  for (Vector3* p : {&offset_, &currentPosition_, &initialPosition_}) *p = scaled(*p, f);
}

void CRenderObject::setAngle(int axis, double degrees) {
  CObject3D::setAngle(axis, degrees);
  // The drawing rotation is the negated angle: 90 degrees is stored as -90.
  if (axis >= 0 && axis <= 2) rotation_[axis] = std::fmod(-degrees, 360.0);
}

void CRenderObject::readPlacement(bool read) {
  CObject3D::readPlacement(read);
  if (!read) return;
  // Needs the base call above, which has just filled position_ and angles_; these become the pose
  // resetPlacement restores.
  initialPosition_ = position_;
  initialAngles_ = angles_;
  for (int k = 0; k < 3; ++k) rotation_[k] = -component(angles_, k);
  initialRange_ = range_;
  currentPosition_ = position_;
}

void CRenderObject::assign(const CObject3D& other) {
  CObject3D::assign(other);
  const auto* render = dynamic_cast<const CRenderObject*>(&other);
  // A source that is not a CRenderObject hands over its base state alone, and the interactive
  // fields here stay as they were.
  if (render == nullptr || render == this) return;
  range_ = render->range_;
  initialRange_ = render->initialRange_;
  rangeFactor_ = render->rangeFactor_;
  initialPosition_ = render->initialPosition_;
  offset_ = render->offset_;
  offsetActive_ = render->offsetActive_;
  currentPosition_ = render->currentPosition_;
  std::memcpy(rotation_, render->rotation_, sizeof rotation_);
  initialAngles_ = render->initialAngles_;
}

void CRenderObject::resetPlacement() {
  currentPosition_ = position_ = initialPosition_;
  offset_ = {0, 0, 0};
  offsetActive_ = false;
  angles_ = initialAngles_;
  for (int k = 0; k < 3; ++k) rotation_[k] = -component(angles_, k);
  range_ = initialRange_;
}

// Takes position_, not currentPosition_, so a shift made by CModel::moveX alone is not kept. The
// initial range stays too.
void CRenderObject::keepPlacement() {
  initialPosition_ = position_;
  initialAngles_ = angles_;
}

std::array<int, 3> CRenderObject::offsetFlags() const {
  return {offset_.x != 0 ? 1 : 0, offset_.y != 0 ? 1 : 0, offset_.z != 0 ? 1 : 0};
}

// Any unrecognised name becomes a model, so unlike createLight and createLayout this does not
// return null. The caller receives a new object to delete.
CRenderObject* CSceneObjectFactory::createObject(const std::string& name, CDataModelBase* owner) {
  if (name == "SCENE3D") return new CEnvironment(name, owner);
  if (name == "SCENE2D") return new CPhotoBackdrop(name, owner);
  return new CModel(name, owner);
}

CRenderObject* CSceneObjectFactory::createCamera(const std::string& name, CDataModelBase* owner) {
  return new CCamera(name, owner);
}

CRenderObject* CSceneObjectFactory::createLight(const std::string& name, CDataModelBase* owner) {
  if (name == "ENVLIGHT") return new CEnvLight(name, owner);
  if (name == "TORCH") return new CTorch(name, owner);
  return nullptr;
}

CRenderObject* CSceneObjectFactory::createLayout(const std::string& name, CDataModelBase* owner) {
  if (name == "LAYOUT2D") return new CLayout2D(name, owner);
  return nullptr;
}

}  // namespace vz
