#include "base/pending.h"
#include "geometry/spacing_pattern.h"

// The spacing dialog is not built yet: every spacing is equal.
void Ask_Spacing_Pattern(double* spacings, int count, int /*form*/, int& countOut, int& cancel) {
  YV_PENDING();
  for (int i = 0; i < count; ++i) spacings[i] = 1.0;
  countOut = count;
  cancel = 0;
}
