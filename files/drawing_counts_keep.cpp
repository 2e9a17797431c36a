// Keeping and restoring the drawing's entity counts: numbers handed out
// after the keep (entities of referenced drawings) are given back.
#include "files/drawing_counts_keep.h"

#include "base/engine_reset.h"
#include "database/records.h"

YV_ENGINE_RECORD(Kept_Drawing_Counts_Record, Kept_Drawing_Counts);

namespace {
constexpr int kClasses = 7;
}

void Keep_Drawing_Counts(int mode) {
  Kept_Drawing_Counts_Record& k = Kept_Drawing_Counts;
  if (mode == 1) {
    for (int cls = 1; cls <= kClasses; ++cls) {
      k.last[cls] = Drawing_Counts.highest(cls);
      k.inUse[cls] = Drawing_Counts.inUse(cls);
    }
    k.kept = 1;
    return;
  }
  if (k.kept == 0) return;
  for (int cls = 1; cls <= kClasses; ++cls) {
    Drawing_Counts.highest(cls) = k.last[cls];
    Drawing_Counts.inUse(cls) = k.inUse[cls];
  }
  k.kept = 0;
}
