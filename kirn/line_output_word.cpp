/*
 * Defines the switch as 0, so line writes start enabled.
 */
#include "kirn/line_output_word.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(int, Line_Output_Off_Word, 0);
