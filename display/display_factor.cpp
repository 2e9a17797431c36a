// The display factor, and its item in the display list being recorded, so
// that a held drawing drawn again from its list scales its line types as
// they were scaled when it was recorded.
#include "display/display_factor.h"

#include "display/display_state.h"
#include "geometry/drawing_scale.h"

namespace {
constexpr int kDisplayFactorItem = 372;
}  // namespace

void Set_Display_Factor(double value) {
  Drawing_Scale_Common.displayFactor = value;
  if (Display_List_State.items != nullptr) Record_Display_Item(kDisplayFactorItem, value, 0.0, 0.0);
}
