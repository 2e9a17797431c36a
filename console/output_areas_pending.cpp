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

namespace {
int areaPenMode = 0;
int areaLineWidth = 1;
}
void Set_Area_Pen_Mode(int mode) {
  YV_PENDING();
  areaPenMode = mode;
}
void Set_Area_Line_Width(int width) {
  YV_PENDING();
  areaLineWidth = width < 1 ? 1 : width;
}
