#include "base/pending.h"
#include "shell/start_drawings.h"

// Pending: the start drawings are not loaded yet.
void Load_Start_Drawings(int& hotLink) {
  YV_PENDING();
  hotLink = 0;
}
