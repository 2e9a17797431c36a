#include "base/engine_reset.h"
#include "base/pending.h"
#include "shell/tools_triple.h"

YV_ENGINE_RECORD(Tools_Triple_Record, Tools_Triple);

// What the tools settings make of the triple belongs to the Tools command,
// which is not built yet: the triple is kept and the call noted.
void Tools_Set_Triple(double x, double y, double z) {
  YV_PENDING();
  Tools_Triple = {x, y, z};
}
