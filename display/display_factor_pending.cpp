#include "base/pending.h"
#include "display/display_factor.h"
#include "geometry/drawing_scale.h"

// The display list does not record yet: the factor is only stored.
void Set_Display_Factor(double value) {
  YV_PENDING();
  Drawing_Scale_Common.displayFactor = value;
}
