#include "base/pending.h"
#include "base/pending_calls.h"
#include "display/print_plot_item.h"

// The pen plot belongs to the plot command: the call is noted and the user
// told that it is not available yet.
void Plot_Command() {
  YV_PENDING();
  yv::notePendingCommand("Plot_Command", {Plot_Code_State.dialect, Plot_Code_State.alternate});
}
