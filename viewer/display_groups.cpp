#include "viewer/display_groups.h"

namespace vz {
namespace {

// The next state of a group that has a negative twin; g is the negative
// counter's parity (0, 1 or -1).
void toggleWithNegative(DisplayGroupEntry& e, int g) {
  if (g == -1) return;
  if (e.state == kGroupMesh) {
    e.state = kGroupShown;
  } else if (e.negativeState == kGroupMesh) {
    e.negativeState = kGroupShown;
  } else if (g == 0) {
    // The group and its negative twin swap.
    e.negativeState = e.state;
    e.state = 1 - e.state;
  } else if (e.state == kGroupShown) {
    e.state = kGroupHidden;
    e.negativeState = kGroupMesh;
  } else if (e.negativeState == kGroupShown) {
    e.state = kGroupMesh;
    e.negativeState = kGroupHidden;
  } else {
    e.state = kGroupShown;
    e.negativeState = kGroupHidden;
  }
}

// The next state of a group alone; m is the mesh counter's parity.
void toggleAlone(DisplayGroupEntry& e, int m) {
  e.negativeState = kGroupHidden;
  if (m == 0) {
    e.state = e.state == kGroupMesh ? kGroupHidden : 1 - e.state;
  } else if (m == 1) {
    static constexpr int kNext[3] = {kGroupMesh, kGroupHidden, kGroupShown};
    if (e.state >= 0 && e.state <= 2) e.state = kNext[e.state];
  }
}

}  // namespace

DisplayGroupTable& displayGroupTable() {
  static DisplayGroupTable table;
  return table;
}

void DisplayGroupTable::reset() {
  for (DisplayGroupEntry& e : groups) e = DisplayGroupEntry();
}

void DisplayGroupTable::toggle(int n) {
  if (n < 0 || n >= 20) return;
  meshCounter %= 2;
  negativeCounter %= 2;
  DisplayGroupEntry& e = groups[n];
  if (e.negativePresent)
    toggleWithNegative(e, negativeCounter);
  else
    toggleAlone(e, meshCounter);
}

void DisplayGroupTable::showAll(int state) {
  for (DisplayGroupEntry& e : groups) {
    e.state = state;
    e.negativeState = kGroupHidden;
  }
}

}  // namespace vz
