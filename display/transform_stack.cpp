// The transformation stack record, its reset and flags, and the apply
// operations.
#include "display/transform_stack.h"

#include <algorithm>

#include "base/engine_reset.h"
#include "commands/circle_construction.h"
#include "database/int_stacks.h"
#include "display/view_transforms.h"
#include "geometry/plane_space.h"
#include "geometry/transforms.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"

using namespace yv::transform;

namespace {

// Program start: every matrix the identity, every flag off.
Transform_Stack_Record startStack() {
  // The braces clear the flags but also leave the matrices all zero, which would send every point
  // to the origin, so each is then made the identity.
  Transform_Stack_Record s{};
  for (double* m : s.matrix) Identity_Matrix_4x4(m);
  return s;
}

// The flag code each pair answers to, pair p at index p - 1.
constexpr int kFlagCodes[kPairs] = {4, 6, 7, 5, 3};

// Transformation k through the flag that owns it.
void applyWhenOn(int k, int on, double& x, double& y, double& z) {
  if (on != 0) Transform_Point_4x4(yv::transformMatrix(k), x, y, z);
}

// Transformations 3 and 4 both give pair 2. This holds for k up to 10 only: 11 would give pair 6,
// past the end of pairOn, so 11 and 12 go through furtherOn.
void applyPair(int k, double& x, double& y, double& z) {
  applyWhenOn(k, yv::transformPairOn((k + 1) / 2), x, y, z);
}

}  // namespace

YV_ENGINE_RECORD(Transform_Stack_Record, Transform_Stack, startStack());

void Reset_Transforms() {
  Transform_Stack.angleOverride = 0;
  Transform_Stack.spareWord = 0;
  Circle_Construction_Common.workingPlane = 0;
  std::fill(std::begin(Transform_Stack.pairOn), std::end(Transform_Stack.pairOn), 0);
  // Stops before transformation 11, and furtherOn is not cleared above either, so that flag and
  // its matrices stay in step.
  for (int k = 1; k < kFirstFurther; ++k) Identity_Matrix_4x4(yv::transformMatrix(k));
}

// The argument is a flag code, not a pair number: code 7 is found at index 2 and returns the flag
// of pair 3. An unknown code reads as off.
int Transform_Flag(int pair) {
  const int* code = std::find(std::begin(kFlagCodes), std::end(kFlagCodes), pair);
  if (code == std::end(kFlagCodes)) return 0;
  return Transform_Stack.pairOn[code - std::begin(kFlagCodes)];
}

void Apply_Transform_1(double& x, double& y, double& z) { applyPair(1, x, y, z); }

// After the step back to model space the point may also be projected along a fixed direction onto
// a plane. That depends on projectionOn alone, so it happens even when pair 1 is off.
void Apply_Transform_2(double& x, double& y, double& z) {
  applyPair(2, x, y, z);
  const Local_Axes_State_Record& axes = Local_Axes_State;
  if (axes.projectionOn == 0) return;
  const double* plane = axes.projectionPlane;
  const double* d = axes.projectionDirection;
  int parallel = 0;
  Intersect_Line_Plane(plane[0], plane[1], plane[2], plane[3], x, y, z, d[0], d[1], d[2], x, y, z,
                       parallel);
}

void Apply_Transform_3(double& x, double& y, double& z) { applyPair(3, x, y, z); }
void Apply_Transform_4(double& x, double& y, double& z) { applyPair(4, x, y, z); }
void Apply_Transform_5(double& x, double& y, double& z) { applyPair(5, x, y, z); }
void Apply_Transform_6(double& x, double& y, double& z) { applyPair(6, x, y, z); }
void Apply_Transform_7(double& x, double& y, double& z) { applyPair(7, x, y, z); }
void Apply_Transform_8(double& x, double& y, double& z) { applyPair(8, x, y, z); }
void Apply_Transform_9(double& x, double& y, double& z) { applyPair(9, x, y, z); }
void Apply_Transform_10(double& x, double& y, double& z) { applyPair(10, x, y, z); }

void Apply_Transform_11(double& x, double& y, double& z) {
  applyWhenOn(11, Transform_Stack.furtherOn, x, y, z);
}

void Apply_Transform_12(double& x, double& y, double& z) {
  applyWhenOn(12, Transform_Stack.furtherOn, x, y, z);
}

// Zero or more saves the text pair's flag and switches it off; a negative value restores it. Calls
// must be balanced, and whatever else is pushed on the integer stack in between must be popped
// first. The flag's old value is saved, so nested calls leave an already suspended pair off until
// the outermost restore.
void Suspend_Text_Transform(int value) {
  int& on = yv::transformPairOn(kTextPair);
  if (value >= 0) {
    Push_Int(on);
    on = 0;
  } else {
    Pop_Int(on);
  }
}

// Code that applies transformations 1 and 2 now follows the dimension's plane. This is a copy: it
// overwrites what pair 1 held, and later changes to pair 3 do not reach it.
void Use_Dimension_Transform() {
  yv::transformPairOn(kCirclePair) = yv::transformPairOn(kDimensionPair);
  std::copy_n(yv::transformMatrix(5), kMatrixWords, yv::transformMatrix(1));
  std::copy_n(yv::transformMatrix(6), kMatrixWords, yv::transformMatrix(2));
}
