/*
 * Defines the one record that script directives, settings reset and player share.
 */
#include "base/engine_reset.h"
#include "links/slideshow_state.h"

YV_ENGINE_RECORD(Slideshow_State_Record, Slideshow_State);
