#include "base/pending.h"
#include "database/pick_deletion.h"

// Pending: deleting planes by picking is not built yet; nothing is deleted.
void Delete_Planes_By_Picking(int /*argument*/) { YV_PENDING(); }
