#include "base/pending.h"
#include "database/selection_state.h"
#include "display/group_pick.h"

// Pending: the group tables are not built; no group can be picked.
void Group_Pick(int& result, int /*mode*/) {
  YV_PENDING();
  Selection_List.count = 0;
  result = 4;
}
