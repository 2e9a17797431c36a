#include "base/pending.h"
#include "database/pick_deletion.h"

// Pending: deleting symbols by picking is not built yet; nothing is deleted.
void Delete_Symbols_By_Picking(int /*argument*/, int /*kindFilter*/) { YV_PENDING(); }
