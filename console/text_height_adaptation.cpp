#include "console/text_height_adaptation.h"

#include "console/pen_settings.h"
#include "geometry/drawing_scale.h"

// The default height is fitted to the drawing read when the load left it as
// it was and the drawing's display factor enlarges it.
void Adapt_Default_Text_Height(int mode, const double* limits) {
  if (mode != 0 && limits == nullptr) return;
  Fit_Text_Height_To_Extent(mode, Drawing_Scale_Common.displayFactor, limits);
}
