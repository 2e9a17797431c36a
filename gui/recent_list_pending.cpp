#include "base/pending.h"
#include "gui/recent_list.h"

// The recent sub-drawings list is not built yet: the menu keeps its items.
int guiLoadRecentList() {
  YV_PENDING();
  return 0;
}
