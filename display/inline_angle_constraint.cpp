/*
 * Saves the angle step held in Misc_Options; a non-zero ask writes nothing.
 */
#include "display/inline_angle_constraint.h"

#include "shell/engine_start.h"
#include "shell/ini_access.h"

void Save_Inline_Angle_Constraint(int ask) {
  if (ask != 0) return;
  Put_Misc_Real("InlineAngleConstraint", Misc_Options.InlineAngleConstraint);
}
