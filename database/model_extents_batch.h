#pragma once
// Widening the model extents by many points in a row, as Extend_Model_Extents
// does point by point, with the stored block read once and written back once:
// a loop over every point of the drawing otherwise reads and writes the six
// stored doubles, the freeze switch and the limit for each point.
#include <cmath>

#include "database/extent_widening.h"
#include "database/extents.h"

namespace yv {

class Model_Extents_Batch {
 public:
  Model_Extents_Batch();
  ~Model_Extents_Batch();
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

 private:
  bool frozen_;
  bool windowOn_;
  bool outOfLimits_ = false;  // noted on the draw switches at the end
  double limit_;
  double block_[6];
};

}  // namespace yv
