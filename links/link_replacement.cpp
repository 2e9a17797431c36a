/*
 * Holds the link replacement name and blanks it on request.
 */
#include "links/link_replacement.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Link_Replacement_Record, Link_Replacement);

void Clear_Link_Replacement() { Link_Replacement.name.assign(256, ' '); }
