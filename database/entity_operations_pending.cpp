#include "base/pending.h"
#include "database/entity_operations.h"

// Entity operations are not built yet: the plane is left as it is.
void Plane_Operation(int /*plane*/, int /*mode*/) { YV_PENDING(); }
