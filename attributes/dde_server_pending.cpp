#include "attributes/dde_server.h"
#include "base/pending.h"

// The DDE server is not built yet: the program runs without one.
void ddeInit() { YV_PENDING(); }
void ddeClose() { YV_PENDING(); }
