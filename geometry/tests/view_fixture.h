#pragma once
// Shared set-up of the view tests: a fresh 3D view reset, and a viewport
// given its own eye, target and up.
#include <gtest/gtest.h>

#include <algorithm>

#include "geometry/matrices.h"
#include "geometry/tests/kernel_fixture.h"

#include "geometry/view_projection.h"
#include "geometry/view_records.h"

namespace yv::test {

// Viewport n looks from eye to target with the given up and mode, and is made
// current, in the order every view change follows.
inline void setViewport(int n, const double* eye, const double* target, const double* up,
                        int mode) {
  auto& v = View3D_State;
  const int i = n - 1;
  for (int c = 0; c < 3; ++c) {
    v.View3D_Eye_Table[kEyeX + c][i] = eye[c];
    v.View3D_Eye_Table[kTargetX + c][i] = target[c];
    v.View3D_Eye_Table[kUpX + c][i] = up[c];
  }
  Build_View_Matrix(eye[0], eye[1], eye[2], target[0], target[1], target[2], up[0], up[1], up[2],
                    v.viewportMatrix[i], v.viewportEyeDistance[i]);
  double det = 0;
  int error = 0;
  std::copy(v.viewportMatrix[i], v.viewportMatrix[i] + kMatrixWords, v.viewportInverse[i]);
  Invert_Matrix(4, v.viewportInverse[i], 4, det, error);
  v.viewportMode[n] = mode;
  v.viewportMode[0] = kNoCurrentViewport;
  Select_View(n);
}

// Eye, target and up of a standard view at eye distance d.
struct Look {
  double eye[3];
  double target[3];
  double up[3];
};

class ViewTest : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    resetView3D();
  }
  void TearDown() override { resetView3D(); }
  static void look(int n, const Look& l, int mode) { setViewport(n, l.eye, l.target, l.up, mode); }
};

}  // namespace yv::test
