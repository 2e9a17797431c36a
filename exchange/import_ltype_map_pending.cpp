#include "base/pending.h"
#include "exchange/import_ltypes.h"

// The line-type map of dxfltyp7.ini comes with the settings files; no
// translation step consults it, so the entry is not kept yet.
void rdwg_map_yv_ltype(const std::string&) { YV_PENDING(); }
