// The palette of the shaded view: one colour ramp per used pen, in the order
// of the used-pen slots, so that z-buffer pen k (slot k + 1) finds its shades
// where the z-buffer's palette entries expect them.
#include <algorithm>

#include "base/engine_reset.h"
#include "graphics/colour_ramps.h"
#include "solids/facet_pass.h"
#include "solids/ramp_pens.h"
#include "solids/shade_bands.h"

YV_ENGINE_RECORD(Shade_Bands_Record, Shade_Bands);

namespace {
constexpr int kSetUp = 1;
}  // namespace

int Used_Pen_Row(int slot) {
  return slot >= 1 && slot <= yv::shade::kMostBands ? Facet_Pass_State.slotRow[slot] : 0;
}

// Mode 1 builds n ramps from the used-pen slots; any other mode switches the
// ramps off again (the end of the pass).
int Setup_Shade_Palette(int mode, int n) {
  int entries = 0;
  if (mode != kSetUp) {
    set_colour_ramps(yv::kRampsOff, 0, entries);
    return 0;
  }
  const int count = std::clamp(n, 1, yv::shade::kMostBands);
  Shade_Bands.count = count;
  for (int slot = 1; slot <= count; ++slot) {
    Shade_Bands.row[slot] = Used_Pen_Row(slot);
    Ramp_Pen_Table.pen[slot] = Shade_Bands.row[slot];
  }
  set_colour_ramps(count, 0, entries);
  Shade_Bands.shades = std::min(entries, yv::kMaxRampEntries);
  return Shade_Bands.shades;
}

// A shaded picture read back brings the bands it was shaded with: they
// become the used-pen slots again and the ramps are rebuilt. result 0, or 1
// for a count outside 1..64 (nothing changed).
void Restore_Shade_Bands(int count, const int* words, int& result) {
  result = 1;
  if (count < 1 || count > yv::shade::kMostBands || words == nullptr) return;
  for (int slot = 1; slot <= count; ++slot) {
    const int row = words[slot - 1];
    if (row < 1 || row > yv::shade::kMostBands) return;
  }
  for (int slot = 1; slot <= count; ++slot) Facet_Pass_State.slotRow[slot] = words[slot - 1];
  Facet_Pass_State.usedPens = count;
  result = Setup_Shade_Palette(kSetUp, count) > 0 ? 0 : 1;
}
