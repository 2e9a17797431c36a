// The capture buffer: the filter that keeps dragged moves and draws as
// single-precision items, the group collection lists it feeds, and the end
// of a capture.
#include "display/capture_buffer.h"

#include <cmath>

#include "base/engine_reset.h"
#include "display/group_pick_state.h"
#include "geometry/transforms.h"
#include "geometry/view_records.h"
#include "graphics/device_output.h"
#include "graphics/device_services.h"
#include "graphics/pen_moves.h"

using namespace yv;

YV_ENGINE_RECORD(Capture_Buffer_Record, Capture_Buffer, capture::kNone, capture::kNone, {0, 0}, {},
                 1.0, capture::kNone);
// Only the first count reals are ever read: no reset needed.
Capture_Reals_Record Capture_Reals;

namespace {

Capture_Buffer_Record& cb() { return Capture_Buffer; }

void setLast(int code, double x, double y, double z) {
  cb().last[0] = x;
  cb().last[1] = y;
  cb().last[2] = z;
  cb().lastCode = code;
}

void widenBox(double x, double y) {
  double* box = Group_Pick_State.box;
  box[0] = std::fmax(box[0], x);
  box[1] = std::fmin(box[1], x);
  box[2] = std::fmax(box[2], y);
  box[3] = std::fmin(box[3], y);
}

void addListPoint(Group_Pick_List& list, double x, double y) {
  if (list.count >= group_pick::kListPoints) return;
  list.x[list.count] = x;
  list.y[list.count] = y;
  ++list.count;
}

// Each segment goes into the collection list as a pair of its own.
void collect(int code, double x, double y) {
  const int k = Group_Pick_State.currentList;
  if (Group_Pick_State.moveMode < group_pick::kCollectingMode || k < 1 || k > group_pick::kLists)
    return;
  Group_Pick_List& list = Group_Pick_State.list[k];
  if (list.count >= group_pick::kListPoints) return;
  if (code != capture::kMove && cb().lastCode != capture::kMove)
    addListPoint(list, cb().last[0], cb().last[1]);
  addListPoint(list, x, y);
}

// Only whole items are stored: a buffer without room for all four reals
// keeps none of them, so no part of an item is ever replayed.
void appendItem(int code, double x, double y, double z) {
  if (cb().count < 0 || cb().count > capture::kLimit - capture::kItemReals) return;
  Capture_Put_Real(code);
  Capture_Put_Real(x);
  Capture_Put_Real(y);
  Capture_Put_Real(z);
}

bool moved(double a, double b) { return std::fabs(a - b) >= capture::kStep; }

}  // namespace

void Capture_Point(int code, double x, double y, double z) {
  if (code == capture::kMarker) {
    setLast(code, x, y, z);
    return;
  }
  Instance_Transform_Point(x, y, z);
  if (!moved(x, cb().last[0]) && !moved(y, cb().last[1])) {
    if (!moved(z, cb().last[2])) return;
    // A change of depth alone shows only in a 3D view.
    if (View3D_State.currentMode == 0) {
      cb().last[0] = x;
      cb().last[1] = y;
      cb().last[2] = z;
      return;
    }
  }
  if (Group_Pick_State.currentList == 1) widenBox(x, y);
  appendItem(code, x, y, z);
  collect(code, x, y);
  setLast(code, x, y, z);
}

void Capture_Put_Real(double value) {
  if (cb().count < 0 || cb().count >= capture::kLimit) return;
  Capture_Reals.value[cb().count] = static_cast<float>(value);
  ++cb().count;
}

void End_Capture() {
  if (Pen_Moves_State.captureFlag == 0) return;
  Pen_Moves_State.captureFlag = 0;
  flushg();
  Set_Device_Capture(0);
  const double m = capture::kMarkerValue;
  Capture_Point(capture::kMarker, m, m, m);
}

void Shift_Captured(double dx, double dy, double dz) {
  float* v = Capture_Reals.value;
  for (int i = 0; i + capture::kItemReals <= cb().count; i += capture::kItemReals) {
    v[i + 1] = static_cast<float>(v[i + 1] + dx);
    v[i + 2] = static_cast<float>(v[i + 2] + dy);
    v[i + 3] = static_cast<float>(v[i + 3] + dz);
  }
}
