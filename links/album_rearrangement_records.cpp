/*
 * Defines the shared Album_Compaction_Options record through the engine's record macro.
 */
#include "base/engine_reset.h"
#include "links/album_rearrangement.h"

YV_ENGINE_RECORD(Album_Compaction_Options_Record, Album_Compaction_Options);
