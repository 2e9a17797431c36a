/*
 * Keeps the current local axes as a pair of inverse matrices plus an on flag, and converts points
 * between local, world and view coordinates. Set_Local_Axes first pushes the old state through
 * Save_Local_Axes, then installs the new axes; Save_Local_Axes(2) steps back. While the flag is 0
 * the conversions leave points unchanged.
 */
#include "geometry/local_axes.h"

#include <cstring>

#include "database/int_stacks.h"
#include "database/point_store.h"
#include "display/view_transforms.h"
#include "geometry/matrices.h"
#include "geometry/space_vectors.h"
#include "geometry/transforms.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"

namespace {

Local_Axes_State_Record& la() { return Local_Axes_State; }

void copyMatrix(double* to, const double* from) {
  std::memcpy(to, from, sizeof(double) * yv::kMatrixWords);
}

// The combined matrix lets Project_Local_Point go from local to view coordinates in one transform.
void refreshLocalToView() {
  Matrix_Multiply_4x4(la().localToView, la().localToWorld, View3D_State.currentMatrix);
}

}  // namespace

namespace yv {

void resetLocalAxes() {
  Identity_Matrix_4x4(la().localToView);
  Identity_Matrix_4x4(la().localToWorld);
  Identity_Matrix_4x4(la().worldToLocal);
  la().on = 0;
}

}  // namespace yv

// Mode 0 only switches the axes off and leaves the stack alone. Mode 2 pops if the axes are on;
// any other case pushes and switches them on. The pops must mirror the pushes in reverse: flag,
// localToWorld, worldToLocal.
void Save_Local_Axes(int mode) {
  if (mode == 2 && la().on != 0) {
    Pop_Int(la().on);
    yv::popMatrix(la().localToWorld);
    yv::popMatrix(la().worldToLocal);
  } else if (mode != 0) {
    yv::pushMatrix(la().worldToLocal);
    yv::pushMatrix(la().localToWorld);
    Push_Int(la().on);
    la().on = 1;
  } else {
    la().on = 0;
  }
}

int Set_Local_Axes(double x0, double y0, double z0, double a1, double a2, double a3,
                   const double* axes3, int code) {
  if (code < yv::kAxesResetBelow && la().on == 0) return 0;
  // Read before the save, which sets the flag to 1.
  const int wasOn = la().on;
  Save_Local_Axes(1);
  int status = 0;
  if (code < yv::kAxesResetBelow) {
    yv::resetLocalAxes();
    la().on = 1;
    if (code == yv::kAxesKeepOn) return 0;
    la().on = 0;
  } else {
    double frame[yv::kMatrixWords];
    // Starting from the current axes means that a code matching no case below installs them again.
    copyMatrix(frame, la().localToWorld);
    if (code == yv::kAxesFromAngles) {
      Build_Transform_Matrix(1.0, 1.0, 1.0, x0, y0, z0, a1, a2, a3, frame);
    } else if (code == yv::kAxesFromFrame) {
      if (axes3 == nullptr) {
        status = 1;
      } else {
        Matrix_From_Axes(x0, y0, z0, axes3, frame);
      }
    } else if (code < 0) {
      // Stored axes numbers come from drawings, macros and programs: only
      // the numbers of the table are taken.
      const int number = -code;
      // Table numbers start at 1, so number 3 reads storedAxes[2].
      if (number >= 1 && number <= yv::kStoredAxesCount) {
        copyMatrix(frame, la().storedAxes[number - 1]);
      } else {
        status = 1;
      }
    }
    double inverse[yv::kMatrixWords];
    // The inverse is built aside, so a frame that cannot be inverted is refused before either
    // matrix changes and the two stay a matching pair. After a refusal with axes already on, the
    // previous ones remain in force.
    if (status == 0 && yv::invertMatrix4x4(frame, inverse) != 0) status = 1;
    if (status == 0) {
      copyMatrix(la().localToWorld, frame);
      copyMatrix(la().worldToLocal, inverse);
    } else if (wasOn == 0) {
      // Refused while off: the world axes, so that points pass unchanged
      // until the caller steps back.
      Identity_Matrix_4x4(la().localToWorld);
      Identity_Matrix_4x4(la().worldToLocal);
    }
    refreshLocalToView();
    // Set after a refusal too: the old state was pushed either way, so the caller steps back in
    // the same manner.
    la().on = 1;
  }
  Select_View(View3D_State.viewportMode[0]);
  return status;
}

void Local_To_World(double& x, double& y, double& z) {
  if (la().on != 0) Transform_Point_4x4(la().localToWorld, x, y, z);
}

void World_To_Local(double& x, double& y, double& z) {
  if (la().on != 0) Transform_Point_4x4(la().worldToLocal, x, y, z);
}

int Local_Axes_On() { return la().on; }

// With the axes off, a 3D view applies its own matrix; otherwise x and y pass straight through as
// u and v.
void Project_Local_Point(double x, double y, double z, double& u, double& v) {
  double px = x, py = y, pz = z;
  if (la().on != 0) {
    Transform_Point_4x4(la().localToView, px, py, pz);
  } else if (yv::viewIs3D()) {
    Transform_Point_4x4(View3D_State.currentMatrix, px, py, pz);
  }
  u = px;
  v = py;
}

void Get_Point_Local(int n, double& x, double& y, double& z) {
  Get_Point_Xyz(n, x, y, z);
  World_To_Local(x, y, z);
}

void Get_Point_Transformed(int n, double& x, double& y, double& z) {
  Get_Point_Xyz(n, x, y, z);
  Apply_Transform_1(x, y, z);
}

void Get_Local_Axes_Angles(double& a1, double& a2, double& a3, int& status) {
  status = 0;
  Local_Axes_Angles(0, a1, a2, a3);
}

// With the axes off, status is 1 and the angles are left untouched.
void Get_Inverse_Axes_Angles(double& a1, double& a2, double& a3, int& status) {
  if (la().on == 0) {
    status = 1;
    return;
  }
  View_Matrix_To_Angles(la().worldToLocal, a1, a2, a3, status);
}
