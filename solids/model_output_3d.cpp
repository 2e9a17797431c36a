// The entry of the 3D model output: the shaded view on the screen, or the
// model files when the caller chose a file mode.
#include "solids/model_output_3d.h"

#include "display/viewport_layout.h"
#include "graphics/pen_attributes.h"
#include "graphics/viewports.h"
#include "solids/facet_cache.h"
#include "solids/facet_pass.h"
#include "solids/model_output.h"
#include "solids/model_writers.h"

namespace {
constexpr int kShade = 3, kShadeStale = 4, kFrame = 5;
constexpr int kNoDialog = -2, kDialog = -1;
constexpr int kFirstFrame = 12, kLastFrame = 15;
constexpr int kSpecialStyle = 10;
}  // namespace

void Model_Output_3D(int mode, int frame, int& status) {
  status = 0;
  if (mode != kShade && mode != kShadeStale && mode != kFrame) return;
  Start_Model_Writers();  // no texture, none current
  Model_Output_State.active = 1;
  int passStatus = 0;
  if (mode == kFrame) {
    Mark_3D_Facets_Stale();
    Facet_Model_Pass(kNoDialog, frame, passStatus);
  } else {
    if (mode == kShadeStale) Mark_3D_Facets_Stale();
    Facet_Model_Pass(kDialog, 0, passStatus);
  }
  Model_Output_State.active = 0;
  status = 0;
  if (Viewport_Layout.count > 1)
    for (int n = kFirstFrame; n <= kLastFrame; ++n) draw_viewport_frame(n);
  Set_Special_Style(kSpecialStyle);
}
