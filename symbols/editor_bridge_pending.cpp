/*
 * Placeholder bodies: the setters store nothing and the process id is 0.
 */
#include "base/pending.h"
#include "symbols/editor_bridge.h"

void Editor_Set_Pending_Action(int) { YV_PENDING(); }
void Editor_Set_Pending_Group(int) { YV_PENDING(); }
int Editor_Process_Id() {
  YV_PENDING();
  return 0;  // no editor started yet
}
