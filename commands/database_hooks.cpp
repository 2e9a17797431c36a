/*
 * Fills one table with command functions and hands it to the database, which can then call them
 * without including any command header.
 */
#include "commands/database_hooks.h"

#include "commands/construction_resets.h"
#include "commands/curve_fixing.h"
#include "commands/model_circles.h"
#include "commands/point_deletion.h"
#include "database/command_hooks.h"

namespace yv {

void installCommandHooks() {
  Command_Hooks hooks;
  hooks.resetConstructionSettings = Reset_Construction_Settings;
  hooks.deleteUnusedPoints = point_deletion::deleteUnused;
  hooks.fixOrRestoreCurve = Fix_Or_Restore_Curve;
  hooks.transformCurveScratchPoints = Transform_Curve_Scratch_Points;
  hooks.storeCircle3Points = model_circles::storeCircle3Points;
  hooks.storeArc3Points = model_circles::storeArc3Points;
  // Handed over last, when all six entries are set.
  setCommandHooks(hooks);
}

}  // namespace yv
