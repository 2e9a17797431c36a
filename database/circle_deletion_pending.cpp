#include "base/pending.h"
#include "database/pick_deletion.h"

// Pending: deleting these kinds by picking is not built yet; nothing is
// deleted.
void Delete_Circles_By_Picking(int /*argument*/) { YV_PENDING(); }
