/*
 * Gives the extern Text_Buffers record declared in the header its definition.
 */
#include "console/text_buffers.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Text_Buffers_Record, Text_Buffers);
