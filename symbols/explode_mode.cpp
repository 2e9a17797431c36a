/*
 * Defines the single explode mode record that merging and layer assignment read.
 */
#include "symbols/explode_mode.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Explode_Mode_Record, Explode_Mode);
