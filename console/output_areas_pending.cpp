#include "base/pending.h"
#include "console/output_areas.h"

// Output areas are not built yet: the choice is kept only.
namespace {
int currentArea = 1;
}
void Select_Output_Area(int area) {
  YV_PENDING();
  currentArea = area;
}
