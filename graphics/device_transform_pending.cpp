#include "base/pending.h"
#include "graphics/device_transform.h"
#include "graphics/pen_state.h"

// Pending: the graphics kernel is not built yet. The 2D view is the identity
// (device positions are world positions), and the attribute calls only keep
// their words.
namespace {
int pickMode = 0;
}  // namespace

void Device_To_World_Real(double dx, double dy, double& wx, double& wy) {
  YV_PENDING();
  wx = dx;
  wy = dy;
}

void Model_To_Device(double x, double y, double /*z*/, double& dx, double& dy) {
  YV_PENDING();
  dx = x;
  dy = y;
}

void Set_Pick_Mode(int n) {
  YV_PENDING();
  pickMode = n;
}

void Set_Aux_Style_Code(int code) {
  YV_PENDING();
  Pen_State.auxCode = code == 0xffff ? 0 : code;
}
