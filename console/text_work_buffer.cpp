/*
 * Gives the extern Text_Work_Buffer record declared in the header its definition.
 */
#include "console/text_work_buffer.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Text_Work_Buffer_Record, Text_Work_Buffer);
