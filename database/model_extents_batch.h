#pragma once
// Widening the model extents by many points in a row, as Extend_Model_Extents
// does point by point, with the stored block read once and written back once:
// a loop over every point of the drawing otherwise reads and writes the six
// stored doubles, the freeze switch and the limit for each point. Inline,
// the block copied in and out through temporaries: a batch whose address no
// call sees stays in registers in its loop.
#include <algorithm>
#include <cmath>

#include "database/extent_widening.h"
#include "database/extents.h"
#include "database/records.h"
#include "display/draw_switches.h"

namespace yv {

class Model_Extents_Batch {
 public:
  Model_Extents_Batch()
      : frozen_(Draw_Switches.frozen != 0),
        windowOn_(Drawing_Counts.w[counts::kModelWindowOn] >= 1),
        limit_(modelLimit()) {
    double stored[6];
    getModelExtents(stored);
    std::copy(stored, stored + 6, block_);
  }
  ~Model_Extents_Batch() {
    if (frozen_) return;
    double widened[6];
    std::copy(block_, block_ + 6, widened);
    setModelExtents(widened);
    if (outOfLimits_) Draw_Switches.outOfLimits = 1;
  }
  Model_Extents_Batch(const Model_Extents_Batch&) = delete;
  Model_Extents_Batch& operator=(const Model_Extents_Batch&) = delete;

  void add(double x, double y, double z) {
    if (frozen_) return;
    if (std::fabs(x) > limit_ || std::fabs(y) > limit_ || std::fabs(z) > limit_) {
      outOfLimits_ = true;
      return;
    }
    if (windowOn_ && outsideModelWindow(x, y, z)) return;
    widenExtents3D(block_, x, y, z);
  }
  // add of every point of a set whose extents block is given, when the
  // block tells that add would widen by each of them (no point beyond the
  // limit, the window off); false when they must be added one by one.
  bool addBlock(const double* block) {
    if (frozen_) return true;
    if (windowOn_ || block[0] > limit_ || block[1] < -limit_ || block[2] > limit_ ||
        block[3] < -limit_ || block[4] > limit_ || block[5] < -limit_)
      return false;
    widenExtentsByBlock3D(block_, block);
    return true;
  }

 private:
  bool frozen_;
  bool windowOn_;
  bool outOfLimits_ = false;  // noted on the draw switches at the end
  double limit_;
  double block_[6];
};

}  // namespace yv
