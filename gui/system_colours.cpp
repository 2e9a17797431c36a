/*
 * Defines the shared System_Colours record through the YV_ENGINE_RECORD macro.
 */
#include "gui/system_colours.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(System_Colours_Record, System_Colours);
