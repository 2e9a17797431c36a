/*
 * Defines the association table and the sound list as engine records.
 */
#include "links/link_target_records.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Association_Table_Record, Association_Table);
YV_ENGINE_RECORD(Sound_List_Record, Sound_List);
