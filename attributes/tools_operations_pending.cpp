#include "attributes/tools_operations.h"
#include "base/pending.h"
#include "base/pending_calls.h"

// Pending: the sub-drawing attributes, the shell menu, the drawing-mode
// dialog and the status mode word.
void Show_Picked_Entity_NGA(int mode) {
  YV_PENDING();
  yv::notePendingCommand("Show_Picked_Entity_NGA", {mode});
}
void Shell_Command_Menu() {
  YV_PENDING();
  yv::notePendingCommand("Shell_Command_Menu");
}
void Drawing_Mode_Options() {
  YV_PENDING();
  yv::notePendingCommand("Drawing_Mode_Options");
}
void Set_Status_Mode_Word(int) { YV_PENDING(); }
