#include "files/viewer_handover.h"

#include <cstdlib>

#include "console/point_prompts.h"
#include "files/viewer_start.h"
#include "shell/engine_start.h"
#include "solids/facet_cache.h"
#include "solids/model_output_3d.h"

namespace {
constexpr int kWriteWithoutPrompt = 5;
}  // namespace

bool yv::display_group::isViewerHandover(int variant) {
  return std::abs(variant) == kViewerHandover;
}

void Hand_Model_To_Viewer(int variant) {
  // While the model is written a layer counts as shown exactly when its on
  // bit is set, whatever the layer display mode.
  Set_Pick_Prompt(1);
  // A form a KIRN program chose before stays.
  if (Model_Output_Mode == 0)
    Model_Output_Mode =
        Misc_Options.ModeVuzo3D == yv::kTextModelFile ? yv::kTextModelFile : yv::kBinaryModelFile;
  int status = 0;
  Model_Output_3D(kWriteWithoutPrompt, 0, status);
  if (Facet_Count >= 1 && variant > 0) Start_3D_Viewer();
  Model_Output_Mode = 0;
  Mark_3D_Facets_Stale();
  Set_Pick_Prompt(0);
}
