/*
 * Defines the shared caption record, which starts as 256 blanks.
 */
#include "base/engine_reset.h"
#include "links/picture_media.h"

YV_ENGINE_RECORD(Shown_Picture_Caption_Record, Shown_Picture_Caption);
