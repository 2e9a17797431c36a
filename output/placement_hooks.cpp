/*
 * Routes the placement services through one shared table of function pointers. A service with
 * results to give sets or returns a default when its pointer is null, and the missing hook is
 * traced; otherwise the call is forwarded with its arguments unchanged.
 */
#include "output/placement_hooks.h"

#include "base/tracing.h"

namespace yv {
namespace {
// Replaced as a whole by setPlacementHooks: a member left null there also drops the hook installed
// before it.
Placement_Hooks installed;

// A program that starts the engine without these hooks has a fault of its
// start-up: the trace names the service that was not reached.
void missing(const char* service) { trcPrintf("placement hook %s not installed\n", service); }
}  // namespace

void setPlacementHooks(const Placement_Hooks& hooks) { installed = hooks; }
void clearPlacementHooks() { installed = Placement_Hooks{}; }

namespace placement_services {

void pixelWorldSize(double& x, double& y) {
  x = y = 0.0;
  if (installed.pixelWorldSize == nullptr) return missing("pixelWorldSize");
  installed.pixelWorldSize(x, y);
}

void viewPoint(double x, double y, double z, double& u, double& v) {
  // Set before the test, so that without a hook the point simply loses its z: (3, 4, 5) gives u =
  // 3 and v = 4.
  u = x;
  v = y;
  if (installed.viewPoint == nullptr) return missing("viewPoint");
  installed.viewPoint(x, y, z, u, v);
}

void startBitmapDisplay() {
  if (installed.startBitmapDisplay == nullptr) return missing("startBitmapDisplay");
  installed.startBitmapDisplay();
}

int newSymbolWithAttrs(int layer, int pen, int colour, int style) {
  if (installed.newSymbolWithAttrs == nullptr) {
    missing("newSymbolWithAttrs");
    return 0;
  }
  return installed.newSymbolWithAttrs(layer, pen, colour, style);
}

void placeBitmapSymbol(double x, double y, double w, double h, double pw, double ph, int word,
                       int flags, int flags2, double angle, int extra) {
  if (installed.placeBitmapSymbol == nullptr) return missing("placeBitmapSymbol");
  installed.placeBitmapSymbol(x, y, w, h, pw, ph, word, flags, flags2, angle, extra);
}

}  // namespace placement_services
}  // namespace yv
