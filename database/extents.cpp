/*
 * Keeps the model extents held in the drawing's counts, widening them by points or by whole
 * blocks. Each update reads the six values into a local block, widens it and writes it back. The
 * frozen switch stops resets, point updates and model merges, but not instance merges.
 */
#include "database/extents.h"

#include <algorithm>
#include <cmath>

#include "database/extent_widening.h"
#include "database/records.h"
#include "display/draw_switches.h"

using namespace yv;

// Maxima start at -1e14 and minima at 1e14, so the first point replaces both: x = 5 gives 5 and 5.
void Reset_Extents_3D(double* block) {
  for (int i = 0; i < 6; ++i) block[i] = (i % 2 == 0) ? extents::kEmptyMax : extents::kEmptyMin;
}

void Reset_Extents_2D(double* block) {
  for (int i = 0; i < 4; ++i) block[i] = (i % 2 == 0) ? extents::kEmptyMax : extents::kEmptyMin;
}

void Extend_Extents_3D(double* block, double x, double y, double z) {
  widenExtents3D(block, x, y, z);
}

void Extend_Extents_2D(double* block, double x, double y) { widenExtents2D(block, x, y); }

void yv::getModelExtents(double* block) {
  for (int i = 0; i < 6; ++i) block[i] = Drawing_Counts.real(counts::kRealModelExtents + i);
}

void yv::setModelExtents(const double* block) {
  for (int i = 0; i < 6; ++i) Drawing_Counts.setReal(counts::kRealModelExtents + i, block[i]);
}

double yv::modelLimit() { return Drawing_Counts.real(counts::kRealModelLimit); }

void yv::resetModelWindow() {
  Drawing_Counts.w[counts::kModelWindowOn] = 0;
  for (int j = 0; j < 3; ++j)
    Drawing_Counts.setWindow(j, -extents::kNewWindowHalf, extents::kNewWindowHalf);
}

void Reset_Model_Extents() {
  if (Draw_Switches.frozen != 0) return;
  double b[6];
  Reset_Extents_3D(b);
  setModelExtents(b);
}

// A point exactly on a window face counts as inside.
bool yv::outsideModelWindow(double x, double y, double z) {
  if (Drawing_Counts.w[counts::kModelWindowOn] < 1) return false;
  const double p[3] = {x, y, z};
  for (int j = 0; j < 3; ++j) {
    if (p[j] < Drawing_Counts.windowMin(j) || p[j] > Drawing_Counts.windowMax(j)) return true;
  }
  return false;
}

namespace {
void mergeInto(const double* block) {
  double m[6];
  getModelExtents(m);
  for (int i = 0; i < 6; i += 2) {
    m[i] = std::max(m[i], block[i]);
    m[i + 1] = std::min(m[i + 1], block[i + 1]);
  }
  setModelExtents(m);
}
}  // namespace

// The limit is tested before the window, so a point beyond it raises outOfLimits even when the
// window would have dropped it.
void Extend_Model_Extents(double x, double y, double z) {
  if (Draw_Switches.frozen != 0) return;
  const double limit = modelLimit();
  if (std::fabs(x) > limit || std::fabs(y) > limit || std::fabs(z) > limit) {
    Draw_Switches.outOfLimits = 1;
    return;
  }
  if (outsideModelWindow(x, y, z)) return;
  double m[6];
  getModelExtents(m);
  Extend_Extents_3D(m, x, y, z);
  setModelExtents(m);
}

void Merge_Model_Extents(const double* block) {
  // An empty block has x max -1e14, below kSetAbove, and is skipped.
  if (Draw_Switches.frozen != 0 || !(block[0] > extents::kSetAbove)) return;
  mergeInto(block);
}

void Merge_Instance_Extents(const double* block) {
  if (!(block[0] > extents::kSetAbove)) return;
  // A block shrunk to a single point on all three axes adds nothing; a flat or straight one still
  // counts.
  if (block[0] == block[1] && block[2] == block[3] && block[4] == block[5]) return;
  mergeInto(block);
}
