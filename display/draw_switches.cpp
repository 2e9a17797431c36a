/*
 * Settles in one call how much window testing the entity drawing does. A view override or a nested
 * picture comes first and clears every switch, then the no-culling override, and only then do the
 * caller's values count.
 */
#include "display/draw_switches.h"

#include "base/engine_reset.h"
#include "graphics/view_mode.h"

YV_ENGINE_RECORD(Draw_Switches_Record, Draw_Switches);

void Set_Culling_Mode(int entityVisible, int penStep, int drawAll) {
  Draw_Switches_Record& s = Draw_Switches;
  if (View_Mode.override[0] != 0 || s.nestedDepth != 0) {
    s.drawWithoutWindowTest = s.entityVisible = s.entityVisibleDefault = s.penStep = 0;
  } else {
    if (s.noCulling != 0) {
      s.drawWithoutWindowTest = s.entityVisible = s.entityVisibleDefault = 1;
    } else {
      s.drawWithoutWindowTest = drawAll;
      s.entityVisible = s.entityVisibleDefault = entityVisible;
    }
    // The no-culling override does not touch this switch: the caller's step holds unless a point
    // lay out of limits.
    s.penStep = s.outOfLimits != 0 ? 0 : penStep;
  }
  s.penStepCopy = s.penStep;
}
