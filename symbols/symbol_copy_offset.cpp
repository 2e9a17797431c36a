/*
 * Defines the header's two shared globals; Move_Copy_Running starts at 0.
 */
#include "symbols/symbol_copy_offset.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Symbol_Copy_Offset_Record, Symbol_Copy_Offset);
YV_ENGINE_RECORD(int, Move_Copy_Running, 0);
