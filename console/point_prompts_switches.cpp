// The pick layer flag and the optional message beep.
#include "attributes/session_flags.h"
#include "console/point_prompts.h"
#include "database/layers.h"
#include "graphics/device_output.h"
#include "gui/text_window_state.h"

void Set_Pick_Layer_Mode(int flag) { Layer_Table.pickLayerMode = flag; }

// The entity picker's switch is the same flag.
void Set_Pick_Prompt(int flag) { Set_Pick_Layer_Mode(flag); }

void Beep_If_Enabled() {
  if (Session_Flags.messageBeep != 0 && guiTextWindowVisible() != 0) beep();
}
