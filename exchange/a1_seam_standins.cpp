// Stand-ins for services other helpers build, so that this branch links
// and its tests run; removed when the branches are joined.
#include "exchange/import_session.h"

// Stand-in: the item readers' per-file state (A2 builds it).
void rdwg_items_reset(int) {}
