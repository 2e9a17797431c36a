/*
 * Copies the pen masks, display factor and pattern lengths into Drawing_Counts, so settingsForSave
 * has to run before a save writes that block.
 */
#include "files/loaded_settings.h"

#include "base/engine_reset.h"
#include "database/pens.h"
#include "database/records.h"
#include "files/whole_drawing.h"
#include "geometry/drawing_scale.h"
#include "graphics/line_type_record.h"
#include "graphics/line_type_table.h"

YV_ENGINE_RECORD(Drawing_Settings_Common, Drawing_Settings);

namespace yv {

void settingsForSave() {
  using namespace settings;
  frameToSettings();
  int masks[2] = {0, 0};
  Get_Pen_Off_Masks(masks[0], masks[1]);
  Drawing_Counts.w[kPenOffMaskWords] = masks[0];
  Drawing_Counts.w[kPenOffMaskWords + 1] = masks[1];
  Drawing_Counts.setReal(kRealDisplayFactor, Drawing_Scale_Common.displayFactor);
  // Type b lands in real 15 + b, type 1 in real 16; more than 18 types would run past real 33.
  static_assert(line_type::kLastBuiltIn <= kDashLengths);
  for (int b = 1; b <= line_type::kLastBuiltIn; ++b)
    Drawing_Counts.setReal(kRealDashLengths + b - 1, storedLineType(b).patternLength());
}

}  // namespace yv
