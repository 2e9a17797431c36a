#include "attributes/nga_copy.h"
#include "base/pending.h"

// The drawing writer's index translation table is not built yet: the word
// keeps its index.
void Remap_Attribute_Index(int& /*styleWord*/, int /*cls*/) { YV_PENDING(); }
