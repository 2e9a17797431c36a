/*
 * Defines the shared per-shape line-style codes that terminator drawing looks up.
 */
#include "graphics/terminator_thickness.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Terminator_Thickness_Record, Terminator_Thickness);
