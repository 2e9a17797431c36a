/*
 * Defines the shared pen substitution record through the engine's record macro.
 */
#include "display/pen_substitution.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Pen_Substitution_Record, Pen_Substitution);
