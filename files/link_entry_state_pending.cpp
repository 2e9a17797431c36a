#include "base/pending.h"
#include "files/link_entry_state.h"
#include "files/link_history.h"

// Pending: the history remembers each entry's current layer but not yet its
// view; the layer is given back, the view stays as the load left it.
void Restore_Link_Entry_State() {
  YV_PENDING();
  Restore_History_Layer_View();
}
