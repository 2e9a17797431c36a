#pragma once
// Small vector helpers and limits shared by the scene objects.
#include <cmath>

#include "viewer/model_data.h"

namespace vz {

constexpr double kPi = 3.14159265358979323846;
// A scale component this close to 0 counts as not given, this close to 1
// as no change.
constexpr double kScaleEpsilon = 0.00001;
// A common scale beyond this on any axis is taken as a fault and ignored.
constexpr double kScaleLimit = 10000.0;

inline Vector3 scaled(const Vector3& v, const Vector3& f) {
  return {v.x * f.x, v.y * f.y, v.z * f.z};
}

inline double& component(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
inline double component(const Vector3& v, int axis) {
  return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// What is left of the common scale once a model holds its own: the
// quotient on every axis where the own scale is given.
inline Vector3 remainingScale(const Vector3& common, const Vector3& own) {
  auto rest = [](double c, double o) { return o != 0 ? c / o : c; };
  return {rest(common.x, own.x), rest(common.y, own.y), rest(common.z, own.z)};
}

}  // namespace vz
