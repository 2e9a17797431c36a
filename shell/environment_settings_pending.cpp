// The system colour items are not built yet: they say so and change
// nothing.
#include "base/pending.h"
#include "base/pending_calls.h"
#include "shell/system_colours.h"

void System_Colour_Command(int& variant) {
  YV_PENDING();
  yv::notePendingCommand("System_Colour_Command", {variant});
}
void Choose_Colour_Code(int&) { YV_PENDING(); }
void Choose_Packed_Colour(int&) { YV_PENDING(); }
void Colour_Chooser(int&, int&, int&) { YV_PENDING(); }
