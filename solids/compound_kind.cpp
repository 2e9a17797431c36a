/*
 * Defines the shared pending kind that storeEntity sets around End_Plane_Entity.
 */
#include "solids/compound_kind.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Compound_Kind_Pending_Record, Compound_Kind_Pending);
