// The drawing's user coordinate systems become stored local axes: each one
// the bridge hands over takes the first free slot of the 30, under its name.
#include <cmath>
#include <cstdio>
#include <string>

#include "base/fixed_text.h"
#include "bridge/bridge.h"
#include "display/axes_from_points.h"
#include "display/stored_views.h"
#include "exchange/dxf_header_step.h"
#include "geometry/transforms.h"
#include "geometry/view_records.h"

namespace {

// The first slot without a name, 0 when all are taken.
int freeSlot() {
  for (int slot = 1; slot <= yv::kStoredAxesSlots; ++slot)
    if (yv::trimmedRight(Stored_Axes_Names.names[slot].str()).empty()) return slot;
  return 0;
}

// The x direction made unit length; false when it has none (zero, or not
// a number, as a damaged file may give).
bool unitDirection(double (&v)[3]) {
  const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (!std::isfinite(length) || length <= yv::local_axes_command::kShortest) return false;
  for (double& c : v) c /= length;
  return true;
}

bool finite(const double (&v)[3]) {
  return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

}  // namespace

void Dxf_Axes() {
  for (;;) {
    std::string name;
    int length = 0, status = 0;
    double origin[3], x[3], y[3];
    Get_Dwg_Ucs(name, length, origin, x, y, status);
    if (status != 0) return;
    const int slot = freeSlot();
    if (slot == 0) return;
    // z = x × y and y = z × x as unit normals; directions in line or of no
    // length end the step, as would an origin that is no point.
    double axes[9];
    if (!finite(origin) || !finite(y) || !unitDirection(x) || !Unit_Axes_Of_Directions(x, y, axes))
      return;
    Matrix_From_Axes(origin[0], origin[1], origin[2], axes, Local_Axes_State.storedAxes[slot - 1]);
    // A nameless one is named after its slot, as the Local Axes command
    // names it, so that the slot does not read as free.
    std::string kept(yv::trimmedRight(name));
    if (kept.empty()) {
      char text[16];
      std::snprintf(text, sizeof text, "AXES%4d", slot);
      kept = text;
    }
    Stored_Axes_Names.names[slot].set(kept);
    if (slot > Stored_Axes_Names.highestSlot) Stored_Axes_Names.highestSlot = slot;
  }
}
