// Cut and scale are not built yet: they say so and change nothing.
#include "base/pending.h"
#include "base/pending_calls.h"
#include "shell/cut_command.h"
#include "shell/scale_entities.h"

void Cut_Command() {
  YV_PENDING();
  yv::notePendingCommand("Cut_Command");
}
void Scale_Entities_Command(int& mode) {
  YV_PENDING();
  yv::notePendingCommand("Scale_Entities_Command", {mode});
}
void Scale_By_Factors(double&, double&, double&) { YV_PENDING(); }
