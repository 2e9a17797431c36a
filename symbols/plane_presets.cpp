/*
 * Shows the preset list and copies the chosen row's angles out, or reports a cancel.
 */
#include "symbols/plane_presets.h"

#include "console/option_lists.h"

using namespace yv::plane_presets;

namespace {
constexpr int kCancelledAbove = 2;
}  // namespace

void Choose_Plane_Preset(double* angles, int& cancel) {
  int choice = 1, kind = 0;
  Choose_Option(choice, kFirstItem, kPresets, kind, kTitle);
  // The range check protects the table index below: choice 7 reads row 6.
  cancel = kind > kCancelledAbove || choice < 1 || choice > kPresets ? 1 : 0;
  if (cancel != 0) return;
  for (int k = 0; k < 3; ++k) angles[k] = kAngles[static_cast<std::size_t>(choice - 1)][k];
}
