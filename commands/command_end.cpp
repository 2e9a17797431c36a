/*
 * Clears the command's flags and its input and display state, with any redraw last so that it sees
 * the reset transformations.
 */
#include "commands/command_end.h"

#include "base/engine_reset.h"
#include "console/output_areas.h"
#include "display/entity_drawing.h"
#include "display/view_transforms.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"
#include "links/hot_link_resume.h"
#include "shell/engine_start.h"

Command_Frame_Record Command_Frame;
YV_ENGINE_RESET_HOOK([] { Command_Frame = Command_Frame_Record{}; });

void End_Entity_Command() {
  Command_Frame.commandRunning = 0;
  Command_Frame.symbolJournalNotices = 0;
  // Every command starts with free point input.
  Pen_State.snapMode = 0;
  Pen_State.defaultSnapMode = 0;
  Rubber_Band_Off();
  Set_Pick_Mode(0);
  Reset_Transforms();
  // A suppression holds back one resume only: it is cleared here whether or not the mode was
  // resumed.
  if (Hot_Link_Resume.suppression == 0) Resume_Hot_Link_Mode();
  Hot_Link_Resume.suppression = 0;
  if (Misc_Options.RedrawAfterCommand != 0) Redraw_Picture();
}
