#include "gui/picker_bridges.h"

#include "console/toolbar_records.h"
#include "gui/command_path.h"
#include "gui/dialog_hooks.h"
#include "gui/status_line1.h"
#include "shell/pen_view_pick.h"

void yvDisablePickers() { guiDisableMenuToolbarLists(); }
void yvEnablePickers() { guiEnableMenuToolbarLists(); }

void guiPickPen(int& n) { guiReplayToolbarChoice(kPenComboCode, n); }

void guiPickPenView(int& n) {
  Run_Pen_View_Command(n);
  if (!tcIsBusy()) guiResetCursorMode();
}
