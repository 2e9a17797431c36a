#include "graphics/pen_state.h"

#include "base/pending.h"

Pen_State_Record Pen_State{{}, 0, 1, 1, 0.25, 0, 0, 0, 1, 1, 0, {3, 3}, 0,
                           {yv::kInvalidDeviceState, yv::kInvalidDeviceState}, 0,
                           1.0, 0, 0, 0, 0, 1, 0, 0, {0, 0}, 0, {}, 0, 0};

void Restore_Attributes() { YV_PENDING(); }

void Set_Aux_Style_Code(int code) {
  YV_PENDING();
  Pen_State.auxCode = code == 0xffff ? 0 : code;
}
