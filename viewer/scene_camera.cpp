// The cameras of the scene: placement, turns, walking, the field of view and
// the first placement that fits a model into the view.
#include <cmath>

#include "viewer/scene_math.h"
#include "viewer/scene_object.h"

namespace vz {
namespace {

constexpr double kCameraTurnLimit = 10.0;
constexpr double kTargetDistance = 5.0;

// True only when all three components are close to the value, so a scale such as (1, 1, 2) is not
// mistaken for no change.
bool allWithin(const Vector3& f, double value) {
  auto near = [value](double c) { return std::fabs(c - value) <= kScaleEpsilon; };
  return near(f.x) && near(f.y) && near(f.z);
}

}  // namespace

bool CCamera::load(const std::string&) {
  readPlacement(true);
  updateTarget();
  return true;
}

CRenderObject* CCamera::clone(CDataModelBase* newOwner) const {
  auto* copy = new CCamera(*this);
  copy->setOwner(newOwner);
  return copy;
}

void CCamera::applyScale(const Vector3& f) {
  if (allWithin(f, 0.0) || allWithin(f, 1.0)) return;
  if (f.x > kScaleLimit || f.y > kScaleLimit || f.z > kScaleLimit) return;
  CRenderObject::applyScale(f);
  updateTarget();  // the target stays five units ahead of the moved eye
}

void CCamera::setAngle(int axis, double degrees) {
  CRenderObject::setAngle(axis, degrees);
  applyEyeHeight();
  updateTarget();
}

void CCamera::resetPlacement() {
  CRenderObject::resetPlacement();
  fieldOfView = 45.0;
  nearPlane = 1.0;
  farPlane = 90000.0;
  applyEyeHeight();
  updateTarget();
}

// The step is clamped before rangeFactor_ multiplies it, so a factor above 1 can still turn
// further than the limit. fmod keeps the sign: -355 with a turn of -10 becomes -5.
void CCamera::spin(double delta) {
  const double d = std::fmin(kCameraTurnLimit, std::fmax(-kCameraTurnLimit, delta));
  setAngle(0, std::fmod(angles_.x + d * rangeFactor_, 360.0));
}

void CCamera::tilt(double delta) {
  const double d = std::fmin(kCameraTurnLimit, std::fmax(-kCameraTurnLimit, delta));
  setAngle(1, std::fmod(angles_.y + d * rangeFactor_, 360.0));
}

// The heading is in radians. The pitch takes no part, so looking up or down does not shorten a
// step.
void CCamera::walk(double heading, double distance) {
  position_.x += std::cos(heading) * distance * rangeFactor_;
  position_.y += std::sin(heading) * distance * rangeFactor_;
  applyEyeHeight();
  updateTarget();
}

void CCamera::moveX(double distance) { walk(angle(0, true), distance); }

void CCamera::moveY(double distance) { walk(angle(0, true) + kPi / 2, distance); }

void CCamera::moveZ(double distance) {
  position_.z += distance;
  applyEyeHeight();
  updateTarget();
}

void CCamera::applyEyeHeight() { position_.z += range_; }

// The target is derived from position and angles, so code that changes either must call this
// afterwards. Heading 90 and pitch 0 degrees give (x, y + 5, z).
void CCamera::updateTarget() {
  const double h = angle(0, true), p = angle(1, true);
  target = {position_.x + kTargetDistance * std::cos(h) * std::cos(p),
            position_.y + kTargetDistance * std::sin(h) * std::cos(p),
            position_.z + kTargetDistance * std::sin(p)};
}

void CCamera::zoom(double delta) {
  // A delta of exactly 999 means return to 45 degrees; any other is added and held within 10 to
  // 110, so 45 + 80 gives 110.
  if (delta == 999.0) {
    fieldOfView = 45.0;
    return;
  }
  fieldOfView = std::fmin(110.0, std::fmax(10.0, fieldOfView + delta));
}

void CCamera::fitToModel(CRenderObject* model, double a, double b, double maxHeight) {
  // Only a camera still exactly at the origin is placed; otherwise just the last two calls run.
  if (model != nullptr && position_.x == 0 && position_.y == 0 && position_.z == 0) {
    const Extent& e = model->extent();
    // The angle is half the field of view in radians: at 45 degrees a radius of 10 gives 10 /
    // tan(22.5 degrees), about 24.1.
    const double d = e.radius / std::tan(fieldOfView * kPi / 360.0);
    const double heading = std::fmod(angle(0, true) + kPi, 360.0);
    position_ = {d * std::cos(heading), d * std::sin(heading), (e.maximum.z - e.minimum.z) / 2.0};
    if (a != 0 || b != 0 || maxHeight != 0) {
      const Vector3 s = model->scale();
      if (s.z != 0 && position_.z / s.z >= maxHeight) position_.z = maxHeight * s.z;
    }
  }
  applyEyeHeight();
  updateTarget();
}

}  // namespace vz
