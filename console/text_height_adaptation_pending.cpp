#include "base/pending.h"
#include "console/pen_settings.h"
#include "console/text_height_adaptation.h"
#include "geometry/drawing_scale.h"

namespace {
double Remembered_Height = 0.0;
}

// The height follows the display factor; fitting it to the size of the
// limits window is the text settings' own rule, not built here.
void Adapt_Default_Text_Height(int mode, const double* /*limits*/) {
  YV_PENDING();
  if (mode == 0) {
    Remembered_Height = yv::textHeight();
    return;
  }
  const double factor = Drawing_Scale_Common.displayFactor;
  if (yv::textHeight() == Remembered_Height && factor > 1.0)
    Set_Text_Height(Remembered_Height * factor);
}
