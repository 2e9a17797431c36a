// The pick of an entity whose attributes become the chosen ones is not part
// of the program yet: the chosen attributes stay as they are.
#include "base/pending.h"
#include "display/entity_attribute_pick.h"

void Take_Entity_Attributes() { YV_PENDING(); }
