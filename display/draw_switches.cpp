#include "display/draw_switches.h"

#include "base/engine_reset.h"
#include "base/pending.h"

YV_ENGINE_RECORD(Draw_Switches_Record, Draw_Switches);

// Pending: the entity display keeps no saved copies yet.
void Set_Culling_Mode(int entityVisible, int penStep, int drawAll) {
  YV_PENDING();
  const bool nested = Draw_Switches.nestedDepth != 0;
  Draw_Switches.entityVisible = nested ? 0 : entityVisible;
  Draw_Switches.penStep = nested ? 0 : penStep;
  Draw_Switches.drawWithoutWindowTest = nested ? 0 : drawAll;
}
