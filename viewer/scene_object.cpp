#include "viewer/scene_object.h"

#include <cmath>
#include <cstdio>

#include "viewer/data_model.h"
#include "viewer/file_path.h"
#include "viewer/model_loader.h"

namespace vz {
namespace {

constexpr double kScaleEpsilon = 0.00001;
constexpr double kScaleLimit = 10000.0;

// A model's own scale: none given is 1; a missing y or z follows x.
Vector3 ownScale(double s[3]) {
  if (s[0] == 0 && s[1] == 0 && s[2] == 0) return {1, 1, 1};
  const double x = std::fabs(s[0]) <= kScaleEpsilon ? 1.0 : s[0];
  const double y = std::fabs(s[1]) <= kScaleEpsilon ? x : s[1];
  const double z = std::fabs(s[2]) <= kScaleEpsilon ? x : s[2];
  return {x, y, z};
}

}  // namespace

CObject3D::CObject3D(std::string name, CDataModelBase* owner)
    : name_(std::move(name)), owner_(owner) {
  if (owner_ != nullptr && owner_->getProfile() != nullptr) profile_.assign(*owner_->getProfile());
}

void CObject3D::setAngle(int axis, double degrees) {
  double* angles[3] = {&angles_.x, &angles_.y, &angles_.z};
  if (axis >= 0 && axis <= 2) *angles[axis] = std::fmod(degrees, 360.0);
}

void CObject3D::readPlacement(bool read) {
  if (!read) return;
  double position[3] = {0, 0, 0};
  profile_.getDouble3(name_, "position", position);
  position_ = {position[0], position[1], position[2]};
  double* angles[3] = {&angles_.x, &angles_.y, &angles_.z};
  for (const char* key : {"direction", "direction2", "direction3"}) {
    double direction[3] = {0, 0, 0};
    profile_.getDouble3(name_, key, direction);
    for (int axis = 0; axis < 3; ++axis)
      if (direction[axis] != 0) *angles[axis] = std::fmod(direction[axis], 360.0);
  }
}

double CObject3D::angle(int axis) const {
  const double angles[3] = {angles_.x, angles_.y, angles_.z};
  return axis >= 0 && axis <= 2 ? angles[axis] : 0.0;
}

bool CModel::load(const std::string& fileName) {
  if (!fileName.empty()) {
    loadFile(fileName);
    return true;
  }
  std::string animation;
  profile_.getString(name_, "animation", animation);
  if (!animation.empty()) {
    YV_PENDING();  // animated frames come with the scene's models
    return true;
  }
  // A relative model name is taken beside the configuration the viewer was
  // given, not beside its working copy in the private temporary folder.
  const std::string& source = configurationPaths().source;
  std::string file;
  profile_.getFilePath(name_, "model", file, source.empty() ? profile_.iniFile() : source);
  if (toLower(pathExtension(file)) == "kym") {
    YV_PENDING();  // model lists come with the scene's models
    return true;
  }
  loadFile(file);
  return true;
}

void CModel::loadFile(const std::string& file) {
  loadedFile_ = file;
  const bool loaded = loadModelFile(data_, file);
  if (!loaded) {
    // A file that opened but did not read shows the built-in box too, as a
    // missing one does, never what part of it was read.
    data_ = ModelData();
    CM3DSLoader("defModel").loadDefaultModel(data_);
  }
  extent_.computeExtent(data_);
  if (loaded) {
    double s[3] = {0, 0, 0};
    profile_.getDouble3(name_, "scale", s);
    scaleFactor_ = ownScale(s);
  } else {
    loadedFile_ = "defModel";
    scaleFactor_ = {1, 1, 1};
  }
  writeTrace(loadedFile_);
}

void CModel::writeTrace(const std::string& path) {
  int traceInfo = 0;
  profile_.getInt(name_, "traceInfo", &traceInfo);
  if (traceInfo == 0) return;
  const std::string name = pathName(path) + ".xml";
  std::FILE* file = std::fopen(name.c_str(), "w");
  if (file == nullptr) return;
  data_.writeXml(file);
  std::fclose(file);
}

void CModel::applyScale(const Vector3& f) {
  const Vector3& s = scaleFactor_;
  const bool own = s.x != 0 || s.y != 0 || s.z != 0;
  const Vector3 g = own ? Vector3{s.x * f.x, s.y * f.y, s.z * f.z} : f;
  if (g.x > kScaleLimit || g.y > kScaleLimit || g.z > kScaleLimit) return;
  auto nearOne = [](double c) { return std::fabs(c - 1.0) <= kScaleEpsilon; };
  if (nearOne(g.x) && nearOne(g.y) && nearOne(g.z)) return;
  scaleFactor_ = g;
  for (int i = 0; i < data_.numObjects; ++i) data_.objects[i].scaleVertices(g.x, g.y, g.z);
}

CRenderObject* CModel::clone(CDataModelBase* newOwner) const {
  auto* copy = new CModel(*this);
  copy->setOwner(newOwner);
  return copy;
}

bool CCamera::load(const std::string&) {
  readPlacement(true);
  keepPlacement();
  updateTarget();
  return true;
}

void CCamera::applyScale(const Vector3& f) {
  auto all = [&f](auto test) { return test(f.x) && test(f.y) && test(f.z); };
  if (all([](double c) { return std::fabs(c) <= kScaleEpsilon; })) return;
  if (f.x > kScaleLimit || f.y > kScaleLimit || f.z > kScaleLimit) return;
  if (all([](double c) { return std::fabs(c - 1.0) <= kScaleEpsilon; })) return;
  scaleFactor_ = f;
  for (Vector3* p : {&position_, &initialPosition_}) *p = {p->x * f.x, p->y * f.y, p->z * f.z};
  updateTarget();
}

CRenderObject* CCamera::clone(CDataModelBase* newOwner) const {
  auto* copy = new CCamera(*this);
  copy->setOwner(newOwner);
  return copy;
}

void CCamera::zoom(double delta) {
  if (delta == 999.0) {
    fieldOfView = 45.0;
    return;
  }
  fieldOfView = std::fmin(110.0, std::fmax(10.0, fieldOfView + delta));
}

void CCamera::fitToModel(const CRenderObject* model, double a, double b, double maxHeight) {
  constexpr double kPi = 3.14159265358979323846;
  if (model != nullptr && position_.x == 0 && position_.y == 0 && position_.z == 0) {
    const Extent& e = model->extent();
    const double d = e.radius / std::tan(fieldOfView * kPi / 360.0);
    const double heading = std::fmod(angles_.x * kPi / 180.0 + kPi, 360.0);
    position_ = {d * std::cos(heading), d * std::sin(heading), (e.maximum.z - e.minimum.z) / 2.0};
    if (a != 0 || b != 0 || maxHeight != 0) {
      const Vector3 s = model->scale();
      if (s.z != 0 && position_.z / s.z >= maxHeight) position_.z = maxHeight * s.z;
    }
  }
  updateTarget();
}

void CCamera::updateTarget() {
  constexpr double kRadians = 3.14159265358979323846 / 180.0;
  const double h = angles_.x * kRadians, p = angles_.y * kRadians;
  target = {position_.x + 5 * std::cos(h) * std::cos(p),
            position_.y + 5 * std::sin(h) * std::cos(p), position_.z + 5 * std::sin(p)};
}

void CCamera::moveX(double distance) {
  constexpr double kRadians = 3.14159265358979323846 / 180.0;
  position_.x += std::cos(angles_.x * kRadians) * distance * rangeFactor;
  position_.y += std::sin(angles_.x * kRadians) * distance * rangeFactor;
  updateTarget();
}

void CCamera::moveZ(double distance) {
  position_.z += distance;
  updateTarget();
}

void CCamera::keepPlacement() {
  initialPosition_ = position_;
  initialAngles_ = angles_;
}

void CCamera::resetPlacement() {
  position_ = initialPosition_;
  angles_ = initialAngles_;
  fieldOfView = 45.0;
  nearPlane = 1.0;
  farPlane = 90000.0;
  updateTarget();
}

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
