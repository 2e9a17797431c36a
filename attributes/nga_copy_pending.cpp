#include "attributes/nga_copy.h"
#include "base/pending.h"
#include "base/pending_calls.h"

// The attribute store is not built yet: nothing to copy, nothing to remap.
void Copy_Entity_NGA(int cls, int from, int to) {
  YV_PENDING();
  yv::notePendingCall("Copy_Entity_NGA", {cls, from, to});
}

void Remap_Attribute_Index(int& /*styleWord*/, int /*cls*/) { YV_PENDING(); }
