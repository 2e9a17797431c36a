/*
 * Each forwarding function tests its own pointer in one shared table, then either calls through it
 * with the arguments unchanged or writes a trace line and returns. The table starts with null
 * pointers, so setCommandHooks has to run before a forwarded call can have an effect.
 */
#include "database/command_hooks.h"

#include "base/tracing.h"

namespace yv {
namespace {
Command_Hooks installed;

// A program that starts the engine without the commands' hooks has a fault
// of its start-up: the trace names the service that was not reached.
void missing(const char* service) { trcPrintf("command hook %s not installed\n", service); }
}  // namespace

// The whole table is replaced, not merged: a second call with one member set drops the hooks of
// the first.
void setCommandHooks(const Command_Hooks& hooks) { installed = hooks; }
void clearCommandHooks() { installed = Command_Hooks{}; }

namespace commands_above {

void resetConstructionSettings() {
  // Returning here keeps the null pointer from being called.
  if (installed.resetConstructionSettings == nullptr) return missing("resetConstructionSettings");
  installed.resetConstructionSettings();
}

void deleteUnusedPoints(int mode) {
  if (installed.deleteUnusedPoints == nullptr) return missing("deleteUnusedPoints");
  installed.deleteUnusedPoints(mode);
}

void fixOrRestoreCurve(int curve, int mode) {
  if (installed.fixOrRestoreCurve == nullptr) return missing("fixOrRestoreCurve");
  installed.fixOrRestoreCurve(curve, mode);
}

void transformCurveScratchPoints(int operation, int curve) {
  if (installed.transformCurveScratchPoints == nullptr)
    return missing("transformCurveScratchPoints");
  installed.transformCurveScratchPoints(operation, curve);
}

void storeCircle3Points(const double* p1, const double* p2, const double* p3, int& number) {
  // Zeroed before the test, so the caller never reads an old number when no hook is installed.
  number = 0;
  if (installed.storeCircle3Points == nullptr) return missing("storeCircle3Points");
  installed.storeCircle3Points(p1, p2, p3, number);
}

void storeArc3Points(const double* onArc, const double* start, const double* end, int spare,
                     int flag, int direction, int& number) {
  number = 0;
  if (installed.storeArc3Points == nullptr) return missing("storeArc3Points");
  installed.storeArc3Points(onArc, start, end, spare, flag, direction, number);
}

}  // namespace commands_above
}  // namespace yv
