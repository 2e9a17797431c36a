#include "base/pending.h"
#include "links/link_history.h"

// Pending: the file commands record no link history yet, so there is nothing
// to step to.
void Link_History_Step(int) { YV_PENDING(); }
