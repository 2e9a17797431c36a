#include "base/pending.h"
#include "database/pick_deletion.h"

// Pending: deleting dimensions by picking is not built yet; nothing is deleted.
void Delete_Dimensions_By_Picking(int /*argument*/) { YV_PENDING(); }
