#include "base/pending.h"
#include "database/pick_deletion.h"

// Pending: deleting curves by picking is not built yet; nothing is deleted.
void Delete_Curves_By_Picking(int /*argument*/) { YV_PENDING(); }
