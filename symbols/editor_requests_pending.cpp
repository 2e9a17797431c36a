// The editor's requests that work in the drawing are not built yet: each
// does what it does when the user cancels or nothing is there to take.
#include "base/pending.h"
#include "symbols/editor_bridge.h"


// A box or a block asked for under group 0 is no request; otherwise, as when
// the pick is cancelled, the editor is brought back and nothing is answered.
void Editor_Define_Box() {
  YV_PENDING();
  if (yv::editorPendingGroup() != 0) Editor_Open();
}
void Editor_Change_Group() {
  YV_PENDING();
  if (yv::editorPendingGroup() != 0) Editor_Open();
}
