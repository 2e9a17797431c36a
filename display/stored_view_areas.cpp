// The defined area kept with a stored view: stored with the view, and made
// the drawing's area again when the view is recalled.
#include <cstdlib>

#include "console/defined_area.h"
#include "console/drawing_settings.h"
#include "display/stored_views.h"
#include "files/loaded_settings.h"

namespace {

using yv::defined_area::kCircle;

bool validSlot(int slot) { return slot >= 1 && slot <= yv::kStoredViewSlots; }

// The four values of an area as the sheet frame holds them: a rectangle's
// x max, x min, y max, y min; a circle's centre x, centre y, radius and
// radius squared.
void areaValues(const Defined_Area_Record& a, double* v) {
  const bool circle = std::abs(a.kind) == kCircle;
  v[0] = circle ? a.centreX : a.xMax;
  v[1] = circle ? a.centreY : a.xMin;
  v[2] = circle ? a.radius : a.yMax;
  v[3] = circle ? a.radius2 : a.yMin;
}

Defined_Area_Record areaFromValues(int kind, const double* v) {
  Defined_Area_Record a{};
  a.kind = kind;
  if (std::abs(kind) == kCircle) {
    a.centreX = v[0];
    a.centreY = v[1];
    a.radius = v[2];
    a.radius2 = v[3];
  } else {
    a.xMax = v[0];
    a.xMin = v[1];
    a.yMax = v[2];
    a.yMin = v[3];
  }
  return a;
}

}  // namespace

void Store_View_Area(int slot) {
  if (!validSlot(slot)) return;
  Stored_View_Slot& view = Stored_View_Table.slots[slot];
  view.areaKind = Defined_Area.kind;
  areaValues(Defined_Area, view.area);
}

void Recall_View_Area(int slot) {
  if (!validSlot(slot)) return;
  const Stored_View_Slot& view = Stored_View_Table.slots[slot];
  Defined_Area = areaFromValues(view.areaKind, view.area);
  using namespace yv::settings;
  Drawing_Settings.w[kFrameKindWord] = view.areaKind;
  Drawing_Settings.w[kAppliedFrameWord] = view.areaKind;
  for (int i = 0; i < kFrameValues; ++i) Drawing_Settings.r[kRealFrame + i] = view.area[i];
  Define_Area(yv::defined_area::kApplyWithoutAsking);
}
