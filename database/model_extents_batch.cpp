/*
 * Reads the stored extents and switches once at construction and writes the widened block back at
 * destruction, so the result shows only after that.
 */
#include "database/model_extents_batch.h"

#include "database/records.h"
#include "display/draw_switches.h"

namespace yv {

Model_Extents_Batch::Model_Extents_Batch()
    : frozen_(Draw_Switches.frozen != 0),
      windowOn_(Drawing_Counts.w[counts::kModelWindowOn] >= 1),
      limit_(modelLimit()) {
  getModelExtents(block_);
}

Model_Extents_Batch::~Model_Extents_Batch() {
  if (frozen_) return;
  setModelExtents(block_);
  if (outOfLimits_) Draw_Switches.outOfLimits = 1;
}

}  // namespace yv
