#include "base/pending.h"
#include "base/pending_calls.h"
#include "graphics/axes_icon.h"

// Pending: the axes icon is not drawn yet; the call is noted.
void Draw_Axes_Icon(int& mode) {
  YV_PENDING();
  yv::notePendingCall("Draw_Axes_Icon", {mode});
}
