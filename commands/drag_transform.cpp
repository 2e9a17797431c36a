/*
 * Defines the shared Drag_Transform record, which starts unturned at scale 1.
 */
#include "commands/drag_transform.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Drag_Transform_Record, Drag_Transform);
