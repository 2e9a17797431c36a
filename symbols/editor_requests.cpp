#include "base/engine_reset.h"
#include "base/pending.h"
#include "symbols/editor_bridge.h"

namespace {
int g_action = 0;
int g_group = 0;
int g_editorProcess = 0;
YV_ENGINE_RESET_HOOK([] { g_action = g_group = g_editorProcess = 0; });
}  // namespace

void Editor_Set_Pending_Action(int action) {
  YV_PENDING();
  g_action = action;
}
void Editor_Set_Pending_Group(int group) {
  YV_PENDING();
  g_group = group;
}
int Editor_Process_Id() {
  YV_PENDING();
  return g_editorProcess;
}

namespace yv {
void noteEditorStarted(int processId) { g_editorProcess = processId; }
int editorPendingAction() { return g_action; }
int editorPendingGroup() { return g_group; }
}  // namespace yv
