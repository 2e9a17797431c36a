#include "base/pending.h"
#include "base/pending_calls.h"
#include "commands/move_copy.h"

// The move/copy engine is not built yet: nothing is moved or copied.

void Confirm_Selection(int ask, int& again) {
  YV_PENDING();
  yv::notePendingCall("Confirm_Selection", {ask});
  again = 0;
}

void Move_Copy_Command(int& operation, int& mode, int& boxFlag, int& flag) {
  YV_PENDING();
  yv::notePendingCommand("Move_Copy_Command", {operation, mode, boxFlag, flag});
}

void Move_Copy_One_Entity(int& operation, int& kind) {
  YV_PENDING();
  yv::notePendingCommand("Move_Copy_One_Entity", {operation, kind});
}

void Copy_Symbol_Transformed(int n, const double* /*offsets*/, int& newNumber, int flag) {
  YV_PENDING();
  yv::notePendingCall("Copy_Symbol_Transformed", {n, flag});
  newNumber = 0;
}

void Copy_Curve_Transformed(int n, int mode, int& newNumber, int& status) {
  YV_PENDING();
  yv::notePendingCall("Copy_Curve_Transformed", {n, mode});
  newNumber = 0;
  status = 1;
}

void Copy_Plane_Transformed(int n, int mode, int& newNumber, int flag, int& status) {
  YV_PENDING();
  yv::notePendingCall("Copy_Plane_Transformed", {n, mode, flag});
  newNumber = 0;
  status = 1;
}

void Copy_Dimension_Transformed(int n, int mode, int& newNumber, int& status) {
  YV_PENDING();
  yv::notePendingCall("Copy_Dimension_Transformed", {n, mode});
  newNumber = 0;
  status = 1;
}
