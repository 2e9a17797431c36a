#include "base/pending.h"
#include "base/pending_calls.h"
#include "symbols/held_drawing_recording.h"

// Display lists of held drawings are not recorded yet: nothing to add to.
void Record_Pen_Colours(const int* colours) {
  YV_PENDING();
  yv::notePendingCall("Record_Pen_Colours", {colours[0]});
}
