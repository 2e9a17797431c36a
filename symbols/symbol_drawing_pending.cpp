#include "base/pending.h"
#include "base/pending_calls.h"
#include "symbols/symbol_drawing.h"

// Pending: reference layouts, labels and the range border are not drawn yet.
void Mark_Reference_Points(int /*pen*/) { YV_PENDING(); }
void Redraw_Viewports(const int* /*first*/, const int* /*last*/, int mode) {
  YV_PENDING();
  yv::notePendingCall("Redraw_Viewports", {mode});
}
void Draw_Entity_Labels() {
  YV_PENDING();
  yv::notePendingCall("Draw_Entity_Labels");
}
void Draw_Range_Border() {
  YV_PENDING();
  yv::notePendingCall("Draw_Range_Border");
}
